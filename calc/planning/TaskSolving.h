#pragma once

#include <optional>

#include "planning/MountingGeometry.h"

namespace tarvisk {

// Solving a mounting for the task it must serve: the focal length a level needs at the target,
// how far the level holds, and the tilt that starts the view where asked. Full precision; the
// planner rounds: what is needed up, what is promised down.

// The depth along the lens axis at which the mounting's sensor and f give `density` px/m.
double levelDepth(const Mounting& mounting, double density);

// The farthest distance along the ground at which a target at the mounting's target height
// still gets `density` with the lens axis on it: there its slant distance is the level's depth.
// None when the level is not reached even straight below the camera.
std::optional<double> farthestOnAxis(const Mounting& mounting, double density);

// The tilt (degrees below the horizontal) that puts the near edge of the view at target height
// at `nearEdge` metres along the ground, for a view `verticalView` degrees high; any steeper tilt
// starts the view nearer. Never below 0: a level camera that already starts the view nearer than
// asked stays level.
double tiltForNearEdge(const Mounting& mounting, double verticalView, double nearEdge);

}  // namespace tarvisk
