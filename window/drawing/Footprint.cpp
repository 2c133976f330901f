#include "drawing/Footprint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/PlanFigures.h"
#include "optics/LensOnDrawing.h"
#include "planning/ViewFootprint.h"

namespace tarvisk {

namespace {

// A ring's straight pieces stray from its circle by no more than this, in metres, so that the
// walls-and-zones arithmetic sees the circle.
constexpr double RingTolerance = 0.001;

}  // namespace

std::optional<LocalFootprint> localFootprint(const PlannerPlan& plan, DensityStandard edition) {
  PlanContext context;
  context.edition = edition;
  const PlanFigures figures = figuresOf(plan, context);
  if (!figures.footprint || !figures.sideView || !figures.mounting || !figures.view) {
    return std::nullopt;
  }
  const ViewFootprint& footprint = *figures.footprint;
  // A view that meets the plane at target height nowhere near has nothing to draw on the plan.
  if (!(footprint.nearAlong <= FarthestShownEdge)) return std::nullopt;
  LocalFootprint local;
  local.edition = figures.edition;
  local.nearAlong = footprint.nearAlong;
  local.nearAside = footprint.nearAside;
  local.bands = figures.sideView->bands;
  local.toFarEdge = footprint.farAlong && *footprint.farAlong <= FarthestShownEdge;
  if (local.toFarEdge) {
    local.endAlong = *footprint.farAlong;
    local.endAside = footprint.farAside.value_or(local.nearAside);
  } else {
    // The lowest level's band is the last, and ends farthest.
    local.endAlong = local.bands.empty() ? local.nearAlong : local.bands.back().to;
    local.endAlong = std::clamp(local.endAlong, local.nearAlong, FarthestShownEdge);
    local.endAside = footprintHalfWidth(*figures.mounting, *figures.view, local.endAlong);
  }
  for (DensityBand& band : local.bands) band.to = std::min(band.to, local.endAlong);
  std::erase_if(local.bands, [](const DensityBand& band) { return !(band.to > band.from); });
  local.poleAside = footprintHalfWidth(*figures.mounting, *figures.view, 0);
  for (const FootprintPoint& point : footprint.side) {
    if (point.along <= local.endAlong) local.side.push_back(point);
  }
  local.rings = footprint.rings;
  if (!local.rings.empty()) {
    // Looking straight down, the levels lie in rings around the point below rather than in
    // bands along the ground ahead.
    local.bands.clear();
    local.side.clear();
    local.nearAlong = 0;
    local.endAlong = local.rings.back().radius;
    for (const LevelRing& ring : local.rings) {
      local.ringOutlines.push_back(
          ringOutline(*figures.mounting, *figures.view, ring.radius, RingTolerance));
    }
  }
  return local;
}

Shape placedShape(const DrawingPosition& position, const std::vector<FootprintPoint>& points) {
  // Sized once and filled: a shape is as long as the points it places.
  Shape shape(points.size());
  std::transform(points.begin(), points.end(), shape.begin(), [&](const FootprintPoint& point) {
    return onDrawing(position, point.along, point.aside);
  });
  return shape;
}

DrawingPoint onDrawing(const DrawingPosition& position, double along, double aside) {
  // Clockwise from the plan's up, with y downwards: ahead is (sin, -cos), the right (cos, sin).
  const double heading = position.heading * std::numbers::pi / 180;
  const double s = std::sin(heading);
  const double c = std::cos(heading);
  return {position.x + along * s + aside * c, position.y - along * c + aside * s};
}

namespace {

// The right side from the near edge to the end: its two ends for straight sides, and the bowed
// side's points between them.
std::vector<FootprintPoint> rightSide(const LocalFootprint& local) {
  std::vector<FootprintPoint> side{{local.nearAlong, local.nearAside}};
  for (const FootprintPoint& point : local.side) {
    if (point.along > local.nearAlong && point.along < local.endAlong) side.push_back(point);
  }
  side.push_back({local.endAlong, local.endAside});
  return side;
}

// Straight sides widen in step with the distance along; a bowed side is straight between its
// points, which lie within a millimetre of the curve.
double halfWidthAt(const std::vector<FootprintPoint>& side, double along) {
  for (std::size_t i = 1; i < side.size(); ++i) {
    const FootprintPoint& a = side[i - 1];
    const FootprintPoint& b = side[i];
    if (along > b.along && i + 1 < side.size()) continue;
    if (along == a.along || b.along <= a.along) return a.aside;
    if (along == b.along) return b.aside;
    return a.aside + (b.aside - a.aside) * (along - a.along) / (b.along - a.along);
  }
  return side.front().aside;
}

// The piece of the view from `from` to `to` along the ground, near left first.
std::vector<FootprintPoint> slice(const std::vector<FootprintPoint>& side, double from, double to) {
  const double fromAside = halfWidthAt(side, from);
  const double toAside = halfWidthAt(side, to);
  std::vector<FootprintPoint> shape{{from, -fromAside}, {from, fromAside}};
  for (const FootprintPoint& point : side) {
    if (point.along > from && point.along < to) shape.push_back(point);
  }
  shape.push_back({to, toAside});
  shape.push_back({to, -toAside});
  for (auto point = side.rbegin(); point != side.rend(); ++point) {
    if (point->along > from && point->along < to) shape.push_back({point->along, -point->aside});
  }
  return shape;
}

Shape slice(const DrawingPosition& position, const std::vector<FootprintPoint>& side, double from,
            double to) {
  return placedShape(position, slice(side, from, to));
}

void placeRings(const LocalFootprint& local, const DrawingPosition& position,
                Footprint& footprint) {
  // The highest level's ring is the smallest; each next ring has the one inside it cut out.
  Shape inner;
  for (std::size_t i = 0; i < local.rings.size() && i < local.ringOutlines.size(); ++i) {
    Shape ring = placedShape(position, local.ringOutlines[i]);
    footprint.bands.push_back({local.rings[i].level, ring, inner});
    inner = std::move(ring);
  }
  footprint.outline = inner;
  if (!local.rings.empty() && local.rings.back().toViewEdge) return;
  footprint.end = inner;
  if (!footprint.end.empty()) footprint.end.insert(footprint.end.end(), footprint.end.front());
}

}  // namespace

Footprint placedFootprint(const LocalFootprint& local, const DrawingPosition& position) {
  Footprint footprint;
  footprint.local = local;
  footprint.camera = {position.x, position.y};
  if (!local.rings.empty()) {
    placeRings(local, position, footprint);
    return footprint;
  }
  const std::vector<FootprintPoint> side = rightSide(local);
  footprint.blindZone = slice(position, {{0, local.poleAside}, {local.nearAlong, local.nearAside}},
                              0, local.nearAlong);
  footprint.outline = slice(position, side, local.nearAlong, local.endAlong);
  for (const DensityBand& band : local.bands) {
    footprint.bands.push_back({band.level, slice(position, side, band.from, band.to), {}});
  }
  // The outline's far right corner comes after the right side's points.
  const std::size_t farRight = side.size();
  const Shape& outline = footprint.outline;
  if (local.toFarEdge) {
    footprint.viewEdge = outline;
    footprint.viewEdge.insert(footprint.viewEdge.end(), outline.front());
  } else {
    footprint.viewEdge.assign(outline.begin() + static_cast<std::ptrdiff_t>(farRight + 1),
                              outline.end());
    footprint.viewEdge.insert(footprint.viewEdge.end(), outline.begin(),
                              outline.begin() + static_cast<std::ptrdiff_t>(farRight + 1));
    footprint.end = {outline[farRight], outline[farRight + 1]};
  }
  return footprint;
}

}  // namespace tarvisk
