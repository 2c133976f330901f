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
  // fisheye's level rings (optics/LensOnDrawing.h places both on the plan) with each ring's
  // outline, within a millimetre of its circle and pulled in to the frame's edge where the view
  // ends first. A ceiling fisheye's levels are its rings: it has no bands along the ground.
  std::vector<FootprintPoint> side;
  std::vector<LevelRing> rings;
  std::vector<std::vector<FootprintPoint>> ringOutlines;
};

// None for a plan the geometry cannot answer (the target not below the camera).
std::optional<LocalFootprint> localFootprint(const PlannerPlan& plan, DensityStandard edition);

// A piece of a footprint as a polygon. Straight sides make it a quadrilateral whose corners go
// near left, near right, far right, far left, as the camera sees; bowed sides put their points
// between near right and far right and, going back, between far left and near left.
using Shape = std::vector<DrawingPoint>;

struct FootprintBand {
  const DensityLevel* level;
  Shape corners;
  // A ceiling fisheye's band is a ring around the next higher level's, which is cut out of it;
  // empty for a band along the ground. `corners` alone is the ground of this level or better.
  Shape hole;
};

struct Footprint {
  LocalFootprint local;
  DrawingPoint camera;
  Shape blindZone;  // from the foot of the pole to the near edge; none under a ceiling fisheye
  Shape outline;    // from the near edge to the far edge or the lowest level's end
  // The outline's lines: where the view ends, and (dashed on the plan) where the lowest level
  // ends without a far edge. An outline that is all view edge has no `end`.
  Shape viewEdge;
  Shape end;
  std::vector<FootprintBand> bands;
};

// The point `along` the heading and `aside` to its right of where the placement stands.
DrawingPoint onDrawing(const DrawingPosition& position, double along, double aside);

// The points, in the camera's own terms, where they lie on the plan.
Shape placedShape(const DrawingPosition& position, const std::vector<FootprintPoint>& points);

Footprint placedFootprint(const LocalFootprint& local, const DrawingPosition& position);

}  // namespace tarvisk
