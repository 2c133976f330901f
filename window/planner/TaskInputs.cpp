#include "planner/TaskInputs.h"

#include <string>
#include <vector>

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

void TaskInputs::reset() {
  CboLevelToMeet.setItems(CboLevelToMeet.items(), 0);
  TxtViewStart.setText("");
  TxtPersonHeight.setText("1.8");
  CboSpeedChoice.setItems(CboSpeedChoice.items(), 1);
  applySpeedChoice();
  TxtShutter.setText("30");
  TxtFrameRate.setText("25");
  TxtBlurLimit.setText("1");
  TxtOffset.setText("0");
}

void TaskInputs::applySpeedChoice() {
  if (CboSpeedChoice.index() == 0) return;
  const SpeedPreset& preset = SpeedPresets[CboSpeedChoice.index() - 1];
  applyingPreset_ = true;
  CboSpeedUnit.setItems(CboSpeedUnit.items(), preset.unit);
  TxtSpeed.setText(preset.speed);
  applyingPreset_ = false;
}

void TaskInputs::speedEdited() {
  if (!applyingPreset_) CboSpeedChoice.setItems(CboSpeedChoice.items(), 0);
}

}  // namespace tarvisk
