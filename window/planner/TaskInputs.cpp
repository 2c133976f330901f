/*
 * Sets the task's inputs to their starting values and keeps the speed choice in step with the
 * speed box and its unit. Choosing a preset writes both boxes, and editing either one puts the
 * choice back to "Typed"; applyingPreset_ tells the two directions apart.
 */
#include "planner/TaskInputs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calculators/NumberText.h"
#include "engine/PlannerPlan.h"

namespace tarvisk {

namespace {

constexpr std::string_view TypedSpeed = "Typed";

std::vector<std::string> speedChoices() {
  std::vector<std::string> items{std::string(TypedSpeed)};
  for (const SpeedPreset& preset : SpeedPresets) items.emplace_back(preset.name);
  return items;
}

}  // namespace

TaskInputs::TaskInputs() {
  CboSpeedChoice.setItems(speedChoices(), 0);
}

// The task a plan holds when nothing is said of it; its speed as the preset that gives it, if any.
void TaskInputs::reset() {
  const TaskPlan start;
  // The level is looked up by its text, and one that is not on the list falls back to index 0,
  // "None".
  const auto level =
      std::find(CboLevelToMeet.items().begin(), CboLevelToMeet.items().end(), start.levelToMeet);
  CboLevelToMeet.setItems(CboLevelToMeet.items(),
                          level == CboLevelToMeet.items().end()
                              ? 0
                              : static_cast<std::size_t>(level - CboLevelToMeet.items().begin()));
  TxtViewStart.setText(start.viewStart ? lengthText(*start.viewStart) : std::string());
  TxtPersonHeight.setText(lengthText(start.personHeight));
  const std::size_t unit = start.speedInKilometresPerHour ? KilometresPerHourUnit : MetresPerSecond;
  const std::string speed = numberText(start.speed);
  const auto preset =
      std::find_if(SpeedPresets.begin(), SpeedPresets.end(),
                   [&](const SpeedPreset& p) { return p.speed == speed && p.unit == unit; });
  // "Typed" comes first in the list, so a preset's index is its place plus one: 1.5 m/s matches
  // SpeedPresets[0] and selects index 1.
  CboSpeedChoice.setItems(CboSpeedChoice.items(),
                          preset == SpeedPresets.end()
                              ? 0
                              : static_cast<std::size_t>(preset - SpeedPresets.begin()) + 1);
  if (preset == SpeedPresets.end()) {
    CboSpeedUnit.setItems(CboSpeedUnit.items(), unit);
    TxtSpeed.setText(speed);
  }
  // Writes the matched preset's speed and unit; with "Typed" it returns at once and leaves the
  // values written just above.
  applySpeedChoice();
  TxtShutter.setText(numberText(start.shutter));
  TxtFrameRate.setText(numberText(start.frameRate));
  TxtBlurLimit.setText(numberText(start.blurLimit));
  TxtOffset.setText(numberText(start.offset));
}

void TaskInputs::applySpeedChoice() {
  if (CboSpeedChoice.index() == 0) return;
  const SpeedPreset& preset = SpeedPresets[CboSpeedChoice.index() - 1];
  // Writing the speed raises Change, which leads to speedEdited(). Without the flag around both
  // writes, the preset just chosen would jump back to "Typed".
  applyingPreset_ = true;
  CboSpeedUnit.setItems(CboSpeedUnit.items(), preset.unit);
  TxtSpeed.setText(preset.speed);
  applyingPreset_ = false;
}

void TaskInputs::speedEdited() {
  if (!applyingPreset_) CboSpeedChoice.setItems(CboSpeedChoice.items(), 0);
}

}  // namespace tarvisk
