#pragma once

// The keystrokes and camera selections that both the model and the widget benchmarks measure,
// each with the window state that makes it do the whole of its work.

#include <cstddef>
#include <string_view>

#include "Roads.h"
#include "Typing.h"
#include "main/FrmMain.h"

namespace tarvisk::bench {

// One measured key: typed into `box` over `before`, it leaves `after`; a backspace goes back.
struct KeystrokeCase {
  TextBox FrmMain::*box;
  void (*prepare)(FrmMain& form);
  char key;
  std::u16string_view before;
  std::u16string_view after;
};

// f set, so every digit of L recalculates all four rows.
inline void prepareAngle(FrmMain& form) {
  enter(form.Txt_ang_f, "8");
  enter(form.Txt_ang_L, "1");
}

// L set and W typed last, so every digit of W also writes H at 4:3.
inline void prepareFocalLength(FrmMain& form) {
  enter(form.TxtWandL_L, "10");
  enter(form.TxtWandL_W, "2");
}

// A camera's focal range in force, so every key of f is checked against it.
inline void prepareDistance(FrmMain& form) {
  chooseCamera(form, 1, "KT-D610");
  enter(form.Txt_L_W, "2");
  enter(form.Txt_L_f, "4.");
}

// Both F-numbers set, so every digit of the illumination converts it.
inline void prepareIllumination(FrmMain& form) {
  enter(form.Txt_F0, "1.4");
  enter(form.Txt_F1, "2");
  enter(form.Txtillumination_M0, "1");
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
  enter(form.Txt_ang_L, "10");
  enter(form.Txt_L_W, "2");
}

}  // namespace tarvisk::bench
