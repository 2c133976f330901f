#pragma once

// A lens of a known projection on the site's drawing: the footprint's bowed sides and a ceiling
// fisheye's level rings, placed where the placement stands, as polygons within a tolerance of
// their curves, for the drawing and for the walls-and-zones arithmetic alike. A rectilinear
// lens's footprint is the drawing's own quadrilateral.

#include <vector>

#include "drawing/Footprint.h"
#include "planning/MountingGeometry.h"
#include "planning/ViewFootprint.h"

namespace tarvisk {

struct RingOnDrawing {
  const DensityLevel* level;
  double radius;  // m
  std::vector<DrawingPoint> points;
};

// The rings of LocalFootprint::rings around the point below the camera, the smallest first, each
// a polygon whose pieces stay within a millimetre of its circle, cut to the frame.
std::vector<RingOnDrawing> ringsOnDrawing(const LocalFootprint& local,
                                          const DrawingPosition& position);

// A ring of `radius` metres on the plane at target height around the point below a camera looking
// straight down, in the camera's own terms (along its heading, aside to its right), as points
// whose straight pieces stay within `tolerance` metres of the circle. Where the view ends before
// the ring does, the point lies on the frame's edge instead.
std::vector<FootprintPoint> ringOutline(const Mounting& mounting, const MountingView& view,
                                        double radius, double tolerance);

// The view at target height from the near edge to the end, through the bowed sides' points; the
// four corners for straight sides; a ceiling fisheye's outermost ring.
std::vector<DrawingPoint> outlineOnDrawing(const LocalFootprint& local,
                                           const DrawingPosition& position);

}  // namespace tarvisk
