// The planner following the main window: the first opening's starting plan, the camera chosen
// there, and its focal length.

#include "planner/MountingPlanner.h"

#include <string>

#include "calculators/NumberText.h"
#include "planner/PlannerUpdate.h"

namespace tarvisk {

namespace {

constexpr std::string_view NoCameraChosen = "Choose a camera in the main window first";

}  // namespace

void MountingPlanner::start() {
  // A placement left open when the planner closed is still the one planned.
  if (!planName_.empty()) {
    follows_ = Follows::Plan;
    recalculate();
    return;
  }
  follows_ = Follows::Selection;
  Update update(*this);
  Task.offerLevels(densityChoice_.edition());
  if (opened_) {
    // Reopened, it keeps the plan as it was left and catches up with the window's selection.
    applySelection(window_.chosenCamera());
    return;
  }
  opened_ = true;
  // The planner starts from what a plan holds when nothing is said, lengths as the catalogue
  // writes them ("4.0").
  const PlannerPlan start;
  TxtSensorWidth.setText(lengthText(start.camera.sensorWidth));
  TxtSensorHeight.setText(lengthText(start.camera.sensorHeight));
  TxtPixels.setText(std::to_string(start.camera.pixels));
  TxtCameraHeight.setText(lengthText(start.cameraHeight));
  TxtTargetHeight.setText(lengthText(start.targetHeight));
  TxtTargetDistance.setText(lengthText(start.targetDistance));
  TxtTilt.setText(start.tilt ? lengthText(*start.tilt) : std::string());
  OptAim.click(start.tilt ? TypedTilt : AxisOnTarget);
  Task.Inputs.reset();
  Lens.reset();
  applySelection(window_.chosenCamera());
  TxtFocalLength.setText(windowFocalLength());
}

void MountingPlanner::takeFocalLengthFromWindow() {
  TxtFocalLength.enter(windowFocalLength());
}

// A selection changes the camera and the lens's range, never the focal length typed here.
void MountingPlanner::followSelection() {
  std::optional<WindowCamera> chosen = window_.chosenCamera();
  if (chosen == chosen_) return;
  Update update(*this);
  applySelection(chosen);
}

void MountingPlanner::applySelection(const std::optional<WindowCamera>& chosen) {
  const bool newCamera =
      chosen && (!chosen_ || chosen->camera.cameraModel != chosen_->camera.cameraModel);
  chosen_ = chosen;
  OptCameraSource[ChosenCamera].setEnabled(chosen_.has_value());
  chosenCameraToolTip_ = chosen_ ? std::string() : std::string(NoCameraChosen);
  LblChosenCamera.setCaption(chosen_ ? chosen_->text : std::string());
  // A camera chosen in the window is the one to plan for; with none, only an own camera is left.
  if (newCamera) {
    OptCameraSource.click(ChosenCamera);
  } else if (!chosen_) {
    OptCameraSource.click(OwnCamera);
  }
  showCamera();
}

// With the chosen camera, the sensor boxes show its figures and cannot be typed into.
void MountingPlanner::showCamera() {
  const bool chosen = OptCameraSource[ChosenCamera].value() && chosen_;
  const bool placement = OptCameraSource[PlacementCamera].value();
  for (PlannerEntry* box : {&TxtSensorWidth, &TxtSensorHeight, &TxtPixels}) {
    box->setEnabled(!chosen && !placement);
  }
  if (placement) {
    showValue(TxtSensorWidth, openedCamera_.sensorWidth);
    showValue(TxtSensorHeight, openedCamera_.sensorHeight);
    TxtPixels.setText(std::to_string(openedCamera_.pixels));
  } else if (chosen) {
    TxtSensorWidth.setText(numberText(chosen_->camera.sensorWidth));
    TxtSensorHeight.setText(numberText(chosen_->camera.sensorHeight));
    TxtPixels.setText(std::to_string(chosen_->camera.pixels));
  }
}

// The angle calculator's f when it reads above 0, else the lens's shortest, else a plan's own.
std::string MountingPlanner::windowFocalLength() const {
  const std::optional<double> angleF = window_.windowFocalLength();
  if (angleF && *angleF > 0 && TxtFocalLength.admits(numberText(*angleF))) {
    return numberText(*angleF);
  }
  if (chosen_ && chosen_->range && chosen_->range->shortest > 0) {
    const std::string shortest = lengthText(chosen_->range->shortest);
    if (TxtFocalLength.admits(shortest)) return shortest;
  }
  return lengthText(PlannerPlan{}.focalLength);
}

}  // namespace tarvisk
