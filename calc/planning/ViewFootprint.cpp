#include "planning/ViewFootprint.h"

#include <cmath>
#include <numbers>

namespace tarvisk {

namespace {

bool isRectilinear(const Mounting& m) {
  return m.projection.kind == ProjectionKind::Rectilinear;
}

// Halving a piece of the side that strays from its chord stops this deep: 2¹² pieces a side.
constexpr int DeepestHalving = 12;

void addBowedPiece(const Mounting& m, const MountingView& v, FootprintPoint a, FootprintPoint b,
                   double tolerance, int depth, std::vector<FootprintPoint>& points) {
  const double middle = (a.along + b.along) / 2;
  const FootprintPoint mid{middle, footprintHalfWidth(m, v, middle)};
  const double chord = (a.aside + b.aside) / 2;
  if (depth < DeepestHalving && std::abs(mid.aside - chord) > tolerance) {
    addBowedPiece(m, v, a, mid, tolerance, depth + 1, points);
    addBowedPiece(m, v, mid, b, tolerance, depth + 1, points);
    return;
  }
  points.push_back(b);
}

}  // namespace

bool insideFrame(const Mounting& m, const MountingView& v, double along, double aside) {
  // The point in the camera's own axes: forward along the lens axis, up across it in the view's
  // vertical plane, and aside.
  const double t = v.tilt * std::numbers::pi / 180;
  const double drop = m.cameraHeight - m.targetHeight;
  const double forward = along * std::cos(t) + drop * std::sin(t);
  const double up = along * std::sin(t) - drop * std::cos(t);
  const double offAxis = std::hypot(aside, up);
  const double theta = std::atan2(offAxis, forward);
  const std::optional<double> r = imageHeight(m.projection, m.focalLength, theta);
  if (!r) return false;
  if (offAxis == 0) return true;
  // A hair's slack so that a point on the frame's edge counts as in it.
  const double slack = 1e-12 * (m.sensorWidth + m.sensorHeight);
  return std::abs(*r * aside / offAxis) <= m.sensorWidth / 2 + slack &&
         std::abs(*r * up / offAxis) <= m.sensorHeight / 2 + slack;
}

double footprintHalfWidth(const Mounting& m, const MountingView& v, double along) {
  if (isRectilinear(m)) {
    const double t = v.tilt * std::numbers::pi / 180;
    const double depth = along * std::cos(t) + (m.cameraHeight - m.targetHeight) * std::sin(t);
    return depth * m.sensorWidth / (2 * m.focalLength);
  }
  if (!insideFrame(m, v, along, 0)) return 0;
  if (insideFrame(m, v, along, FarthestShownEdge)) return FarthestShownEdge;
  // Walking aside from the axis's line, a point leaves the frame once and does not come back.
  double low = 0;
  double high = FarthestShownEdge;
  for (int i = 0; i < 200 && high - low > 1e-12 * (1 + high); ++i) {
    const double mid = (low + high) / 2;
    (insideFrame(m, v, along, mid) ? low : high) = mid;
  }
  return low;
}

bool insideWidth(const MountingView& v, double aside) {
  return aside <= v.widthCovered / 2;
}

std::vector<FootprintPoint> footprintSide(const Mounting& m, const MountingView& v, double from,
                                          double to, double tolerance) {
  std::vector<FootprintPoint> points{{from, footprintHalfWidth(m, v, from)}};
  const FootprintPoint end{to, footprintHalfWidth(m, v, to)};
  if (isRectilinear(m)) {
    points.push_back(end);
    return points;
  }
  // A side may bow out and back between two points that agree with their chord's middle: start
  // from pieces short enough that it cannot hide so.
  constexpr int FirstPieces = 16;
  FootprintPoint last = points.front();
  for (int i = 1; i <= FirstPieces; ++i) {
    const double along = from + (to - from) * i / FirstPieces;
    const FootprintPoint next =
        i == FirstPieces ? end : FootprintPoint{along, footprintHalfWidth(m, v, along)};
    addBowedPiece(m, v, last, next, tolerance, 0, points);
    last = next;
  }
  return points;
}

}  // namespace tarvisk
