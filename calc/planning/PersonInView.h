#pragma once

#include <optional>

#include "planning/MountingGeometry.h"

namespace tarvisk {

// Where along the ground a standing person is seen whole, head to feet. Full precision.

// A stretch of ground from the foot of the pole on; no end when it runs on to the horizon.
struct GroundStretch {
  double from;
  std::optional<double> to;
};

// Where a point `height` metres above the ground lies inside the view's height, for a camera
// `cameraHeight` up whose view runs from `upper` to `lower` degrees below the horizontal, the
// lower edge below the horizon (as every tilt from 0 to 90 gives). A point level with or above
// the camera is seen only while the top of the view is above the horizon. None when the point is
// never in view.
std::optional<GroundStretch> heightInView(double cameraHeight, double height, double lower,
                                          double upper);

// Where both the head, `personHeight` up, and the feet, on the ground, are inside the view.
// None when there is no such stretch.
std::optional<GroundStretch> headToFeet(const Mounting& mounting, const MountingView& view,
                                        double personHeight);

}  // namespace tarvisk
