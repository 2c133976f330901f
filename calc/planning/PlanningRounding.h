#pragma once

namespace tarvisk {

// The rounding of the figures a plan relies on: a figure cut down never claims more than it is
// (a density, a distance at which a level still holds, a count of pixels), a figure rounded up
// never claims less (the focal length a level needs). The guard of 1e-9 of a step is meant: a
// figure that is an exact step in decimal, such as a density of 130 px/m or a focal length of
// 2.4 mm, comes out of double arithmetic a last bit below or above it, and must stay on the step.

// ⌊value × 10^decimals + 1e-9⌋ ÷ 10^decimals, for `decimals` from 0 to 4. A value so large that
// it leaves no room for decimals comes back as it is.
double cutDownTo(double value, int decimals);

// ⌈value × 10^decimals − 1e-9⌉ ÷ 10^decimals, likewise.
double roundUpTo(double value, int decimals);

inline double cutDownToTenth(double value) {
  return cutDownTo(value, 1);
}
inline double roundUpToTenth(double value) {
  return roundUpTo(value, 1);
}
inline double cutDownToWhole(double value) {
  return cutDownTo(value, 0);
}
inline double roundUpToWhole(double value) {
  return roundUpTo(value, 0);
}

// A stretch of ground from `start` to `end` metres as it may be shown without claiming more than
// it is: its start rounded up and its end cut down, to tenths where that leaves the start below
// the end, else to hundredths; a stretch even hundredths cannot show is Short.
struct ShownStretch {
  enum class Kind { Shown, Short };
  Kind kind;
  double from;   // Shown: the start rounded up; Short: the start
  double to;     // Shown: the end cut down
  int decimals;  // Shown: 1 or 2
};

ShownStretch shownStretch(double start, double end);

}  // namespace tarvisk
