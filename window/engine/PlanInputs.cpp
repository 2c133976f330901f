#include "engine/PlanInputs.h"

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
  return {};
}

}  // namespace tarvisk
