#pragma once

// The one window of Tarvisk, as a model free of any toolkit.
//
// How the pieces meet: a person's action reaches a control (TextBox::typeKey, ListBox::selectItem,
// OptionGroup::click, CheckBox::click), which raises its event; the window's handlers below answer
// it and call the calculators, the sensor-row rules and the catalogue directly. Writes nest: the
// selection handlers and the 4:3 coupling write input boxes, and each write of a different text
// runs that box's change handler, and so its calculator, before the writer goes on; selecting the
// fixed lens from the camera handler runs the whole lens handler nested inside it. The order of the
// steps in every handler is therefore behaviour: a calculator sees the state texts as the steps
// before it left them. When the outermost handler of an action returns, the window raises
// Settled: the planning tips read the window there and write tooltips only, and the mounting
// planner follows the selection there.
//
// Where the pieces are: the members, the load and the specification panel in FrmMain.cpp, which
// also wires every control's event to its handler (wireEvents), each through `settling`, which
// counts the handlers running and raises Settled when the count is back at 0. The handlers live
// in the parts named for them: FrmMain.Selection.cpp (camera type, camera, lens, the check box),
// FrmMain.InputBoxes.cpp (the eleven boxes' focus, key and change events),
// FrmMain.Calculations.cpp (the four calculators) and FrmMain.SensorRows.cpp (which result rows
// are enabled and zeroed).
//
// How a change reaches the screen: each control keeps one observer (Control::setObserver) and
// calls it with the Aspect that changed, at once and nested inside the handler. The widget binding
// sets those observers: boxes, lists, options, the check box and frames change their widget at
// once; labels go through LabelMirror, which notes the change and redraws each label once, when
// the action has run to its end. Nothing flows back: a widget forwards only what a person does.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "controls/Buttons.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Listeners.h"
#include "controls/MessageBox.h"
#include "controls/TextBox.h"
#include "main/Selection.h"
#include "planner/WindowChoice.h"

namespace tarvisk {

class FrmMain;

// What a box's key-press handler does after the filter.
enum class KeyFollowUp {
  Nothing,
  NameLastEdited,   // a width or height box: strLastEdited takes the box's name
  CheckFocalRange,  // the f box of the distance calculator
};

// One input box with its two length limits and the calculator its changes run.
struct EntryField {
  TextBox* box;
  std::int16_t keyLimit;
  std::int16_t trimLimit;
  KeyFollowUp followUp;
  void (FrmMain::*calculate)();
};

// The window feeds the mounting planner what it follows (WindowChoice).
class FrmMain : public WindowChoice {
 public:
  explicit FrmMain(MessageBox& messages);
  FrmMain(const FrmMain&) = delete;
  FrmMain& operator=(const FrmMain&) = delete;

  // Input boxes.
  TextBox Txt_ang_f{"Txt_ang_f"};
  TextBox Txt_ang_L{"Txt_ang_L"};
  TextBox TxtWandL_W{"TxtWandL_W"};
  TextBox TxtWandL_H{"TxtWandL_H"};
  TextBox TxtWandL_L{"TxtWandL_L"};
  TextBox Txt_L_f{"Txt_L_f"};
  TextBox Txt_L_W{"Txt_L_W"};
  TextBox Txt_L_H{"Txt_L_H"};
  TextBox Txtillumination_M0{"Txtillumination_M0"};
  TextBox Txt_F0{"Txt_F0"};
  TextBox Txt_F1{"Txt_F1"};

  Label lblillumination_M1{"lblillumination_M1", ""};

