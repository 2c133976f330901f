/*
 * Relates speed, time and pixel density by plain unrounded arithmetic; only speed is ever checked.
 */
#include "planning/MotionBlur.h"

namespace tarvisk {

double blurPixels(double speed, double exposure, double density) {
  return speed * exposure * density;
}

std::optional<double> longestShutterDivisor(double speed, double density, double blurLimit) {
  // Negated so that a NaN speed gives none too.
  if (!(speed > 0)) return std::nullopt;
  // blurPixels solved for 1/exposure: 2 m/s, 250 px/m and 1 px give 500.
  return speed * density / blurLimit;
}

std::optional<double> framesThrough(double length, double speed, double framesPerSecond) {
  if (!(speed > 0)) return std::nullopt;
  return length / speed * framesPerSecond;
}

}  // namespace tarvisk
