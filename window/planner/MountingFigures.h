#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculators/FocalRange.h"
#include "planning/DensityEditions.h"
#include "planning/MountingGeometry.h"

namespace tarvisk {

// The mounting planner's figures as it shows them. What is promised to be seen (far edges, the
// end of a level's stretch, densities, pixel counts) is cut down; what is not seen (near edges,
// the blind zone) is rounded up; the other figures go to the nearest tenth.

// Shown in place of a figure that the inputs do not give.
inline constexpr std::string_view NoFigure = "–";

// As the angle calculator shows them: "33.4° × 25.4°".
std::string anglesText(double angleW, double angleH);
std::string angleText(double degrees);
std::string distanceText(double metres);
std::string nearEdgeText(const ViewEdges& edges);
std::string farEdgeText(const ViewEdges& edges);
// "193.9 px/m, 59.1 px/ft"
std::string densityText(const std::optional<double>& density);
// "Perceive", "below Overview"
std::string levelText(const DensityEdition& edition, const std::optional<double>& density);
// "31 px"
std::string pixelsOnText(const std::optional<double>& density, double width);
// "Identify (250 px/m)"
std::string levelHeading(const DensityLevel& level);
// "3.5 to 4.4 m", "3.5 to 14.9 m, the far edge", "not reached in view"
std::string stretchText(const ViewEdges& edges, const LevelStretch& stretch);
// "The focal length is outside the lens's 3.8 to 8.0 mm"; empty inside the range.
std::string focalRangeWarning(const FocalRange& range, double focalLength);

}  // namespace tarvisk
