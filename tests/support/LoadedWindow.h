/*
 * Gives a test the main window as it stands after Form_Load, with helpers that choose list items
 * and read boxes and label rows back as plain strings.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "RecordingMessageBox.h"
#include "Roads.h"
#include "Typing.h"
#include "main/FrmMain.h"

namespace tarvisk {

// A person clicks the item with this text.
inline void choose(ListBox& list, std::string_view item) {
  // A failed ASSERT leaves only this function; the calling test goes on.
  ASSERT_TRUE(chooseItem(list, item)) << item << " is not offered in " << list.name();
}

// A freshly loaded window with its message boxes recorded.
struct LoadedWindow : ::testing::Test {
  // Declared before form, whose constructor takes it: members are built in this order and
  // destroyed in reverse.
  RecordingMessageBox messages;
  FrmMain form{messages};

  void SetUp() override { form.Form_Load(); }

  static std::string text(const TextBox& box) {
    return std::string(box.text().begin(), box.text().end());
  }

  template <std::size_t N>
  static std::vector<std::string> values(const LabelArray<N>& row) {
    std::vector<std::string> result;
    // Element 0 is left out: N = 4 gives the captions 1 to 3.
    for (std::size_t i = 1; i < N; ++i) result.push_back(row[i].caption());
    return result;
  }

  void chooseCamera(std::size_t type, std::string_view camera) {
    form.OptCameraType.click(type);
    choose(form.LstCamera, camera);
  }

  void takeTypicalRoad() { ASSERT_TRUE(tarvisk::takeTypicalRoad(form)); }
};

}  // namespace tarvisk
