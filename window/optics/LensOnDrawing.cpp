/*
 * Turns level rings into polygons in the camera's own terms and places finished footprints and
 * rings on the drawing. `ringOutline` works from the mounting and the view alone; the other two
 * take a LocalFootprint already computed and only place it, so the cut to the frame comes before
 * the placing.
 */
#include "optics/LensOnDrawing.h"

#include <cmath>
#include <numbers>

#include "optics/LensProjection.h"

namespace tarvisk {

std::vector<FootprintPoint> ringOutline(const Mounting& mounting, const MountingView& view,
                                        double radius, double tolerance) {
  const int pieces = circleSegments(radius, tolerance);
  std::vector<FootprintPoint> points;
  points.reserve(static_cast<std::size_t>(pieces));
  for (int i = 0; i < pieces; ++i) {
    const double turn = 2 * std::numbers::pi * i / pieces;
    const double along = radius * std::cos(turn);
    const double aside = radius * std::sin(turn);
    if (insideFrame(mounting, view, along, aside)) {
      points.push_back({along, aside});
      continue;
    }
    // Out from the point below, which is on the lens axis, a ray leaves the frame once.
    double in = 0;
    // Bisects the fraction of the radius, with `in` kept inside the frame and `out` outside it.
    // For an 8 m ring and a frame edge 6 m out, `in` closes on 0.75; 60 halvings use up a double's
    // precision.
    double out = 1;
    for (int k = 0; k < 60; ++k) {
      const double mid = (in + out) / 2;
      (insideFrame(mounting, view, along * mid, aside * mid) ? in : out) = mid;
    }
    points.push_back({along * in, aside * in});
  }
  return points;
}

std::vector<RingOnDrawing> ringsOnDrawing(const LocalFootprint& local,
                                          const DrawingPosition& position) {
  std::vector<RingOnDrawing> rings;
  // Ring and outline are paired by index, so both lists must keep one order; a surplus in either
  // is left out.
  for (std::size_t r = 0; r < local.rings.size() && r < local.ringOutlines.size(); ++r) {
    rings.push_back({local.rings[r].level, local.rings[r].radius,
                     placedShape(position, local.ringOutlines[r])});
  }
  return rings;
}

std::vector<DrawingPoint> outlineOnDrawing(const LocalFootprint& local,
                                           const DrawingPosition& position) {
  return placedFootprint(local, position).outline;
}

}  // namespace tarvisk
