/*
 * Reads a plan's inputs back as text and names the one input in which two plans differ. Both
 * functions work only from the plans passed in and keep nothing between calls. Values are taken as
 * stored: a corridor camera's sides are not swapped here, and a speed comes without its unit.
 */
#include "engine/PlanInputs.h"

#include <utility>

#include "calculators/NumberText.h"

namespace tarvisk {

std::string inputText(const PlannerPlan& plan, PlanInput input) {
  const TaskPlan& task = plan.task;
  switch (input) {
    case PlanInput::SensorWidth: return numberText(plan.camera.sensorWidth);
    case PlanInput::SensorHeight: return numberText(plan.camera.sensorHeight);
    case PlanInput::Pixels: return std::to_string(plan.camera.pixels);
    case PlanInput::FocalLength: return numberText(plan.focalLength);
    case PlanInput::CameraHeight: return numberText(plan.cameraHeight);
    case PlanInput::TargetHeight: return numberText(plan.targetHeight);
    case PlanInput::TargetDistance: return numberText(plan.targetDistance);
    case PlanInput::Tilt: return plan.tilt ? numberText(*plan.tilt) : std::string();
    case PlanInput::ViewStart: return task.viewStart ? numberText(*task.viewStart) : std::string();
    case PlanInput::PersonHeight: return numberText(task.personHeight);
    case PlanInput::Speed: return numberText(task.speed);
    case PlanInput::Shutter: return numberText(task.shutter);
    case PlanInput::FrameRate: return numberText(task.frameRate);
    case PlanInput::BlurLimit: return numberText(task.blurLimit);
    case PlanInput::Offset: return numberText(task.offset);
  }
  // Each enumerator returns above, so only a value outside the enumeration gets here.
  return {};
}

std::string_view changedInput(const PlannerPlan& before, const PlannerPlan& after) {
  const TaskPlan& a = before.task;
  const TaskPlan& b = after.task;
  // Values that make up one input share a row: going from 1.5 m/s to 5.4 km/h changes both the
  // speed and its unit, yet reads as "speed", and a new model with new sizes is still one
  // "camera".
  const std::pair<bool, std::string_view> inputs[] = {
      {before.camera != after.camera, "camera"},
      {before.focalLength != after.focalLength, "focal length"},
      {before.cameraHeight != after.cameraHeight, "camera height"},
      {before.targetHeight != after.targetHeight, "target height"},
      {before.targetDistance != after.targetDistance, "target distance"},
      {before.tilt != after.tilt, "tilt"},
      {a.levelToMeet != b.levelToMeet, "level to meet"},
      {a.viewStart != b.viewStart, "view start"},
      {a.personHeight != b.personHeight, "person height"},
      {a.speed != b.speed || a.speedInKilometresPerHour != b.speedInKilometresPerHour, "speed"},
      {a.shutter != b.shutter, "shutter"},
      {a.frameRate != b.frameRate, "frame rate"},
      {a.blurLimit != b.blurLimit, "blur accepted"},
      {a.offset != b.offset, "sideways offset"},
  };
  std::string_view changed;
  for (const auto& [differs, name] : inputs) {
    if (!differs) continue;
    // A second difference settles the answer, so the remaining rows are not looked at. This relies
    // on each name in the table being non-empty, since an empty one would pass for nothing found
    // yet.
    if (!changed.empty()) return "plan";
    changed = name;
  }
  return changed.empty() ? std::string_view("plan") : changed;
}

}  // namespace tarvisk
