/*
 * Strips outer spaces from both catalogue fields, then reads them leniently, so a blank one
 * becomes 0.
 */
#include "calculators/FocalRange.h"

#include "calculators/NumberText.h"

namespace tarvisk {

namespace {

// The catalogue pads some of its fields with spaces.
std::string_view withoutBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // With npos as its start, substr would throw.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

FocalRange focalRangeOf(std::string_view FMin, std::string_view FMax) {
  const double shortest = parseLenient(withoutBlanks(FMin));
  const std::string_view longest = withoutBlanks(FMax);
  // The dash is matched after trimming: "8.0" with " - " gives 8 at both ends.
  return {shortest, longest == "-" ? shortest : parseLenient(longest)};
}

}  // namespace tarvisk
