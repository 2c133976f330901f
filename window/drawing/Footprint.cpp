#include "drawing/Footprint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/PlanFigures.h"
#include "planning/ViewFootprint.h"

namespace tarvisk {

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
  return local;
}

DrawingPoint onDrawing(const DrawingPosition& position, double along, double aside) {
  // Clockwise from the plan's up, with y downwards: ahead is (sin, -cos), the right (cos, sin).
  const double heading = position.heading * std::numbers::pi / 180;
  const double s = std::sin(heading);
  const double c = std::cos(heading);
  return {position.x + along * s + aside * c, position.y - along * c + aside * s};
}

namespace {

// The half width grows in step with the distance along, so it is found between any two points.
double halfWidthAt(const LocalFootprint& local, double along) {
  if (local.endAlong <= local.nearAlong) return local.nearAside;
  return local.nearAside + (local.endAside - local.nearAside) * (along - local.nearAlong) /
                               (local.endAlong - local.nearAlong);
}

Quad slice(const DrawingPosition& position, double from, double fromAside, double to,
           double toAside) {
  return {onDrawing(position, from, -fromAside), onDrawing(position, from, fromAside),
          onDrawing(position, to, toAside), onDrawing(position, to, -toAside)};
}

}  // namespace

Footprint placedFootprint(const LocalFootprint& local, const DrawingPosition& position) {
  Footprint footprint;
  footprint.local = local;
  footprint.camera = {position.x, position.y};
  footprint.blindZone = slice(position, 0, local.poleAside, local.nearAlong, local.nearAside);
  footprint.outline =
      slice(position, local.nearAlong, local.nearAside, local.endAlong, local.endAside);
  for (const DensityBand& band : local.bands) {
    footprint.bands.push_back({band.level, slice(position, band.from, halfWidthAt(local, band.from),
                                                 band.to, halfWidthAt(local, band.to))});
  }
  return footprint;
}

}  // namespace tarvisk
