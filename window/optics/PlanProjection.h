#pragma once

// The lens's projection as a plan holds it: its kind by name, for the planner's choice and the
// site file, and the projection the figures follow, a fitted one worked out from the datasheet's
// angles over the camera's sensor.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/PlannerPlan.h"
#include "optics/LensProjection.h"

namespace tarvisk {

// Every kind in the order the planner offers them, with the site file's name for each and the
// planner's caption.
struct ProjectionName {
  ProjectionKind kind;
  std::string_view key;      // "equisolid"
  std::string_view caption;  // "Equisolid, r = 2f·sin(θ/2)"
};

inline constexpr std::array<ProjectionName, 6> ProjectionNames{{
    {ProjectionKind::Rectilinear, "rectilinear", "Rectilinear, r = f·tanθ"},
    {ProjectionKind::Equidistant, "equidistant", "Equidistant, r = f·θ"},
    {ProjectionKind::Equisolid, "equisolid", "Equisolid, r = 2f·sin(θ/2)"},
    {ProjectionKind::Stereographic, "stereographic", "Stereographic, r = 2f·tan(θ/2)"},
    {ProjectionKind::Orthographic, "orthographic", "Orthographic, r = f·sinθ"},
    {ProjectionKind::Fitted, "fitted", "Fitted to the datasheet's angles"},
}};

const ProjectionName& projectionName(ProjectionKind kind);
std::optional<ProjectionKind> projectionNamed(std::string_view key);
// The place of the kind in ProjectionNames.
std::size_t projectionIndex(ProjectionKind kind);

// The fit of the camera's datasheet angles over its sensor.
ProjectionFitResult projectionFitOf(const PlanCamera& camera);

// The projection the camera's figures follow: none for a fitted one whose angles give no lens.
std::optional<LensProjection> lensProjectionOf(const PlanCamera& camera);

// What the planner says of a fit: "Fitted over 3.6 × 2.7 mm: f = 2.77 mm, the angles within
// 0.03°", or why the angles give no lens.
std::string fitText(const PlanCamera& camera);

}  // namespace tarvisk
