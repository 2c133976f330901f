/*
 * Inverts the pinhole relation and the right triangle of drop and ground distance to turn a wanted
 * density or near edge into a depth, distance or tilt.
 */
#include "planning/TaskSolving.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvisk {

double levelDepth(const Mounting& m, double density) {
  return m.pixels * m.focalLength / (m.sensorWidth * density);
}

std::optional<double> farthestOnAxis(const Mounting& m, double density) {
  const double depth = levelDepth(m, density);
  const double drop = m.cameraHeight - m.targetHeight;
  // Written negated so that a NaN depth also gives none.
  if (!(depth >= drop)) return std::nullopt;
  return std::sqrt(depth * depth - drop * drop);
}

double tiltForNearEdge(const Mounting& m, double verticalView, double nearEdge) {
  const double drop = m.cameraHeight - m.targetHeight;
  const double lowerEdge = std::atan2(drop, nearEdge) * 180 / std::numbers::pi;
  // A drop of 3 m and a near edge at 3 m put the lower edge at 45°; a 30° view then needs a tilt
  // of 30°.
  return std::clamp(lowerEdge - verticalView / 2, 0.0, 90.0);
}

}  // namespace tarvisk
