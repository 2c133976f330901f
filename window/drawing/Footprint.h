#pragma once

// A placed camera's footprint on its floor's drawing: the blind zone, the view on the plane at
// target height with its level bands, and where it ends, in metres on the plan.
//
// How the pieces meet: localFootprint gives the footprint in the camera's own terms (along the
// ground from the foot of the pole, aside of the lens axis's line) from the plan engine's figures
// (its footprint and its side view's bands, the same the planner draws); placedFootprint turns
// and moves it to where the placement stands. The second is cheap, so a camera being dragged is
// placed again at every move while its plan's figures are kept.

#include <array>
#include <optional>
#include <vector>

#include "engine/PlannerPlan.h"
#include "optics/LensFigures.h"
#include "planning/DensityEditions.h"
#include "planning/MountingGeometry.h"
#include "planning/ViewFootprint.h"
#include "site/Site.h"

namespace tarvisk {

// A point of the drawing, in metres from the plan's top-left corner, y downwards.
struct DrawingPoint {
  double x = 0;
  double y = 0;
  bool operator==(const DrawingPoint&) const = default;
};

struct LocalFootprint {
  double poleAside = 0;  // the half width at the foot of the pole, where the blind zone begins
  double nearAlong = 0;  // the near edge at target height: the blind zone ends here
  double nearAside = 0;
  // The far edge at target height, or without one where the lowest level ends: never a horizon.
  double endAlong = 0;
  double endAside = 0;
  bool toFarEdge = false;
  std::vector<DensityBand> bands;  // the highest level first, none beyond endAlong
  const DensityEdition* edition = nullptr;
  // Through a lens of a known projection: the bowed side's points up to endAlong, and a ceiling
  // fisheye's level rings (optics/LensOnDrawing.h places both on the plan).
  std::vector<FootprintPoint> side;
  std::vector<LevelRing> rings;
};

// None for a plan the geometry cannot answer (the target not below the camera).
std::optional<LocalFootprint> localFootprint(const PlannerPlan& plan, DensityStandard edition);

// A quadrilateral's corners go near left, near right, far right, far left, as the camera sees.
using Quad = std::array<DrawingPoint, 4>;

struct FootprintBand {
  const DensityLevel* level;
  Quad corners;
};

struct Footprint {
  LocalFootprint local;
  DrawingPoint camera;
  Quad blindZone;  // from the foot of the pole to the near edge
  Quad outline;    // from the near edge to the far edge or the lowest level's end
  std::vector<FootprintBand> bands;
};

// The point `along` the heading and `aside` to its right of where the placement stands.
DrawingPoint onDrawing(const DrawingPosition& position, double along, double aside);

Footprint placedFootprint(const LocalFootprint& local, const DrawingPosition& position);

}  // namespace tarvisk
