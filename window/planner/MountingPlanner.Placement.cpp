// A site's placement opened in the planner and closed again: its values into the boxes, the
// planner's own plan kept aside meanwhile, and the third camera source.

#include "planner/MountingPlanner.h"

#include <algorithm>
#include <string>

#include "calculators/NumberText.h"
#include "planner/PlannerUpdate.h"

namespace tarvisk {

// Shows a placement's plan in the boxes and sets the planner's own state aside for `closePlan` to
// bring back.
void MountingPlanner::openPlan(const PlannerPlan& plan, std::string name) {
  Update update(*this);
  // Only the first opening saves the own plan. Opening a second placement over the first must not,
  // or the first placement's values would replace the planner's own.
  if (follows_ != Follows::Plan) {
    OwnPlan own{{},
                ChosenCamera,
                AxisOnTarget,
                ChkCorridor.ticked(),
                ownHeld_ ? std::optional<PlanCamera>(openedCamera_) : std::nullopt};
    // Texts are saved by position, so `entries_` must keep its order until `closePlan` writes them
    // back.
    for (std::size_t i = 0; i < entries_.size(); ++i) own.texts[i] = entries_[i]->text();
    // Steps up from ChosenCamera to the ticked source, ending at the last one if none before it is
    // ticked.
    while (!OptCameraSource[own.source].value() && own.source + 1 < OptCameraSource.size()) {
      ++own.source;
    }
    own.aim = OptAim[TypedTilt].value() ? TypedTilt : AxisOnTarget;
    ownPlan_ = std::move(own);
  }
  // Set before `showPlanCamera`, which reads it to word the option's caption.
  follows_ = Follows::Plan;
  planName_ = std::move(name);
  plan_ = plan;
  shownValues_.clear();
  openedCamera_ = plan.camera;
  // The corridor setting is held by ChkCorridor; the camera kept here carries it as false.
  openedCamera_.corridor = false;
  ChkCorridor.setTicked(plan.camera.corridor);
  OptCameraSource[ChosenCamera].setEnabled(false);
  // Comes before the click, so that the option is visible and enabled when it is picked.
  showPlanCamera(true);
  OptCameraSource.click(PlacementCamera);
  showValue(TxtFocalLength, plan.focalLength);
  showValue(TxtCameraHeight, plan.cameraHeight);
  showValue(TxtTargetHeight, plan.targetHeight);
  showValue(TxtTargetDistance, plan.targetDistance);
  showValue(TxtTilt, plan.tilt);
  OptAim.click(plan.tilt ? TypedTilt : AxisOnTarget);
  showTaskPlan(plan.task);
}

// A plan's value goes into its box as far as the box holds it ("3.33333" of 3.3333333333333335);
// the plan keeps the value itself until that box is edited.
void MountingPlanner::showValue(PlannerEntry& box, std::optional<double> value) {
  // The text is cut here, not left to the box, so that the record made below equals what the box
  // holds and `showsPlanValue` can compare the two.
  std::string text = value ? numberText(*value).substr(0, PlannerEntry::MaxLength) : std::string();
  box.setText(text);
  // Keeps one record for each box; an older one would still match if its text were typed again.
  std::erase_if(shownValues_, [&box](const auto& shown) { return shown.first == &box; });
  shownValues_.emplace_back(&box, std::move(text));
}

// Compares texts rather than tracking edits: typing the shown text back makes the box count as
// unedited again. Records left over after `closePlan` do no harm, since the first check rejects
// them.
bool MountingPlanner::showsPlanValue(const PlannerEntry& box) const {
  if (follows_ != Follows::Plan) return false;
  return std::any_of(shownValues_.begin(), shownValues_.end(), [&box](const auto& shown) {
    return shown.first == &box && shown.second == box.text();
  });
}

void MountingPlanner::showTaskPlan(const TaskPlan& task) {
  TaskInputs& inputs = Task.Inputs;
  // The levels must be offered before one is selected, since the index below counts in that list:
  // the edition's second level is item 2, after "None". A level name the edition lacks selects
  // "None".
  Task.offerLevels(densityChoice_.edition());
  const auto& levels = densityChoice_.edition().levels;
  const auto level = std::find_if(levels.begin(), levels.end(), [&task](const DensityLevel& l) {
    return l.name == task.levelToMeet;
  });
  // "None" comes before the levels.
  inputs.CboLevelToMeet.setItems(
      inputs.CboLevelToMeet.items(),
      level == levels.end() ? 0 : static_cast<std::size_t>(level - levels.begin()) + 1);
  showValue(inputs.TxtViewStart, task.viewStart);
  showValue(inputs.TxtPersonHeight, task.personHeight);
  inputs.CboSpeedChoice.setItems(inputs.CboSpeedChoice.items(), 0);
  inputs.CboSpeedUnit.setItems(inputs.CboSpeedUnit.items(), task.speedInKilometresPerHour
                                                                ? KilometresPerHourUnit
                                                                : MetresPerSecond);
  showValue(inputs.TxtSpeed, task.speed);
  showValue(inputs.TxtShutter, task.shutter);
  showValue(inputs.TxtFrameRate, task.frameRate);
  showValue(inputs.TxtBlurLimit, task.blurLimit);
  showValue(inputs.TxtOffset, task.offset);
}

void MountingPlanner::closePlan() {
  if (follows_ != Follows::Plan) return;
  Update update(*this);
  follows_ = Follows::Selection;
  planName_.clear();
  // The held camera goes back into `openedCamera_` before `showPlanCamera` names it. The sources
  // are then shown or enabled before the saved one is clicked.
  ownHeld_ = ownPlan_ && ownPlan_->held;
  if (ownHeld_) openedCamera_ = *ownPlan_->held;
  showPlanCamera(ownHeld_);
  OptCameraSource[ChosenCamera].setEnabled(chosen_.has_value());
  if (ownPlan_) {
    ChkCorridor.setTicked(ownPlan_->corridor);
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i]->setText(ownPlan_->texts[i]);
    OptAim.click(ownPlan_->aim);
    OptCameraSource.click(ownPlan_->source);
    // Emptied once it is restored; the next `openPlan` saves the state of that moment.
    ownPlan_.reset();
  }
  followSelection();
  // Raised last, when the planner's own values are back in the boxes.
  if (PlanClosed) PlanClosed();
}

// The third source is there only while a plan is open, or a camera is held for the planner's own
// plan; it names that camera.
void MountingPlanner::showPlanCamera(bool offered) {
  OptionButton& option = OptCameraSource[PlacementCamera];
  option.setVisible(offered);
  option.setEnabled(offered);
  const bool placement = follows_ == Follows::Plan;
  option.setCaption(!offered    ? "Placement's camera"
                    : placement ? "Placement's camera: " + planCameraText(openedCamera_)
                                : "Camera kept as values: " + planCameraText(openedCamera_));
}

// Takes a camera as values without opening a plan. With no plan open it becomes part of the
// planner's own state, which `ownHeld_` marks so that `openPlan` saves it. While a plan is open it
// replaces only that plan's camera, and closing still restores the own one.
void MountingPlanner::useCamera(const PlanCamera& camera) {
  Update update(*this);
  openedCamera_ = camera;
  openedCamera_.corridor = false;
  if (follows_ != Follows::Plan) ownHeld_ = true;
  showPlanCamera(true);
  OptCameraSource.click(PlacementCamera);
  showCamera();
}

}  // namespace tarvisk
