#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/PlanInputs.h"
#include "planner/PlannerChoice.h"
#include "planner/PlannerEntry.h"

namespace tarvisk {

// A speed a choice offers, as its box and unit take it.
struct SpeedPreset {
  std::string_view name;
  std::string_view speed;
  std::size_t unit;  // a SpeedUnit
};

enum SpeedUnit : std::size_t { MetresPerSecond, KilometresPerHourUnit };

inline constexpr std::array<SpeedPreset, 4> SpeedPresets{{
    {"Walking, 1.5 m/s", "1.5", MetresPerSecond},
    {"Running, 4 m/s", "4", MetresPerSecond},
    {"Car, 30 km/h", "30", KilometresPerHourUnit},
    {"Car, 50 km/h", "50", KilometresPerHourUnit},
}};

// Every input of the planner's task, the whole people and the moving and sideways target, with
// the values it starts from. A saved plan keeps these as they stand.
struct TaskInputs {
  TaskInputs();

  // "None" first, then the levels of the chosen edition from the lowest up.
  PlannerChoice CboLevelToMeet{"CboLevelToMeet", std::string(LevelToMeetCaption), {}};
  PlannerEntry TxtViewStart{"TxtViewStart", std::string(inputCaption(PlanInput::ViewStart)),
                            EntryKind::Decimal};
  PlannerEntry TxtPersonHeight{
      "TxtPersonHeight", std::string(inputCaption(PlanInput::PersonHeight)), EntryKind::Decimal};
  // "Typed" first, then the presets; a preset writes the speed and its unit.
  PlannerChoice CboSpeedChoice{"CboSpeedChoice", "Target speed", {}};
  PlannerEntry TxtSpeed{"TxtSpeed", std::string(inputCaption(PlanInput::Speed)),
                        EntryKind::Decimal};
  PlannerChoice CboSpeedUnit{
      "CboSpeedUnit",
      "Speed unit",
      {std::string(MetresPerSecondCaption), std::string(KilometresPerHourCaption)}};
  PlannerEntry TxtShutter{"TxtShutter", std::string(inputCaption(PlanInput::Shutter)),
                          EntryKind::Decimal};
  PlannerEntry TxtFrameRate{"TxtFrameRate", std::string(inputCaption(PlanInput::FrameRate)),
                            EntryKind::Decimal};
  PlannerEntry TxtBlurLimit{"TxtBlurLimit", std::string(inputCaption(PlanInput::BlurLimit)),
                            EntryKind::Decimal};
  PlannerEntry TxtOffset{"TxtOffset", std::string(inputCaption(PlanInput::Offset)),
                         EntryKind::Decimal,
                         "Type the offset without a sign: either side gives the same figures"};

  // Every line edit, in the order the window offers them.
  std::array<PlannerEntry*, 7> entries() {
    return {&TxtViewStart, &TxtPersonHeight, &TxtSpeed, &TxtShutter,
            &TxtFrameRate, &TxtBlurLimit,    &TxtOffset};
  }
  std::array<const PlannerEntry*, 7> entries() const {
    return {&TxtViewStart, &TxtPersonHeight, &TxtSpeed, &TxtShutter,
            &TxtFrameRate, &TxtBlurLimit,    &TxtOffset};
  }
  std::array<PlannerChoice*, 3> choices() {
    return {&CboLevelToMeet, &CboSpeedChoice, &CboSpeedUnit};
  }

  // Every input back to where a plan starts: no level, no start of view, a person of 1.8 m
  // walking at 1.5 m/s before a camera at 1/30 s and 25 fps, 1 px of blur accepted, no offset.
  void reset();

  // The speed choice's preset goes into the speed box and its unit; "Typed" keeps them.
  void applySpeedChoice();
  // The speed or its unit was edited: unless a preset wrote it, the choice is "Typed".
  void speedEdited();

 private:
  bool applyingPreset_ = false;
};

}  // namespace tarvisk
