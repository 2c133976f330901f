#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LoadedWindow.h"
#include "controls/EditHistory.h"
#include "controls/TextBox.h"

namespace tarvisk {
namespace {

// A box on its own, counting its change events; its text read as ASCII.
struct UndoBox : ::testing::Test {
  TextBox box{"Box"};
  int changes = 0;

  void SetUp() override {
    box.Change = [this] { ++changes; };
  }

  std::string text() const { return std::string(box.text().begin(), box.text().end()); }

  void type(std::string_view keys) {
    for (char key : keys) box.typeKey(static_cast<std::int16_t>(key));
  }

  // Undoes until nothing is left to take back; the texts it passed through, newest first.
  std::vector<std::string> undoAll() {
    std::vector<std::string> texts;
    while (box.canUndo()) {
      box.undo();
      texts.push_back(text());
    }
    return texts;
  }
};

TEST_F(UndoBox, EveryKindOfEditIsOneStepTakenBackInTurn) {
  type("12");
  box.setSelection(0, 1);
  box.paste(u"99");
  box.setSelection(0, 0);
  box.pressDelete();
  box.receiveEdit(u"x", 1);
  EXPECT_EQ(text(), "x");

  changes = 0;
  EXPECT_EQ(undoAll(), (std::vector<std::string>{"92", "992", "12", "1", ""}));
  // The model sees each undo as an ordinary change.
  EXPECT_EQ(changes, 5);
  box.undo();
  EXPECT_EQ(text(), "");
  EXPECT_EQ(changes, 5);
}

TEST_F(UndoBox, UndoBringsBackTheSelectionTheEditReplaced) {
  type("123");
  box.setSelection(1, 2);
  type("7");
  box.undo();
  EXPECT_EQ(text(), "123");
  EXPECT_EQ(box.selStart(), 1u);
  EXPECT_EQ(box.selLength(), 2u);
}

TEST_F(UndoBox, AnEditThatChangesNothingIsNoStep) {
  type("12");
  box.KeyPress = [](std::int16_t& code) { code = 0; };
  type("3");
  box.setSelection(0, 2);
  box.paste(u"12");
  box.setSelection(0, 0);
  box.typeKey(TextBox::Backspace);
  EXPECT_EQ(undoAll(), (std::vector<std::string>{"1", ""}));
}

// The key-press handler and the change handler both write the box; each write lands inside the
// step of the edit that caused it.
TEST_F(UndoBox, WritesNestedInAnEditBelongToItsStep) {
  box.Change = [this] {
    ++changes;
    if (box.text().size() > 3) box.setText(box.text().substr(0, 3));
  };
  box.KeyPress = [this](std::int16_t& code) {
    if (code == 'r') {
      code = 0;
      box.setText(std::string_view("0"));
    }
  };
  type("5");
  box.paste(u"123456");
  EXPECT_EQ(text(), "512");
  type("r");
  EXPECT_EQ(text(), "0");
  EXPECT_EQ(undoAll(), (std::vector<std::string>{"512", "5", ""}));
}

TEST_F(UndoBox, AProgramWriteOutsideAnEditForgetsTheHistory) {
  type("12");
  box.undo();
  ASSERT_TRUE(box.canRedo());
  box.setText(std::string_view("7"));
  EXPECT_FALSE(box.canUndo());
  EXPECT_FALSE(box.canRedo());
  box.undo();
  box.redo();
  EXPECT_EQ(text(), "7");

  // Writing the text the box already holds is no write.
  type("8");
  box.setText(std::string_view("78"));
  box.undo();
  EXPECT_EQ(text(), "7");
}

TEST_F(UndoBox, RedoBringsBackWhatUndoTookUntilTheNextEdit) {
  type("123");
  box.undo();
  box.undo();
  box.redo();
  EXPECT_EQ(text(), "12");
  box.redo();
  EXPECT_EQ(text(), "123");
  EXPECT_FALSE(box.canRedo());

  box.undo();
  type("9");
  EXPECT_FALSE(box.canRedo());
  box.redo();
  EXPECT_EQ(text(), "129");
}

TEST_F(UndoBox, KeepsOnlyTheNewestHundredSteps) {
  const std::size_t keys = EditHistory::MaxSteps + 50;
  type(std::string(keys, '1'));
  EXPECT_EQ(undoAll().size(), EditHistory::MaxSteps);
  EXPECT_EQ(text(), std::string(keys - EditHistory::MaxSteps, '1'));

  std::size_t redone = 0;
  for (; box.canRedo(); ++redone) box.redo();
  EXPECT_EQ(redone, EditHistory::MaxSteps);
  EXPECT_EQ(text(), std::string(keys, '1'));
}

TEST_F(UndoBox, APasteBringsInAtMostItsLimit) {
  type("ab");
  box.setSelection(1, 0);
  box.setPasteLimit(3);
  box.paste(u"123456");
  EXPECT_EQ(text(), "a123b");
  EXPECT_EQ(box.selStart(), 4u);
}

// Undo in the window's boxes, with the trim, the focal-range check and the 4:3 coupling writing
// the boxes.
using WindowUndo = LoadedWindow;

TEST_F(WindowUndo, UndoAfterACutPasteGivesBackTheTextFromBeforeIt) {
  enter(form.Txt_ang_L, "10");
  form.Txt_ang_f.receiveFocus();
  form.Txt_ang_f.paste(u"123456");
  ASSERT_EQ(text(form.Txt_ang_f), "1234");
  ASSERT_NE(form.Lbl_angle_2[4].caption(), "0");

  form.Txt_ang_f.undo();
  EXPECT_EQ(text(form.Txt_ang_f), "");
  // The calculator ran on the restored text: without a focal length every cell reads 0.
  EXPECT_EQ(values(form.Lbl_angle_2), (std::vector<std::string>(6, "0")));
  form.Txt_ang_f.undo();
  EXPECT_EQ(text(form.Txt_ang_f), "");
  form.Txt_ang_f.redo();
  EXPECT_EQ(text(form.Txt_ang_f), "1234");
}

TEST_F(WindowUndo, TheFocalLengthPutBackAfterARefusedKeyIsPartOfThatKey) {
  form.strFMin = "4";
  form.strFMax = "8";
  enter(form.Txt_L_f, "5");
  type(form.Txt_L_f, "0");
  ASSERT_EQ(text(form.Txt_L_f), "4");
  ASSERT_EQ(messages.shown.size(), 1u);

  form.Txt_L_f.undo();
  EXPECT_EQ(text(form.Txt_L_f), "5");
}

TEST_F(WindowUndo, TheCoupledBoxForgetsItsStepsAndFollowsTheUndoneOne) {
  enter(form.TxtWandL_H, "3");
  ASSERT_EQ(text(form.TxtWandL_W), "4");
  enter(form.TxtWandL_W, "8");
  ASSERT_EQ(text(form.TxtWandL_H), "6");

  // Undoing the 3 typed into H would only be written over by the coupling again.
  EXPECT_FALSE(form.TxtWandL_H.canUndo());

  form.TxtWandL_W.undo();
  EXPECT_EQ(text(form.TxtWandL_W), "4");
  EXPECT_EQ(text(form.TxtWandL_H), "3");
  // The 4 was the coupling's write: nothing is left to take back.
  form.TxtWandL_W.undo();
  EXPECT_EQ(text(form.TxtWandL_W), "4");
}

TEST_F(WindowUndo, ACameraSelectionForgetsTheFocalLengthsTyped) {
  enter(form.Txt_ang_f, "56");
  chooseCamera(1, "KT-D610");
  const std::string selected = text(form.Txt_ang_f);
  ASSERT_NE(selected, "56");
  form.Txt_ang_f.undo();
  EXPECT_EQ(text(form.Txt_ang_f), selected);
}

}  // namespace
}  // namespace tarvisk
