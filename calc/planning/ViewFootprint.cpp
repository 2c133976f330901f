#include "planning/ViewFootprint.h"

#include <cmath>
#include <numbers>

namespace tarvisk {

double footprintHalfWidth(const Mounting& m, const MountingView& v, double along) {
  const double t = v.tilt * std::numbers::pi / 180;
  const double depth = along * std::cos(t) + (m.cameraHeight - m.targetHeight) * std::sin(t);
  return depth * m.sensorWidth / (2 * m.focalLength);
}

bool insideWidth(const MountingView& v, double aside) {
  return aside <= v.widthCovered / 2;
}

}  // namespace tarvisk
