#pragma once

#include "planning/MountingGeometry.h"

namespace tarvisk {

// The view seen from above on the plane at the target's height: it widens with the depth along
// the lens axis, so a tilted camera's footprint is a trapezoid. Metres; `along` is the distance
// along the ground from the foot of the pole, `aside` the distance off the lens axis's line.

// Half the view's width at `along` on the plane at target height.
double footprintHalfWidth(const Mounting& mounting, const MountingView& view, double along);

// Whether a target `aside` metres off the axis's line lies inside the view's width at its depth.
bool insideWidth(const MountingView& view, double aside);

}  // namespace tarvisk
