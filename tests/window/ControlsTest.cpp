/*
 * Pins down which events the controls raise, in what order, and what state their handlers see.
 * Handlers that write to a record are hooked onto a control, the test acts on it, and the record
 * is compared whole, so an event too many fails as surely as one missing. The text box and list
 * box tests each share a fixture with such handlers; the others hook up their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/Buttons.h"
#include "controls/ListBox.h"
#include "controls/TextBox.h"

namespace tarvisk {
namespace {

// A text box whose events are logged in order, with what the box held when each was raised.
struct LoggedBox : ::testing::Test {
  TextBox box{"Box"};
  std::vector<std::string> log;

  void SetUp() override {
    // The code arrives by reference, so a handler can change the key before the box applies it.
    // This one only logs.
    box.KeyPress = [this](std::int16_t& code) {
      log.push_back("key " + std::to_string(code) + " on " + narrow());
    };
    box.Change = [this] { log.push_back("change to " + narrow()); };
    box.GotFocus = [this] { log.push_back("focus"); };
  }

  // Turns each unit of the text into one char, which is right only for ASCII such as the texts
  // used here.
  std::string narrow() const { return std::string(box.text().begin(), box.text().end()); }

  // The text goes in before the selection, because the box cuts a selection to the text it holds.
  // The log is cleared last, since setting the text may itself log a change.
  void start(std::string_view text, std::size_t selStart, std::size_t selLength) {
    box.setText(text);
    box.setSelection(selStart, selLength);
    log.clear();
  }
};

TEST_F(LoggedBox, AssignedTextRaisesChangeOnlyWhenItDiffers) {
  box.setText(std::string_view("12"));
  box.setText(std::string_view("12"));
  box.setText(std::string_view(""));
  EXPECT_EQ(log, (std::vector<std::string>{"change to 12", "change to "}));
}

// "1234" raises Change, whose handler assigns "12", and that raises Change again before the outer
// assignment returns. The size check ends the nesting, as two characters are not more than two.
TEST_F(LoggedBox, ChangeRunsNestedInsideTheAssignment) {
  box.Change = [this] {
    log.push_back("change to " + narrow());
    if (box.text().size() > 2) box.setText(box.text().substr(0, 2));
  };
  box.setText(std::string_view("1234"));
  log.push_back("assignment returned");
  EXPECT_EQ(log,
            (std::vector<std::string>{"change to 1234", "change to 12", "assignment returned"}));
  EXPECT_EQ(narrow(), "12");
}

struct KeyCase {
  const char* name;
  const char* text;
  std::size_t selStart;
  std::size_t selLength;
  std::int16_t typed;
  std::int16_t replacement;  // what the key-press handler leaves in the code; -1 keeps it
  const char* expectedText;
  std::size_t expectedCaret;
  bool changeRaised;
};

// Takes the parameter interface alone, because LoggedBox already derives from Test and
// TestWithParam would bring in a second Test base.
class KeyPressSemantics : public LoggedBox, public ::testing::WithParamInterface<KeyCase> {};

// In ReplacesSelection the handler still sees "1500"; then '7' takes the place of "50", giving
// "170" with the caret at 2.
TEST_P(KeyPressSemantics, HandlerSeesTheKeyBeforeTheBoxApplies) {
  const KeyCase& c = GetParam();
  start(c.text, c.selStart, c.selLength);
  // Replaces the handler from SetUp, while the Change handler stays and supplies the possible
  // second log entry.
  box.KeyPress = [&](std::int16_t& code) {
    log.push_back("key on " + narrow());
    if (c.replacement != -1) code = c.replacement;
  };
  box.typeKey(c.typed);
  EXPECT_EQ(narrow(), c.expectedText);
  EXPECT_EQ(box.selStart(), c.expectedCaret);
  EXPECT_EQ(box.selLength(), 0u);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), std::string("key on ") + c.text);
  EXPECT_EQ(log.size(), c.changeRaised ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, KeyPressSemantics,
    ::testing::Values(KeyCase{"InsertsAtCaret", "15", 1, 0, '2', -1, "125", 2, true},
                      KeyCase{"ReplacesSelection", "1500", 1, 2, '7', -1, "170", 2, true},
                      KeyCase{"ZeroCancels", "15", 2, 0, '3', 0, "15", 2, false},
                      KeyCase{"ReplacementInserted", "15", 2, 0, 'x', '9', "159", 3, true},
                      KeyCase{"BackspaceDeletesBeforeCaret", "159", 2, 0, 8, -1, "19", 1, true},
                      KeyCase{"BackspaceDeletesSelection", "159", 0, 2, 8, -1, "9", 0, true},
                      KeyCase{"CodeTurnedIntoBackspace", "159", 1, 2, '.', 8, "1", 1, true},
                      KeyCase{"BackspaceAtStartChangesNothing", "15", 0, 0, 8, -1, "15", 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

// Deleting at 1 turns "1234" into "134", and pasting over "13" gives "994". The last delete stands
// at the end of the text, removes nothing and so logs nothing.
TEST_F(LoggedBox, DeleteAndPasteRaiseNoKeyPress) {
  start("1234", 1, 0);
  box.pressDelete();
  EXPECT_EQ(narrow(), "134");
  box.setSelection(0, 2);
  box.paste(u"99");
  EXPECT_EQ(narrow(), "994");
  box.setSelection(3, 0);
  box.pressDelete();
  EXPECT_EQ(log, (std::vector<std::string>{"change to 134", "change to 994"}));
}

// The text ends up the same, yet the paste still moves the caret behind it.
TEST_F(LoggedBox, PasteOfTheSelectedTextItselfRaisesNoChange) {
  start("12", 0, 2);
  box.paste(u"12");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(box.selStart(), 2u);
}

// With three characters, length 10 from position 2 is cut to 1, and position 9 is pulled back to 3
// with nothing left to select.
TEST_F(LoggedBox, SelectionStaysInsideTheText) {
  start("123", 0, 0);
  box.setSelection(2, 10);
  EXPECT_EQ(box.selStart(), 2u);
  EXPECT_EQ(box.selLength(), 1u);
  box.setSelection(9, 1);
  EXPECT_EQ(box.selStart(), 3u);
  EXPECT_EQ(box.selLength(), 0u);
}

TEST_F(LoggedBox, FocusRaisesGotFocus) {
  box.receiveFocus();
  EXPECT_EQ(log, std::vector<std::string>{"focus"});
}

// Repeating "1" and enabling a box that is already enabled must stay silent.
TEST(ObservedControl, ObserverHearsOnlyRealChanges) {
  TextBox box{"Box"};
  std::vector<Aspect> heard;
  box.setObserver([&](Aspect a) { heard.push_back(a); });
  box.setText(std::string_view("1"));
  box.setText(std::string_view("1"));
  box.setSelection(0, 1);
  box.setEnabled(true);
  box.setEnabled(false);
  EXPECT_EQ(heard, (std::vector<Aspect>{Aspect::Text, Aspect::Selection, Aspect::Enabled}));
}

struct LoggedList : ::testing::Test {
  ListBox list{"List"};
  std::vector<std::string> clicks;
  void SetUp() override {
    // Records the selected text, which proves that the selection is already in place when Click
    // runs.
    list.Click = [this] { clicks.push_back(list.text()); };
  }
};

// Capitals come before small letters, so "KT-b" follows "KT-B610A", and a name precedes its own
// extensions.
TEST_F(LoggedList, KeepsItemsSortedByCharacterCode) {
  for (const char* item : {"KT-B610", "KT-B120", "VM-D11", "KT-B610A", "KT-b"}) list.addItem(item);
  EXPECT_EQ(list.items(),
            (std::vector<std::string>{"KT-B120", "KT-B610", "KT-B610A", "KT-b", "VM-D11"}));
  EXPECT_EQ(list.listIndex(), ListBox::NoItem);
  EXPECT_TRUE(clicks.empty());
}

// Index 1 is "B" although it was added first, because indexes follow the sorted order.
TEST_F(LoggedList, SelectingRaisesClickAtOnceAlsoForTheSelectedItem) {
  list.addItem("B");
  list.addItem("A");
  list.selectItem(1);
  list.selectItem(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B"}));
}

TEST_F(LoggedList, ClearingRaisesNothingAndSelectsNothing) {
  list.addItem("A");
  list.selectItem(0);
  clicks.clear();
  list.clear();
  EXPECT_EQ(list.listIndex(), ListBox::NoItem);
  EXPECT_EQ(list.text(), "");
  // Index 0 no longer exists in the emptied list, and selecting it must raise no Click.
  list.selectItem(0);
  EXPECT_TRUE(clicks.empty());
}

// "A" pushes "B" from index 0 to 1, and the selection has to move along with it.
TEST_F(LoggedList, SelectedItemFollowsAnItemAddedBeforeIt) {
  list.addItem("B");
  list.selectItem(0);
  list.addItem("A");
  EXPECT_EQ(list.text(), "B");
}

// The window finds the record of the item clicked by the number the item carries, so the number
// must stay with its item however the list sorts.
TEST_F(LoggedList, EachItemKeepsItsNumberAsTheListSorts) {
  list.addItem("KT-N510", 38);
  list.addItem("KT-B610", 1);
  list.addItem("KT-D110", 34);
  ASSERT_EQ(list.items(), (std::vector<std::string>{"KT-B610", "KT-D110", "KT-N510"}));
  EXPECT_EQ((std::vector<int>{list.itemData(0), list.itemData(1), list.itemData(2)}),
            (std::vector<int>{1, 34, 38}));
  list.clear();
  // The number 0 differs from the 1 that the first item carried before the clear, so a leftover
  // number would show.
  list.addItem("KT-Z410", 0);
  EXPECT_EQ(list.itemData(0), 0);
}

// Clicking the selected button raises Click again and keeps it on. Only unselect leaves the whole
// group off.
TEST(OptionGroupSemantics, ClickSelectsOneAndUnselectingRaisesNothing) {
  OptionGroup<3> group{
      {OptionButton("O(0)", "a"), OptionButton("O(1)", "b"), OptionButton("O(2)", "c")}};
  std::vector<int> clicks;
  group.Click = [&](std::int16_t index) { clicks.push_back(index); };
  group.click(1);
  group.click(2);
  group.click(2);
  EXPECT_FALSE(group[1].value());
  EXPECT_TRUE(group[2].value());
  group[2].unselect();
  EXPECT_FALSE(group[2].value());
  EXPECT_EQ(clicks, (std::vector<int>{1, 2, 2}));
}

// The box starts ticked, so the first click records false. The silent assignment ticks it again,
// which is why the second click records false too.
TEST(CheckBoxSemantics, ClickTogglesThenRaisesAndAssignmentRaisesNothing) {
  CheckBox box{"Chk", "c", true};
  std::vector<bool> seen;
  box.Click = [&] { seen.push_back(box.ticked()); };
  box.click();
  box.setTicked(true);
  box.click();
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
  EXPECT_FALSE(box.ticked());
}

}  // namespace
}  // namespace tarvisk
