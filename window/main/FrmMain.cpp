/*
 * Builds the window model: ties each input box to its limits and calculator, lists the controls
 * for those who walk them, and joins every event to its handler. Each handler is wrapped by
 * settling, which counts nested runs so that Settled is raised once the outermost one is done. The
 * result rows are kept as pointers in the order of SensorFormats, and the row lookups depend on
 * that order.
 */
#include "main/FrmMain.h"

#include <optional>
#include <utility>

#include "Catalogue.h"
#include "main/SpecHeadings.h"

namespace tarvisk {

// Each entry gives the box, its key limit, its trim limit, the step after a key and the calculator
// run on a change.
FrmMain::FrmMain(MessageBox& messages)
    : messages_(messages),
      entryFields_{{
          {&Txt_ang_f, 4, 5, KeyFollowUp::Nothing, &FrmMain::CalcAngleOfView},
          {&Txt_ang_L, 4, 5, KeyFollowUp::Nothing, &FrmMain::CalcAngleOfView},
          {&TxtWandL_W, 4, 5, KeyFollowUp::NameLastEdited, &FrmMain::CalcFocalLength},
          {&TxtWandL_H, 4, 5, KeyFollowUp::NameLastEdited, &FrmMain::CalcFocalLength},
          {&TxtWandL_L, 4, 5, KeyFollowUp::Nothing, &FrmMain::CalcFocalLength},
          {&Txt_L_f, 4, 5, KeyFollowUp::CheckFocalRange, &FrmMain::CalcDistance},
          {&Txt_L_W, 4, 5, KeyFollowUp::NameLastEdited, &FrmMain::CalcDistance},
          // The H box of the distance calculator keeps five characters, one more than its siblings.
          {&Txt_L_H, 4, 6, KeyFollowUp::NameLastEdited, &FrmMain::CalcDistance},
          {&Txtillumination_M0, 6, 7, KeyFollowUp::Nothing, &FrmMain::CalcIllumination},
          {&Txt_F0, 4, 5, KeyFollowUp::Nothing, &FrmMain::CalcIllumination},
          {&Txt_F1, 4, 5, KeyFollowUp::Nothing, &FrmMain::CalcIllumination},
      }} {
  // These labels are hidden but still live: the selection handlers go on writing their captions.
  for (Label* hidden : {&Lblfmax, &Lblfmin, &LblPic_a, &LblPic_b, &LblPic_ab})
    hidden->setVisible(false);
  // The trim cuts whatever a paste brings beyond the first units, so a paste keeps only those:
  // the box ends as with the whole text, and a huge clipboard costs no more than a short one.
  for (const EntryField& field : entryFields_)
    field.box->setPasteLimit(static_cast<std::size_t>(field.trimLimit) + 1);
  listControls();
  wireEvents();
}

void FrmMain::listControls() {
  // The order must be that of SensorFormats, because rowOf uses the place of a format there as the
  // index here. Two rows swapped would send one type's results to the other's labels.
  angleRows_ = {&Lbl_angle_2, &Lbl_angle_3, &Lbl_angle_4, &Lbl_angle_5};
  focalRows_ = {&lbl_f_2, &lbl_f_3, &lbl_f_4, &lbl_f_5};
  distanceRows_ = {&lbl_L_2, &Lbl_L3, &lbl_L_4, &lbl_L_5};
  const std::array<Label*, 11> specLabels{
      &Lblccd,    &Lblfmax,           &Lblfmin,         &LblPic_a,
      &LblPic_b,  &LblPic_ab,         &LBL_Focallength, &LBLMinillumination,
      &LBLSensUp, &LBL_ApertureRatio, &LBL_minobj};

  // labels_ must be complete before controls_ is put together below, which copies its pointers.
  labels_.push_back(&lblillumination_M1);
  const auto addRow = [this](auto& row) {
    for (Label& label : row) labels_.push_back(&label);
  };
  for (LabelArray<7>* row : angleRows_) addRow(*row);
  for (LabelArray<2>* row : focalRows_) addRow(*row);
  for (LabelArray<2>* row : distanceRows_) addRow(*row);
  labels_.insert(labels_.end(), specLabels.begin(), specLabels.end());

  frames_ = {&Fraillumination, &Frame2,        &FraAngle, &Frame1,
             &FraCameraSlect,  &FraCameraType, &FraLens};
  lists_ = {&LstCamera, &LstLens};

  // The option buttons are separate controls, so they are listed one by one beside the frames that
  // hold them.
  specPanel_ = {&FraCameraSlect, &FraCameraType, &FraLens, &LstCamera, &LstLens};
  for (std::size_t i = 0; i < OptCameraType.size(); ++i) specPanel_.push_back(&OptCameraType[i]);
  specPanel_.insert(specPanel_.end(), specLabels.begin(), specLabels.end());

  for (const EntryField& field : entryFields_) controls_.push_back(field.box);
  controls_.insert(controls_.end(), labels_.begin(), labels_.end());
  controls_.insert(controls_.end(), frames_.begin(), frames_.end());
  for (std::size_t i = 0; i < OptCameraType.size(); ++i) controls_.push_back(&OptCameraType[i]);
  controls_.insert(controls_.end(), lists_.begin(), lists_.end());
  controls_.push_back(&ChkCameraSelect);
}

LabelArray<7> FrmMain::angleRow(std::string_view family, std::string_view caption) {
  return makeLabelArray<7>(family, {caption, "0", "0", "0", "0", "0", "0"});
}

LabelArray<2> FrmMain::resultRow(std::string_view family, std::string_view caption) {
  return makeLabelArray<2>(family, {caption, "0"});
}

// The return type is deduced, so this definition has to stand above wireEvents, which uses it.
template <typename Handler>
auto FrmMain::settling(Handler handler) {
  return [this, handler](auto&&... args) {
    // A camera click raises the count to 1 and a box it writes to 2. The box's return brings it
    // back to 1 and stays silent; the click's return brings it to 0 and notifies.
    ++runningHandlers_;
    handler(std::forward<decltype(args)>(args)...);
    if (--runningHandlers_ != 0) return;
    // The count is already 0 here, so a listener that wrote a different text into an input box
    // would raise Settled again from inside itself.
    Settled.notify();
  };
}

void FrmMain::wireEvents() {
  for (const EntryField& field : entryFields_) {
    // The handlers keep a reference to the entry and to the window. Both hold because entryFields_
    // is a fixed array and the window cannot be copied.
    field.box->GotFocus = settling([this, &field] { InputBox_GotFocus(field); });
    // The key code passes through by reference, so a handler that sets it to 0 cancels the key for
    // the box.
    field.box->KeyPress =
        settling([this, &field](std::int16_t& KeyAscii) { InputBox_KeyPress(field, KeyAscii); });
    field.box->Change = settling([this, &field] { InputBox_Change(field); });
  }
  OptCameraType.Click = settling([this](std::int16_t Index) { OptCameraType_Click(Index); });
  ChkCameraSelect.Click = settling([this] { ChkCameraSelect_Click(); });
  LstCamera.Click = settling([this] { LstCamera_Click(); });
  LstLens.Click = settling([this] { LstLens_Click(); });
}

const EntryField& FrmMain::entryField(const TextBox& box) const {
  for (const EntryField& field : entryFields_) {
    if (field.box == &box) return field;
  }
  // A box that is not among the eleven gets the entry of the first, Txt_ang_f, not an error.
  return entryFields_.front();
}

void FrmMain::showMessage(std::string_view text, MessageIcon icon) {
  messages_.show(ApplicationTitle, text, icon);
}

// Both tables are loaded before a camera type can be clicked, since that handler fills the camera
// list from them.
void FrmMain::Form_Load() {
  ClearSelection();
  LoadCameraTable();
  LoadLensTable();
  ChkCameraSelect.setTicked(true);
}

// Leaves the state texts and the input boxes alone; ChkCameraSelect_Click empties the texts
// itself.
void FrmMain::ClearSelection() {
  ResetSpecLabels();
  for (std::size_t i = 0; i < OptCameraType.size(); ++i) OptCameraType[i].unselect();
  LstCamera.clear();
  LstLens.clear();
  selection_ = {};
}

// Each caption goes back to its bare heading, the same text the selection handlers put before a
// value.
void FrmMain::ResetSpecLabels() {
  Lblccd.setCaption(HeadingSensorType);
  Lblfmax.setCaption(HeadingFMax);
  Lblfmin.setCaption(HeadingFMin);
  LblPic_a.setCaption(HeadingPixelsA);
  LblPic_b.setCaption(HeadingPixelsB);
  LblPic_ab.setCaption(HeadingPixelsAB);
  LBL_Focallength.setCaption(HeadingFocalLength);
  LBLMinillumination.setCaption(HeadingMinIllumination);
  LBLSensUp.setCaption(HeadingSensUp);
  LBL_ApertureRatio.setCaption(HeadingApertureRatio);
  LBL_minobj.setCaption(HeadingMinObjDistance);
}

void FrmMain::EnableSpecPanel() {
  for (Control* control : specPanel_) control->setEnabled(true);
  ResetSpecLabels();
}

namespace {

template <typename Row>
Row* rowOf(const std::array<Row*, SensorFormats.size()>& rows, std::int16_t SensorType) {
  const std::optional<std::size_t> row = sensorRowOf(SensorType);
  // An unknown sensor type gives null, so a caller must test the result unless its type comes from
  // SensorFormats.
  return row ? rows[*row] : nullptr;
}

}  // namespace

LabelArray<7>* FrmMain::angleRowOf(std::int16_t SensorType) {
  return rowOf(angleRows_, SensorType);
}

LabelArray<2>* FrmMain::focalRowOf(std::int16_t SensorType) {
  return rowOf(focalRows_, SensorType);
}

LabelArray<2>* FrmMain::distanceRowOf(std::int16_t SensorType) {
  return rowOf(distanceRows_, SensorType);
}

}  // namespace tarvisk
