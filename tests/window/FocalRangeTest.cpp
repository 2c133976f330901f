/*
 * Types keys into the distance calculator's focal length box and checks when a focal range lets
 * them stand and when it shows a message and puts the minimum back. A table of rows writes the
 * range straight into the form, while most of the single tests get it by choosing a camera or lens
 * from the lists. Both read the messages that the loaded window's fixture records. A digit is
 * judged as if appended to the whole text, even when that text is selected, and a backspace is
 * judged on the text before it deletes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ExpectedMessages.h"
#include "LoadedWindow.h"
#include "Typing.h"

namespace tarvisk {
namespace {

// Gives the position of the first equal entry, or ListBox::NoItem when there is none, so a caller
// must test the result before selecting by it.
int indexOf(const ListBox& list, std::string_view item) {
  const auto found = std::find(list.items().begin(), list.items().end(), item);
  return found == list.items().end() ? ListBox::NoItem
                                     : static_cast<int>(found - list.items().begin());
}

struct RangeScenario {
  const char* name;
  std::string fMin;
  std::string fMax;
  // Rows are written flat: brace elision lets the values after fMax fill this member's own fields
  // in order, so a field added in front of it shifts the values of the rows.
  TypedKeys typed;
};

// A failing row names itself instead of dumping its bytes.
void PrintTo(const RangeScenario& row, std::ostream* out) {
  *out << row.name;
}

class FocalRangeKeys : public LoadedWindow, public ::testing::WithParamInterface<RangeScenario> {};

// Runs one row against a freshly loaded window. With 2.8 selected and a range of 2.8 to 10.0, the
// keys 50 go as follows: 5 counts as 2.85 and passes, so the box holds 5; then 0 counts as 50,
// which shows AboveMax and brings 2.8 back.
TEST_P(FocalRangeKeys, TypedIntoDistanceFocalLength) {
  const RangeScenario& row = GetParam();
  form.strFMin = row.fMin;
  form.strFMax = row.fMax;
  expectTyped(form.Txt_L_f, row.typed, messages);
  // A reset rewrites the box and must leave the range alone, or the next key would be judged
  // against other ends.
  EXPECT_EQ(form.strFMin, row.fMin);
  EXPECT_EQ(form.strFMax, row.fMax);
}

// clang-format off
const std::vector<RangeScenario> RangeScenarios{
    // The range of "KT-D260", 2.8 to 10.0.
    {"EmptyBoxOneBelowMinimum", "2.8", "10.0", "", Caret{0, 0}, u"1", "2.8", 0, {BelowMin}},
    // Tested as 2.85.
    {"SelectedMinimumThenFiveWithinRange", "2.8", "10.0", "2.8", AsFocusLeftIt, u"5", "5", '5',
     {}},
    // 5 tested as 2.85, then 0 as 50.
    {"SelectedMinimumFiveThenZeroAboveMaximum", "2.8", "10.0", "2.8", AsFocusLeftIt, u"50", "2.8",
     0, {AboveMax}},
    // Tested as 2.81, so 1 stands below the minimum.
    {"SelectedMinimumThenOneTestedAsAppended", "2.8", "10.0", "2.8", AsFocusLeftIt, u"1", "1", '1',
     {}},
    {"PointAfterThreePasses", "2.8", "10.0", "3", Caret{1, 0}, u".", "3.", '.', {}},
    {"CandidateTenPasses", "2.8", "10.0", "1", Caret{1, 0}, u"0", "10", '0', {}},
    {"CandidateAtMinimumPasses", "2.8", "10.0", "2.", Caret{2, 0}, u"8", "2.8", '8', {}},
    {"JustAboveMaximum", "2.8", "10.0", "10.", Caret{3, 0}, u"1", "2.8", 0, {AboveMax}},
    // Tested as 30, although 03 would result.
    {"DigitInFrontTestedAsAppended", "2.8", "10.0", "3", Caret{0, 0}, u"0", "2.8", 0, {AboveMax}},
    {"BackspaceOnOneBelowMinimum", "2.8", "10.0", "1", Caret{1, 0}, u"\b", "2.8", 0, {BelowMin}},
    {"BackspaceWithinRangePasses", "2.8", "10.0", "5", Caret{1, 0}, u"\b", "", 8, {}},
    {"LetterOnThreeSilent", "2.8", "10.0", "3", Caret{1, 0}, u"x", "3", 0, {}},
    {"LetterOnOneCheckedAsOne", "2.8", "10.0", "1", Caret{1, 0}, u"x", "2.8", 0, {BelowMin}},
    // The filter turns the point into a backspace; the check sees 2.8.
    {"SelectedMinimumPointDeletes", "2.8", "10.0", "2.8", AsFocusLeftIt, u".", "", 8, {}},
    {"SelectedTextAboveMaximumLetterRefused", "2.8", "10.0", "50", AsFocusLeftIt, u"x", "2.8", 0,
     {AboveMax}},
    // 1501 for the filter, 150 for the check.
    {"ValueLimitThenRangeMessage", "2.8", "10.0", "150", Caret{3, 0}, u"1", "2.8", 0,
     {ValueLimit, AboveMax}},

    // A lens of one focal length, "KT-FX90".
    {"SameEndsSelectedThenFiveAboveMaximum", "9.0", "9.0", "9.0", AsFocusLeftIt, u"5", "9.0", 0,
     {AboveMax}},
    {"SameEndsSelectedThenZeroPasses", "9.0", "9.0", "9.0", AsFocusLeftIt, u"0", "0", '0', {}},
    {"SameEndsTypedFromEmpty", "9.0", "9.0", "", Caret{0, 0}, u"9.0", "9.0", '0', {}},
    {"SameEndsEightBelowMinimum", "9.0", "9.0", "", Caret{0, 0}, u"8", "9.0", 0, {BelowMin}},

    // A built-in lens of one focal length, "KT-D110": "-" stands for the shortest focal length.
    {"DashMaxSelectedThenZeroPasses", "2.5", "-", "2.5", AsFocusLeftIt, u"0", "0", '0', {}},
    {"DashMaxSelectedThenFiveAboveMaximum", "2.5", "-", "2.5", AsFocusLeftIt, u"5", "2.5", 0,
     {AboveMax}},
    {"DashMaxBackspaceAtFocalLengthPasses", "2.5", "-", "2.5", Caret{3, 0}, u"\b", "2.", 8, {}},
    {"DashMaxThreeAboveMaximum", "2.5", "-", "", Caret{0, 0}, u"3", "2.5", 0, {AboveMax}},
    {"DashMaxOneBelowMinimum", "2.5", "-", "", Caret{0, 0}, u"1", "2.5", 0, {BelowMin}},

    // No range: only the limits of the filter apply.
    {"NoRangeUpToValueLimit", "", "", "", Caret{0, 0}, u"1500", "1500", '0', {}},
    {"NoRangeBackspaceFree", "", "", "1", Caret{1, 0}, u"\b", "", 8, {}},
    {"OnlyMinimumSetNoCheck", "2.8", "", "", Caret{0, 0}, u"1", "1", '1', {}},
    {"OnlyMaximumSetNoCheck", "", "10.0", "", Caret{0, 0}, u"50", "50", '0', {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Scenarios, FocalRangeKeys, ::testing::ValuesIn(RangeScenarios),
                         [](const auto& row) { return std::string(row.param.name); });

struct FocalRange : LoadedWindow {
  // Puts the range in force without choosing a camera, so nothing else in the form changes with
  // it.
  void setRangeOfKtD260() {
    form.strFMin = "2.8";
    form.strFMax = "10.0";
  }

  // The index is looked up after the click, so it is a position in the list as that camera type
  // leaves it. A failed ASSERT leaves this helper but not the calling test, which goes on and
  // checks the form itself.
  void selectCamera(std::size_t cameraType, std::string_view model) {
    form.OptCameraType.click(cameraType);
    const int index = indexOf(form.LstCamera, model);
    ASSERT_NE(index, ListBox::NoItem) << model;
    form.LstCamera.selectItem(index);
  }

  // Searches the lens list as it stands, so a test chooses its camera first.
  void selectLens(std::string_view model) {
    const int index = indexOf(form.LstLens, model);
    ASSERT_NE(index, ListBox::NoItem) << model;
    form.LstLens.selectItem(index);
  }
};

TEST_F(FocalRange, SelectingKtD260PutsItsRangeInForce) {
  selectCamera(1, "KT-D260");
  EXPECT_EQ(form.strFMin, "2.8");
  EXPECT_EQ(form.strFMax, "10.0");
  EXPECT_EQ(text(form.Txt_L_f), "2.8");

  // enter replaces the text the box holds, while type goes on from the caret. The 0 therefore
  // joins the 5 to make 50, above 10.0.
  enter(form.Txt_L_f, u"5");
  EXPECT_EQ(text(form.Txt_L_f), "5");
  type(form.Txt_L_f, u"0");
  EXPECT_EQ(text(form.Txt_L_f), "2.8");
  EXPECT_EQ(describe(messages.shown), describe({AboveMax}));
}

TEST_F(FocalRange, ChangingCameraTypeKeepsTheRangeUntickingEndsIt) {
  selectCamera(1, "KT-D260");
  // Shows the other camera type without choosing a camera from it, so the range of 2.8 to 10.0 is
  // still the one that refuses 50.
  form.OptCameraType.click(0);
  enter(form.Txt_L_f, u"50");
  EXPECT_EQ(text(form.Txt_L_f), "2.8");
  EXPECT_EQ(describe(messages.shown), describe({AboveMax}));

  // Clears the earlier AboveMax, so that the empty list at the end speaks for the unticked state
  // alone.
  messages.shown.clear();
  form.ChkCameraSelect.click();
  ASSERT_FALSE(form.ChkCameraSelect.ticked());
  enter(form.Txt_L_f, u"50");
  EXPECT_EQ(text(form.Txt_L_f), "50");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FocalRange, LensOfOneFocalLengthHoldsTheBoxToIt) {
  selectCamera(0, "KT-B610");
  selectLens("KT-FX90");
  EXPECT_EQ(form.strFMin, "9.0");
  EXPECT_EQ(form.strFMax, "9.0");

  // The 5 is tested as 9.05, above the one length of 9.0. The 0 entered afterwards is tested as
  // 9.00, which equals it, and so the box is left holding a bare 0.
  enter(form.Txt_L_f, u"5");
  EXPECT_EQ(text(form.Txt_L_f), "9.0");
  EXPECT_EQ(describe(messages.shown), describe({AboveMax}));
  messages.shown.clear();
  enter(form.Txt_L_f, u"0");
  EXPECT_EQ(text(form.Txt_L_f), "0");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FocalRange, BuiltInLensWithoutLongestFocalLengthAcceptsItsOneLength) {
  selectCamera(1, "KT-D110");
  // The rest of the test rests on these two ends: with "-" as maximum, 2.5 serves as both, and
  // neither 2.4 nor 2.6 would fit.
  ASSERT_EQ(form.strFMax, "-");
  ASSERT_EQ(form.strFMin, "2.5");

  // Backspace and retyping the focal length pass; only a different length is answered.
  form.Txt_L_f.receiveFocus();
  // Drops any selection and sets the caret behind the last character, so that a backspace removes
  // just the 5 and leaves "2.".
  form.Txt_L_f.setSelection(3, 0);
  type(form.Txt_L_f, u"\b5");
  EXPECT_EQ(text(form.Txt_L_f), "2.5");
  EXPECT_TRUE(messages.shown.empty());
  // After the backspace the 6 makes 2.6, above 2.5, so the message shows and the box returns to
  // the 2.5 it had before.
  type(form.Txt_L_f, u"\b6");
  EXPECT_EQ(text(form.Txt_L_f), "2.5");
  EXPECT_EQ(describe(messages.shown), describe({AboveMax}));
}

TEST_F(FocalRange, ResetToMinimumRecomputesTheDistance) {
  setRangeOfKtD260();
  form.Txt_L_W.setText(std::string_view("1"));
  // The distance still reads 0.0 here, so the 0.5 expected below has to come from the entry that
  // follows.
  EXPECT_EQ(form.Lbl_L3[1].caption(), "0.0");

  enter(form.Txt_L_f, u"1");
  ASSERT_EQ(text(form.Txt_L_f), "2.8");
  // 1/3-type width 4.8 mm: (2.8 / 4.8) * 1 m = 0.583 m, which RoundTo cuts to 0.5; at f 1 it
  // would read 0.2.
  EXPECT_EQ(form.Lbl_L3[1].caption(), "0.5");
}

// Records the text of the f box at the moment each message shows.
class BoxAtMessage : public MessageBox {
 public:
  // Reads the box during the call itself; reading it after the key press would show just the final
  // text and tell nothing about the order.
  void show(std::string_view, std::string_view, MessageIcon) override {
    seen.push_back(LoadedWindow::text(*box));
  }
  // Has to be set before a message shows, because show() dereferences it. It cannot be set at
  // construction, as the form that owns the box takes the message box as its argument.
  const TextBox* box = nullptr;
  std::vector<std::string> seen;
};

// The message box is declared before the form that refers to it, so it also outlives it.
TEST(FocalRangeOrder, MessageShowsBeforeTheBoxIsReset) {
  BoxAtMessage messages;
  FrmMain form{messages};
  form.Form_Load();
  messages.box = &form.Txt_L_f;
  form.strFMin = "2.8";
  form.strFMax = "10.0";
  form.Txt_L_f.setText(std::string_view("1"));

  // The backspace is judged on the 1 still in the box, which lies below 2.8. Had the reset come
  // first, the recorded text would be 2.8; a second message would add a second entry.
  form.Txt_L_f.pressBackspace();

  EXPECT_EQ(messages.seen, std::vector<std::string>{"1"});
  EXPECT_EQ(LoadedWindow::text(form.Txt_L_f), "2.8");
}

TEST_F(FocalRange, NoOtherBoxIsRangeTested) {
  setRangeOfKtD260();
  for (const EntryField& field : form.entryFields()) {
    if (field.box == &form.Txt_L_f) continue;
    SCOPED_TRACE(field.box->name());
    // Starting from an empty box, the keys give 1, 15 and 150 in turn, each of them outside 2.8 to
    // 10.0, so a range test on this box would show itself at the first key.
    field.box->setText(std::string_view());
    // 1 lies below the minimum and 150 above the maximum.
    enter(*field.box, u"150");
    EXPECT_EQ(text(*field.box), "150");
    enter(*field.box, u"\b");
    EXPECT_EQ(text(*field.box), "");
  }
  // One check after the loop covers all the boxes, since the messages are not cleared between
  // them.
  EXPECT_TRUE(messages.shown.empty());
}

// Choosing the camera fills this box with the minimum too, yet its range does not bind it.
TEST_F(FocalRange, AngleFocalLengthNeverChecked) {
  selectCamera(1, "KT-D260");
  ASSERT_EQ(text(form.Txt_ang_f), "2.8");
  enter(form.Txt_ang_f, u"50");
  EXPECT_EQ(text(form.Txt_ang_f), "50");
  // Emptied so that the 1 stands alone as a value below 2.8; appended to the 50 it would count as
  // 501 and try the maximum again.
  form.Txt_ang_f.setText(std::string_view());
  enter(form.Txt_ang_f, u"1");
  EXPECT_EQ(text(form.Txt_ang_f), "1");
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace tarvisk
