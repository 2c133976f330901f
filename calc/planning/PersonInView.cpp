#include "planning/PersonInView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvisk {

namespace {

double slope(double degrees) {
  return std::tan(degrees * std::numbers::pi / 180);
}

}  // namespace

std::optional<GroundStretch> heightInView(double cameraHeight, double height, double lower,
                                          double upper) {
  const double drop = cameraHeight - height;
  if (drop > 0) {
    const double from = lower >= 90 ? 0 : drop / slope(lower);
    if (upper <= 0) return GroundStretch{from, std::nullopt};
    return GroundStretch{from, drop / slope(upper)};
  }
  // Level with or above the camera, a point is seen only while the top of the view is above the
  // horizon, from where it sinks below that top on.
  if (upper > 0 || (upper == 0 && drop < 0)) return std::nullopt;
  return GroundStretch{drop == 0 ? 0 : drop / slope(upper), std::nullopt};
}

std::optional<GroundStretch> headToFeet(const Mounting& m, const MountingView& v,
                                        double personHeight) {
  const double lower = v.tilt + v.verticalView / 2;
  const double upper = v.tilt - v.verticalView / 2;
  const auto feet = heightInView(m.cameraHeight, 0, lower, upper);
  const auto head = heightInView(m.cameraHeight, personHeight, lower, upper);
  if (!feet || !head) return std::nullopt;
  const double from = std::max(feet->from, head->from);
  std::optional<double> to = feet->to;
  if (head->to) to = to ? std::min(*to, *head->to) : head->to;
  if (to && *to <= from) return std::nullopt;
  return GroundStretch{from, to};
}

}  // namespace tarvisk
