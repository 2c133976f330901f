#include "optics/LensOnDrawing.h"

#include <cmath>
#include <numbers>

#include "optics/LensProjection.h"

namespace tarvisk {

std::vector<RingOnDrawing> ringsOnDrawing(const LocalFootprint& local,
                                          const DrawingPosition& position, double tolerance) {
  std::vector<RingOnDrawing> rings;
  for (const LevelRing& ring : local.rings) {
    RingOnDrawing placed{ring.level, ring.radius, {}};
    const int pieces = circleSegments(ring.radius, tolerance);
    placed.points.reserve(static_cast<std::size_t>(pieces));
    for (int i = 0; i < pieces; ++i) {
      const double turn = 2 * std::numbers::pi * i / pieces;
      placed.points.push_back(
          onDrawing(position, ring.radius * std::cos(turn), ring.radius * std::sin(turn)));
    }
    rings.push_back(std::move(placed));
  }
  return rings;
}

std::vector<DrawingPoint> outlineOnDrawing(const LocalFootprint& local,
                                           const DrawingPosition& position) {
  std::vector<FootprintPoint> side{{local.nearAlong, local.nearAside}};
  for (const FootprintPoint& point : local.side) {
    if (point.along > local.nearAlong && point.along < local.endAlong) side.push_back(point);
  }
  side.push_back({local.endAlong, local.endAside});
  std::vector<DrawingPoint> outline;
  for (const FootprintPoint& point : side) {
    outline.push_back(onDrawing(position, point.along, point.aside));
  }
  for (auto point = side.rbegin(); point != side.rend(); ++point) {
    outline.push_back(onDrawing(position, point->along, -point->aside));
  }
  return outline;
}

}  // namespace tarvisk
