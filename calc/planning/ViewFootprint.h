#pragma once

#include <vector>

#include "planning/MountingGeometry.h"

namespace tarvisk {

// The view seen from above on the plane at the target's height: it widens with the depth along
// the lens axis, so a tilted camera's footprint is a trapezoid. Metres; `along` is the distance
// along the ground from the foot of the pole, `aside` the distance off the lens axis's line.
// Through a lens of another projection the sides bow: a point is in the view where its ray
// falls inside the frame.

// Half the view's width at `along` on the plane at target height; for a lens other than a
// rectilinear one 0 where `along` is out of the view, and at most FarthestShownEdge.
double footprintHalfWidth(const Mounting& mounting, const MountingView& view, double along);

// Whether a target `aside` metres off the axis's line lies inside the view's width at its depth.
bool insideWidth(const MountingView& view, double aside);

// Whether the point of the plane at target height lies inside the frame.
bool insideFrame(const Mounting& mounting, const MountingView& view, double along, double aside);

// One side of the footprint from `from` to `to` along the ground, as points (along, half width)
// close enough that the straight pieces between them stay within `tolerance` metres of the
// bowed side. A rectilinear lens's side is straight: its two ends.
struct FootprintPoint {
  double along;
  double aside;
};

std::vector<FootprintPoint> footprintSide(const Mounting& mounting, const MountingView& view,
                                          double from, double to, double tolerance);

}  // namespace tarvisk
