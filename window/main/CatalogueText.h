#pragma once

#include <string_view>

#include "calculators/NumberText.h"

namespace tarvisk {

// A catalogue text as labels and boxes show it: without the blanks at both ends it may be stored
// with.
constexpr std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Whether a lens's range is one focal length: it carries "-" as its longest, or the same value at
// both ends.
inline bool hasOneFocalLength(std::string_view fMin, std::string_view fMax) {
  return fMax == "-" || parseLenient(fMax) == parseLenient(fMin);
}

}  // namespace tarvisk