  // Result rows: index 0 is the row caption, the others the values.
  LabelArray<7> Lbl_angle_2 = angleRow("Lbl_angle_2", "1/2type");
  LabelArray<7> Lbl_angle_3 = angleRow("Lbl_angle_3", "1/3type");
  LabelArray<7> Lbl_angle_4 = angleRow("Lbl_angle_4", "1/4type");
  LabelArray<7> Lbl_angle_5 = angleRow("Lbl_angle_5", "1/5type");
  LabelArray<2> lbl_f_2 = resultRow("lbl_f_2", "1/2type");
  LabelArray<2> lbl_f_3 = resultRow("lbl_f_3", "1/3type");
  LabelArray<2> lbl_f_4 = resultRow("lbl_f_4", "1/4type");
  LabelArray<2> lbl_f_5 = resultRow("lbl_f_5", "1/5type");
  LabelArray<2> lbl_L_2 = resultRow("lbl_L_2", "1/2type");
  LabelArray<2> Lbl_L3 = resultRow("Lbl_L3", "1/3type");
  LabelArray<2> lbl_L_4 = resultRow("lbl_L_4", "1/4type");
  LabelArray<2> lbl_L_5 = resultRow("lbl_L_5", "1/5type");

  // Selection controls.
  OptionGroup<3> OptCameraType{{
      OptionButton("OptCameraType(0)", "Fixed Camera(BOX)"),
      OptionButton("OptCameraType(1)", "Fixed Camera(Dome)"),
      OptionButton("OptCameraType(2)", "PTZ Camera"),
  }};
  ListBox LstCamera{"LstCamera"};
  ListBox LstLens{"LstLens"};
  CheckBox ChkCameraSelect{"ChkCameraSelect", "Lens Specification", true};

  // Specification labels; the five without a place on the window stay hidden.
  Label Lblccd{"Lblccd", ""};
  Label Lblfmax{"Lblfmax", ""};
  Label Lblfmin{"Lblfmin", ""};
  Label LblPic_a{"LblPic_a", ""};
  Label LblPic_b{"LblPic_b", ""};
  Label LblPic_ab{"LblPic_ab", ""};
  Label LBL_Focallength{"LBL_Focallength", ""};
  Label LBLMinillumination{"LBLMinillumination", ""};
  Label LBLSensUp{"LBLSensUp", ""};
  Label LBL_ApertureRatio{"LBL_ApertureRatio", ""};
  Label LBL_minobj{"LBL_minobj", ""};

  // Frames.
  Frame FraCameraSlect{"FraCameraSlect", "Camera/Lens Specification"};
  Frame FraCameraType{"FraCameraType", "Camera Type"};
  Frame FraLens{"FraLens", "LensType"};
  Frame FraAngle{"FraAngle", "Calculate [Angle of view] from f and L"};
  Frame Frame2{"Frame2", "Calculate [f] from object size and L"};
  Frame Frame1{"Frame1", "Calculate [L] from f and object size"};
  Frame Fraillumination{"Fraillumination", "Minimum illumination"};

  // Window-state texts: the focal range and sensor type of the current selection, and the width
  // or height box typed into last. All empty until something sets them.
  std::string strFMax;
  std::string strFMin;
  std::string strSensorType;
  std::string strLastEdited;

  // The camera and lens chosen, set in the steps that write the state texts above. Whatever
  // follows the window takes the selection from here; the calculators and the focal-range check
  // keep reading the state texts.
  const Selection& selection() const { return selection_; }
  std::optional<WindowCamera> chosenCamera() const override;
  std::optional<double> windowFocalLength() const override;
  Listeners& settled() override { return Settled; }

  // Raised when a person's action has run to its end: the outermost handler it started, with
  // every write and nested event inside it, has returned. Whatever follows the window as a whole
  // reads it here, never half-way through an action; a follower that goes before the window
  // removes its listener.
  Listeners Settled;

  // The window's load event.
  void Form_Load();

  // Specification panel.
  void ClearSelection();
  void ResetSpecLabels();
  void EnableSpecPanel();

  // Sensor-row rules.
  void EnableSensorRows();
  void DisableOtherSensorRows(std::int16_t SensorType);
  void ZeroOtherSensorRows(std::int16_t SensorType);

  // Calculators.
  void CalcAngleOfView();
  void CalcFocalLength();
  void CalcDistance();
  void CalcIllumination();

  // Selection handlers.
  void OptCameraType_Click(std::int16_t Index);
  void ChkCameraSelect_Click();
  void LstCamera_Click();
  void LstLens_Click();

