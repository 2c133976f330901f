#pragma once

// The figures a lens of a known projection adds to a plan's: the density at the frame's edge
// beside the centre's, and a ceiling fisheye's levels as rings around the point under it.

#include <optional>
#include <vector>

#include "engine/Figure.h"
#include "optics/LensProjection.h"
#include "planning/DensityEditions.h"
#include "planning/MountingGeometry.h"

namespace tarvisk {

// A level's ring on the plane at target height, around the point under a ceiling fisheye: the
// level holds inside it.
struct LevelRing {
  const DensityLevel* level;
  double radius;    // m
  bool toViewEdge;  // the view ends there before the density does
};

// The rings of the levels a ceiling fisheye reaches, the highest level (the smallest ring)
// first; none for any other mounting.
std::vector<LevelRing> ringsOf(const Mounting& mounting, const MountingView& view,
                               const DensityEdition& edition);

// "within 5.6 m of the point below", cut down; "to the edge of the view, 7.7 m".
Figure ringFigure(const LevelRing& ring);

// The density figure with the frame's edge beside it, for a lens whose projection is known:
// "99.5 px/m, 30.3 px/ft; at the frame's edge 94.2 px/m". The edge's is the lower of its two
// densities, cut down.
Figure withEdgeDensity(Figure density, const OffAxisDensity& edge);

}  // namespace tarvisk
