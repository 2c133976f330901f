#pragma once

#include <string_view>

namespace tarvisk {

// A catalogue text as labels and boxes show it: without the blanks at both ends it may be stored
// with.
constexpr std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace tarvisk