  // Input-box handlers, shared by the eleven boxes through their entry fields.
  void InputBox_GotFocus(const EntryField& field);
  void InputBox_KeyPress(const EntryField& field, std::int16_t& KeyAscii);
  void InputBox_Change(const EntryField& field);
  void CheckFocalRange(std::int16_t& KeyAscii, TextBox& box);

  const std::array<EntryField, 11>& entryFields() const { return entryFields_; }
  const EntryField& entryField(const TextBox& box) const;

  // The window's controls, each listed here once, in the order the window builds its widgets: a
  // frame before the frames it holds. The widgets, their accessible names, the result sheets and
  // the checks of the window walk these lists, so a new control is added here and nowhere else.
  std::span<Control* const> controls() { return controls_; }
  std::span<const Control* const> controls() const { return {controls_.data(), controls_.size()}; }
  std::span<Label* const> labels() { return labels_; }
  std::span<const Label* const> labels() const { return {labels_.data(), labels_.size()}; }
  std::span<Frame* const> frames() { return frames_; }
  std::span<const Frame* const> frames() const { return {frames_.data(), frames_.size()}; }
  std::span<ListBox* const> lists() { return lists_; }
  std::span<const ListBox* const> lists() const { return {lists_.data(), lists_.size()}; }
  // The Camera/Lens Specification frame and every control it holds.
  std::span<const Control* const> specPanel() const {
    return {specPanel_.data(), specPanel_.size()};
  }

  // The result rows of the four sensor types, in the order of SensorFormats: 1/2 type first.
  std::span<const LabelArray<7>* const> angleRows() const { return rowsOf(angleRows_); }
  std::span<const LabelArray<2>* const> focalRows() const { return rowsOf(focalRows_); }
  std::span<const LabelArray<2>* const> distanceRows() const { return rowsOf(distanceRows_); }

  // The result rows of a sensor type, one of SensorFormats; null for any other.
  LabelArray<7>* angleRowOf(std::int16_t SensorType);
  LabelArray<2>* focalRowOf(std::int16_t SensorType);
  LabelArray<2>* distanceRowOf(std::int16_t SensorType);

 private:
  static LabelArray<7> angleRow(std::string_view family, std::string_view caption);
  static LabelArray<2> resultRow(std::string_view family, std::string_view caption);
  template <std::size_t N>
  static std::span<const LabelArray<N>* const> rowsOf(
      const std::array<LabelArray<N>*, SensorFormats.size()>& rows) {
    return {rows.data(), rows.size()};
  }
  void listControls();
  void wireEvents();
  // `handler` as a control's event: the action settles when the outermost one returns.
  template <typename Handler>
  auto settling(Handler handler);
  void showMessage(std::string_view text, MessageIcon icon);
  // Writes a derived number into a box, cut as the box's own length limit would cut it, so the
  // write raises at most one nested change. Gives the value the box then shows.
  double writeFitted(TextBox& box, double value);
  // Whichever of W and H was typed into last sets the other at 4:3. Writing the other box re-enters
  // the running calculation; the inner run finds the coupled value in place and writes nothing.
  void coupleAtFourToThree(TextBox& wBox, TextBox& hBox, double& w, double& h);
  bool showsRowOf(std::int16_t SensorType) const;
  // The camera handler's two roads and the fixed lens that seven cameras always get.
  void applyBuiltInLens(const CameraSpec& camera);
  void offerLenses(const CameraSpec& camera);
  void fitFixedLens(const CameraSpec& camera);
  // The range of the lens in force, for a camera of a known format.
  void setSelectedRange(std::string_view FMin, std::string_view FMax);

  MessageBox& messages_;
  std::array<EntryField, 11> entryFields_;
  int runningHandlers_ = 0;
  Selection selection_;

  std::array<LabelArray<7>*, SensorFormats.size()> angleRows_{};
  std::array<LabelArray<2>*, SensorFormats.size()> focalRows_{};
  std::array<LabelArray<2>*, SensorFormats.size()> distanceRows_{};
  std::vector<Label*> labels_;
  std::vector<Frame*> frames_;
  std::vector<ListBox*> lists_;
  std::vector<Control*> specPanel_;
  std::vector<Control*> controls_;
};

}  // namespace tarvisk
