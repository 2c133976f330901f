#include "calculators/Calculators.h"

#include <cmath>

#include "calculators/Rounding.h"

namespace tarvisk {

namespace {

// The angle of view is computed with π as 3.14159, not to full precision; the shown angles rely
// on it (the 1/5-type width at f = 2.6 gives 54.88, where full precision would give 54.87).
constexpr double Pi = 3.14159;

double angleOfView(double size, double workingDistance) {
  return RoundTo(std::atan(size / 2 / workingDistance) * 180 / Pi * 2, 2);
}

}  // namespace

SceneView sceneView(const SensorFormat& format, double f, double workingDistance) {
  const double sizeW = (format.Width / f) * workingDistance;
  const double sizeH = (format.Height / f) * workingDistance;
  const double sizeD = (format.Diagonal / f) * workingDistance;
  return {sizeW,
          sizeH,
          sizeD,
          angleOfView(sizeW, workingDistance),
          angleOfView(sizeH, workingDistance),
          angleOfView(sizeD, workingDistance)};
}

double heightFromWidth(double width) {
  return RoundTo(width * 0.75, 1);
}

// Multiplied by 4 before the division by 3, as the window has always done it.
double widthFromHeight(double height) {
  return RoundTo(height * 4 / 3, 1);
}

std::optional<double> focalLengthFor(double sensorWidth, double width, double distance) {
  if (width <= 0) return std::nullopt;
  // The division comes first: (2.7 / 6) * 13.1 gives 5.8 where 2.7 * 13.1 / 6 would give 5.9.
  return RoundTo((sensorWidth / width) * distance, 1);
}

double distanceFor(double sensorWidth, double focalLength, double width) {
  return RoundTo((focalLength / sensorWidth) * width, 1);
}

std::optional<double> illuminationAt(double m0, double f0, double f1) {
  if (f0 == 0) return std::nullopt;
  const double ratio = f1 / f0;
  // An overflow anywhere on the way leaves an infinity or a NaN, which no later step makes finite.
  const double m1 = RoundTo(ratio * ratio * m0, 4);
  if (!std::isfinite(m1)) return std::nullopt;
  return m1;
}

}  // namespace tarvisk
