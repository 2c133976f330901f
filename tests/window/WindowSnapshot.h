/*
 * Flattens the state of the main form into one sorted map of texts, so that two snapshots can be
 * compared with a single == and a difference found by its key. The helper states writes the
 * enabled and visible entries, and captioned adds a caption to them. A control's bare name is the
 * key of its text or caption and a suffix marks the rest, so two controls of one name would
 * overwrite each other.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "FrmMain.h"

namespace tarvisk {

// Everything the window shows or holds, by control name, except tooltips: every box's text and
// selection, every label's and frame's caption, every enabled and visible state, the lists, the
// options, the check box and the four state texts.
inline std::map<std::string, std::string> everythingButTooltips(const FrmMain& form) {
  std::map<std::string, std::string> shown;
  const auto states = [&](const Control& control) {
    shown[control.name() + ".Enabled"] = control.enabled() ? "1" : "0";
    shown[control.name() + ".Visible"] = control.visible() ? "1" : "0";
  };
  const auto captioned = [&](const CaptionedControl& control) {
    shown[control.name()] = control.caption();
    states(control);
  };
  // The text boxes come from the form's own list of entry fields. The controls further down are
  // named by hand, so a new label, frame or list has to be added there or its changes go unseen.
  for (const EntryField& field : form.entryFields()) {
    const TextBox& box = *field.box;
    shown[box.name()] = std::string(box.text().begin(), box.text().end());
    // Start and length share one value: three characters selected from position 2 read "2+3".
    shown[box.name() + ".Sel"] =
        std::to_string(box.selStart()) + "+" + std::to_string(box.selLength());
    states(box);
  }
  for (const LabelArray<7>* row :
       {&form.Lbl_angle_2, &form.Lbl_angle_3, &form.Lbl_angle_4, &form.Lbl_angle_5}) {
    for (const Label& label : *row) captioned(label);
  }
  for (const LabelArray<2>* row : {&form.lbl_f_2, &form.lbl_f_3, &form.lbl_f_4, &form.lbl_f_5,
                                   &form.lbl_L_2, &form.Lbl_L3, &form.lbl_L_4, &form.lbl_L_5}) {
    for (const Label& label : *row) captioned(label);
  }
  for (const Label* label :
       {&form.lblillumination_M1, &form.Lblccd, &form.Lblfmax, &form.Lblfmin, &form.LblPic_a,
        &form.LblPic_b, &form.LblPic_ab, &form.LBL_Focallength, &form.LBLMinillumination,
        &form.LBLSensUp, &form.LBL_ApertureRatio, &form.LBL_minobj}) {
    captioned(*label);
  }
  for (const Frame* frame : {&form.FraCameraSlect, &form.FraCameraType, &form.FraLens,
                             &form.FraAngle, &form.Frame2, &form.Frame1, &form.Fraillumination}) {
    captioned(*frame);
  }
  for (std::size_t i = 0; i < form.OptCameraType.size(); ++i) {
    captioned(form.OptCameraType[i]);
    shown[form.OptCameraType[i].name() + ".Value"] = form.OptCameraType[i].value() ? "1" : "0";
  }
  captioned(form.ChkCameraSelect);
  shown[form.ChkCameraSelect.name() + ".Value"] = form.ChkCameraSelect.ticked() ? "1" : "0";
  for (const ListBox* list : {&form.LstCamera, &form.LstLens}) {
    std::string items;
    // The bar ends each item rather than separating them, so an empty list gives no text while a
    // list of one blank item gives "|".
    for (const std::string& item : list->items()) items += item + "|";
    shown[list->name() + ".Items"] = items;
    shown[list->name() + ".ListIndex"] = std::to_string(list->listIndex());
    states(*list);
  }
  shown["strFMax"] = form.strFMax;
  shown["strFMin"] = form.strFMin;
  shown["strSensorType"] = form.strSensorType;
  shown["strLastEdited"] = form.strLastEdited;
  return shown;
}

}  // namespace tarvisk
