#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculators/FocalRange.h"
#include "engine/Figure.h"
#include "planning/DensityEditions.h"
#include "planning/MountingGeometry.h"

namespace tarvisk {

// The figures of a mounting as every window shows them. What is promised to be seen (far edges,
// the end of a level's stretch, densities, pixel counts) is cut down; what is not seen (near
// edges, the blind zone) is rounded up; the other figures go to the nearest tenth.

// Shown in place of a figure that the inputs do not give.
inline constexpr std::string_view NoFigure = "–";
// Shown in place of an edge or a stretch's end farther than FarthestShownEdge: no plan rests on
// ground that far, and a figure there would only be the horizon's arithmetic.
inline constexpr std::string_view BeyondShownEdge = "beyond 10 km";
// The far edge when the top of the view does not come down to the plane.
inline constexpr std::string_view NoFarEdge = "none: the top of the view is above the horizon";
inline constexpr std::string_view NotReachedInView = "not reached in view";
inline constexpr std::string_view ToTheFarEdge = ", the far edge";
// The widest texts a figure line and a level row show at any input in range, so that a window can
// keep their room and never change size while typing.
inline constexpr std::string_view WidestFigure = NoFarEdge;
inline constexpr std::string_view WidestStretch = "less than 0.02 m, at about 10000.0 m";

// As the angle calculator shows them: "33.4° × 25.4°".
Figure anglesFigure(double angleW, double angleH);
Figure angleFigure(double degrees);
Figure distanceFigure(double metres);
Figure nearEdgeFigure(const ViewEdges& edges);
Figure farEdgeFigure(const ViewEdges& edges);
// "193.9 px/m, 59.1 px/ft"
Figure densityFigure(const std::optional<double>& density);
// "Perceive", "below Overview"
Figure levelFigure(const DensityEdition& edition, const std::optional<double>& density);
// "31 px"
Figure pixelsOnFigure(const std::optional<double>& density, double width);
// "Identify (250 px/m)"
std::string levelHeading(const DensityLevel& level);
// "3.5 to 4.4 m", "1.02 to 1.07 m", "less than 0.02 m, at about 1.0 m", "3.5 to 14.9 m, the far
// edge", "3.5 m to beyond 10 km", "not reached in view". The start shown is never below the true
// start nor the end above the true end, and the start is always below the end.
Figure stretchFigure(const ViewEdges& edges, const LevelStretch& stretch);
// A stretch of ground from `start` to `end`, both at most FarthestShownEdge, on the step that keeps
// it a stretch: "3.5 to 4.4 m", "1.02 to 1.07 m", "less than 0.02 m, at about 1.0 m".
Figure shownStretchFigure(double start, double end);
// Whether a distance is farther than any figure shows (BeyondShownEdge).
bool beyondShownEdge(double metres);
// Whether that stretch reads as running from its start to an end ("3.5 to 4.4 m", "3.5 m to
// beyond 10 km"), as the side view's description names it.
bool stretchRunsToAnEnd(const ViewEdges& edges, const LevelStretch& stretch);
// Above 120° across, a lens is seldom rectilinear, which the figures assume; empty below.
std::string wideLensNote(double angleW);
// "The focal length is outside the lens's 3.8 to 8.0 mm"; empty inside the range.
std::string focalRangeWarning(const FocalRange& range, double focalLength);

}  // namespace tarvisk
