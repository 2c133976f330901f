#pragma once

// The keystrokes and camera selections that both the model and the widget benchmarks measure,
// each with the window state that makes it do the whole of its work.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FrmMain.h"

namespace tarvisk::bench {

// One measured key: typed into `box` over `before`, it leaves `after`; a backspace goes back.
struct KeystrokeCase {
  TextBox FrmMain::*box;
  void (*prepare)(FrmMain& form);
  char key;
  std::u16string_view before;
  std::u16string_view after;
};

inline void typeInto(TextBox& box, std::string_view keys) {
  box.receiveFocus();
  for (const char key : keys) box.typeKey(static_cast<std::int16_t>(key));
}

inline std::optional<int> itemIndex(const ListBox& list, std::string_view item) {
  const auto found = std::find(list.items().begin(), list.items().end(), item);
  if (found == list.items().end()) return std::nullopt;
  return static_cast<int>(found - list.items().begin());
}

// Selects `model` from the list of camera type `cameraType` as a person would.
inline bool selectCamera(FrmMain& form, std::size_t cameraType, std::string_view model) {
  form.OptCameraType.click(cameraType);
  const std::optional<int> index = itemIndex(form.LstCamera, model);
  if (!index) return false;
  form.LstCamera.selectItem(*index);
  return true;
}

// f set, so every digit of L recalculates all four rows.
inline void prepareAngle(FrmMain& form) {
  typeInto(form.Txt_ang_f, "8");
  typeInto(form.Txt_ang_L, "1");
}

// L set and W typed last, so every digit of W also writes H at 4:3.
inline void prepareFocalLength(FrmMain& form) {
  typeInto(form.TxtWandL_L, "10");
  typeInto(form.TxtWandL_W, "2");
}

// A camera's focal range in force, so every key of f is checked against it.
inline void prepareDistance(FrmMain& form) {
  selectCamera(form, 1, "KT-D610");
  typeInto(form.Txt_L_W, "2");
  typeInto(form.Txt_L_f, "4.");
}

// Both F-numbers set, so every digit of the illumination converts it.
inline void prepareIllumination(FrmMain& form) {
  typeInto(form.Txt_F0, "1.4");
  typeInto(form.Txt_F1, "2");
  typeInto(form.Txtillumination_M0, "1");
}

inline constexpr KeystrokeCase AngleKey{&FrmMain::Txt_ang_L, prepareAngle, '5', u"1", u"15"};
inline constexpr KeystrokeCase FocalLengthKey{&FrmMain::TxtWandL_W, prepareFocalLength, '5', u"2",
                                              u"25"};
inline constexpr KeystrokeCase DistanceKey{&FrmMain::Txt_L_f, prepareDistance, '5', u"4.", u"4.5"};
inline constexpr KeystrokeCase IlluminationKey{&FrmMain::Txtillumination_M0, prepareIllumination,
                                               '5', u"1", u"15"};

// Two cameras of one type, selected in turn so that every selection changes what is shown. After
// selecting `model` the lens list stands at `lensListIndex`.
struct CameraCase {
  std::size_t cameraType;
  std::string_view model;
  std::string_view other;
  int lensListIndex;
};

// Built-in lenses of two sensor types, near enough on the list to be in sight together: no lens is
// offered.
inline constexpr CameraCase BuiltInLensCamera{1, "KT-D610", "VM-D11", ListBox::NoItem};
// The fixed lens is selected inside the camera handler, which runs the whole lens handler nested:
// the longest path of any single action. The other camera has a fixed lens too, first of another
// sensor type, so that the result rows switch as well, then of the same one.
inline constexpr CameraCase FixedLensCamera{0, "KT-N510", "KT-N900 partial scan", 0};
inline constexpr CameraCase FixedLensSameSensorCamera{0, "KT-N510", "KT-N410", 0};

// Inputs in the calculators that the selection's writes of f recalculate.
inline void prepareCameraSelection(FrmMain& form) {
  typeInto(form.Txt_ang_L, "10");
  typeInto(form.Txt_L_W, "2");
}

// The camera and lens of the typical road, for the planner to follow.
inline bool prepareTypicalCamera(FrmMain& form) {
  if (!selectCamera(form, 0, "KT-B610")) return false;
  const std::optional<int> lens = itemIndex(form.LstLens, "KT-VZ31/8S");
  if (!lens) return false;
  form.LstLens.selectItem(*lens);
  return true;
}

}  // namespace tarvisk::bench
