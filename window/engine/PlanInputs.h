#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/PlanFigures.h"
#include "engine/PlannerPlan.h"

namespace tarvisk {

// The inputs of a plan as the planner captions them, said once for the planner's boxes, its
// copies and a report's pages.
inline constexpr std::array<std::string_view, 15> PlanInputCaptions{
    "Sensor width [mm]",
    "Sensor height [mm]",
    "Horizontal pixels [px]",
    "Focal length f [mm]",
    "Camera height [m]",
    "Target height [m]",
    "Target distance along the ground [m]",
    "Tilt below the horizontal [deg]",
    "View to start at [m]",
    "Person height [m]",
    "Speed",
    "Shutter time, x of 1/x s",
    "Frame rate [fps]",
    "Blur accepted [px]",
    "Sideways offset from the axis [m]",
};

constexpr std::string_view inputCaption(PlanInput input) {
  return PlanInputCaptions[static_cast<std::size_t>(input)];
}

inline constexpr std::string_view AimCaption = "Aim";
inline constexpr std::string_view AxisOnTargetCaption = "Lens axis on the target";
inline constexpr std::string_view TypedTiltCaption = "Tilt";
inline constexpr std::string_view LevelToMeetCaption = "Level to meet";
inline constexpr std::string_view NoLevelToMeet = "None";
inline constexpr std::string_view MetresPerSecondCaption = "m/s";
inline constexpr std::string_view KilometresPerHourCaption = "km/h";

// An input's value as a plan holds it, in full: "12.34567"; empty for a view start not asked for.
std::string inputText(const PlannerPlan& plan, PlanInput input);

// What one edit of a plan changed, as a step's name says it: "camera height"; "plan" when more
// than one input changed, or none.
std::string_view changedInput(const PlannerPlan& before, const PlannerPlan& after);

}  // namespace tarvisk
