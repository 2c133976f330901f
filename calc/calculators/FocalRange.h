#pragma once

#include <string_view>

namespace tarvisk {

// The focal lengths a lens reaches, in mm; a lens of one focal length has the same at both ends.
struct FocalRange {
  double shortest = 0;
  double longest = 0;
  bool operator==(const FocalRange&) const = default;
};

constexpr bool hasOneFocalLength(const FocalRange& range) {
  return range.shortest == range.longest;
}

// The range of a catalogue record's FMin and FMax; "-" as the longest is a lens of one focal
// length.
FocalRange focalRangeOf(std::string_view FMin, std::string_view FMax);

}  // namespace tarvisk
