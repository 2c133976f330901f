#pragma once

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

}  // namespace tarvisk
