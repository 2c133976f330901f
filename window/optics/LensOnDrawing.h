#pragma once

// A lens of a known projection on the site's drawing: the footprint's bowed sides and a ceiling
// fisheye's level rings, placed where the placement stands, as polygons within a tolerance of
// their curves, for the drawing and for the walls-and-zones arithmetic alike. A rectilinear
// lens's footprint is the drawing's own quadrilateral.

#include <vector>

#include "drawing/Footprint.h"

namespace tarvisk {

struct RingOnDrawing {
  const DensityLevel* level;
  double radius;  // m
  std::vector<DrawingPoint> points;
};

// The rings of LocalFootprint::rings around the point below the camera, the smallest first, each
// a polygon whose pieces stay within `tolerance` metres of its circle.
std::vector<RingOnDrawing> ringsOnDrawing(const LocalFootprint& local,
                                          const DrawingPosition& position,
                                          double tolerance = 0.001);

// The view at target height from the near edge to the end, through the bowed sides' points; the
// four corners for straight sides.
std::vector<DrawingPoint> outlineOnDrawing(const LocalFootprint& local,
                                           const DrawingPosition& position);

}  // namespace tarvisk
