#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "FrmMain.h"
#include "RecordingMessageBox.h"

namespace tarvisk {

// A person clicks the item with this text.
inline void choose(ListBox& list, std::string_view item) {
  const auto& items = list.items();
  const auto found = std::find(items.begin(), items.end(), item);
  ASSERT_NE(found, items.end()) << item << " is not offered in " << list.name();
  list.selectItem(static_cast<int>(found - items.begin()));
}

// A person clicks into the box, which selects its text, and types the keys over it.
inline void enter(TextBox& box, std::string_view keys) {
  box.receiveFocus();
  for (char key : keys) box.typeKey(static_cast<std::int16_t>(key));
}

// A freshly loaded window with its message boxes recorded.
struct LoadedWindow : ::testing::Test {
  RecordingMessageBox messages;
  FrmMain form{messages};

  void SetUp() override { form.Form_Load(); }

  static std::string text(const TextBox& box) {
    return std::string(box.text().begin(), box.text().end());
  }

  template <std::size_t N>
  static std::vector<std::string> values(const LabelArray<N>& row) {
    std::vector<std::string> result;
    for (std::size_t i = 1; i < N; ++i) result.push_back(row[i].caption());
    return result;
  }

  void chooseCamera(std::size_t type, std::string_view camera) {
    form.OptCameraType.click(type);
    choose(form.LstCamera, camera);
  }

  // The typical road: the box camera "KT-B610", its lens "KT-VZ31/8S", a distance of 10 m.
  void takeTypicalRoad() {
    chooseCamera(0, "KT-B610");
    choose(form.LstLens, "KT-VZ31/8S");
    enter(form.Txt_ang_L, "10");
  }

  // Types each character of `keys` into the box as a person would, after giving it the focus.
  static void type(TextBox& box, std::string_view keys) {
    for (char key : keys) box.typeKey(static_cast<std::int16_t>(key));
  }
};

}  // namespace tarvisk
