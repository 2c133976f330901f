#pragma once

// What a library camera's datasheet angles say of its lens: checked against its sensor and its
// focal lengths, and, for a lens that sees wider than a rectilinear one of its f would, the
// projection its plans follow, fitted to the angles at its shortest f (optics/LensProjection.h).
//
// The angles are the datasheet's over the active area at the lens's shortest and longest f. All
// three at one end are fitted with r = k₁θ + k₂θ³: k₁ is the f the angles imply, which must lie
// near the lens's own, and the fit must meet the three angles. One or two alone are held against
// the rectilinear lens of that f, which the datasheet's angle of a real lens is seldom narrower
// than.

#include <array>
#include <optional>
#include <string>

#include "library/CameraLibrary.h"
#include "optics/LensProjection.h"

namespace tarvisk {

// How far the f the angles imply may lie from the lens's own: datasheets round both.
inline constexpr double ImpliedFocalTolerance = 0.25;
// How closely the fit must meet the three angles, in degrees.
inline constexpr double FitAngleTolerance = 2.0;
// How much narrower than the rectilinear lens's a datasheet angle may be.
inline constexpr double NarrowerTolerance = 0.1;
// How much wider than the rectilinear lens of its f the lens must see, in degrees on one of the
// three angles, for its plans to follow the fit rather than the rectilinear lens.
inline constexpr double WiderThanRectilinear = 1.0;

struct AnglesCheck {
  enum class Kind {
    None,         // no angles, and nothing to say
    Agrees,       // the angles agree with the sensor and the f
    Disagrees,    // they do not: the text says what to check
    NeedsAngles,  // a fisheye without its three angles at its shortest f
  };
  Kind kind = Kind::None;
  std::string text;  // one sentence for the window; for None empty, or why nothing is checked
};

AnglesCheck checkAngles(const CameraLibrary& library, const LibraryCamera& camera);

// The projection a plan of the camera follows, and the angles a fitted one is fitted to (across,
// down, diagonal, at the lens's shortest f): fitted where the three angles agree and the lens sees
// wider than a rectilinear one of its f, or the camera is a fisheye; rectilinear otherwise.
struct PlannedProjection {
  ProjectionKind kind = ProjectionKind::Rectilinear;
  std::array<double, 3> angles{};
};

PlannedProjection plannedProjection(const CameraLibrary& library, const LibraryCamera& camera);

}  // namespace tarvisk
