#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "main/FrmMain.h"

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
  for (const EntryField& field : form.entryFields()) {
    const TextBox& box = *field.box;
    shown[box.name()] = std::string(box.text().begin(), box.text().end());
    shown[box.name() + ".Sel"] =
        std::to_string(box.selStart()) + "+" + std::to_string(box.selLength());
    states(box);
  }
  for (const Label* label : form.labels()) captioned(*label);
  for (const Frame* frame : form.frames()) captioned(*frame);
  for (std::size_t i = 0; i < form.OptCameraType.size(); ++i) {
    captioned(form.OptCameraType[i]);
    shown[form.OptCameraType[i].name() + ".Value"] = form.OptCameraType[i].value() ? "1" : "0";
  }
  captioned(form.ChkCameraSelect);
  shown[form.ChkCameraSelect.name() + ".Value"] = form.ChkCameraSelect.ticked() ? "1" : "0";
  for (const ListBox* list : form.lists()) {
    std::string items;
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
