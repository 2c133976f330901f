/*
 * Drives a planner number box through its text box, by single keys, by pastes and by undo and
 * redo, and checks the text kept, the reasons given for refusals and the changes reported. The
 * Entry helper sets up a box with its text and caret and records what the callbacks deliver. Keys
 * are judged one at a time, so a bad one is dropped and the rest go in; a paste is taken whole or
 * not at all. Undo history is kept for a person's edits and cleared when the program writes the
 * text.
 */
#include "planner/PlannerEntry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Typing.h"

namespace tarvisk {
namespace {

// A box of the planner with the caret placed, recording every reason it gives for a refusal.
struct Entry {
  PlannerEntry entry;
  std::vector<std::string> refusals;
  int changes = 0;

  Entry(EntryKind kind, std::string_view signRefused, std::string_view start, std::size_t selStart,
        std::size_t selLength)
      : entry("TxtTest", "Test [m]", kind, signRefused) {
    // The starting text and selection are set before the callbacks are hooked up, so neither can
    // count as a change or a refusal of the case.
    EXPECT_TRUE(entry.setText(start));
    entry.box().setSelection(selStart, selLength);
    // Both callbacks capture this, so an Entry must stay where it was built: a copy would still
    // report to the first one.
    entry.Refused = [this](std::string_view why) { refusals.emplace_back(why); };
    entry.Change = [this] { ++changes; };
  }
};

constexpr std::string_view TiltRange = "The tilt is 0 to 90° below the horizontal";

struct KeyCase {
  std::string name;
  EntryKind kind;
  std::string_view start;
  std::size_t selStart, selLength;
  std::u16string_view keys;
  std::string_view kept;
  std::vector<std::string> refusals;
};

class PlannerEntryKeys : public testing::TestWithParam<KeyCase> {};

// One refused key must not stop those after it: 1.2.3 loses its second point, gives one reason and
// goes on to 1.23.
TEST_P(PlannerEntryKeys, KeepWhatWasTypedOrSayWhyNot) {
  const KeyCase& c = GetParam();
  Entry e(c.kind, TiltRange, c.start, c.selStart, c.selLength);
  type(e.entry.box(), c.keys);
  EXPECT_EQ(e.entry.text(), c.kept);
  EXPECT_EQ(e.refusals, c.refusals);
}

// A key is judged by the text it would leave, not by the text before it. A comma is refused after
// 1.5, yet accepted when the selection covers the point it replaces, and a full box takes an 8
// when all seven characters are selected. Return and Escape neither type nor give a reason.
// Backspace may leave an unfinished number: 4.0 becomes 4. on the way to 4.
INSTANTIATE_TEST_SUITE_P(
    Planner, PlannerEntryKeys,
    testing::Values(
        // The keypad's decimal key reaches the box as a point on every layout; a main-row comma
        // is the decimal mark too.
        KeyCase{"CommaIsTheDecimalMark", EntryKind::Decimal, "", 0, 0, u"2,5", "2.5", {}},
        KeyCase{"SecondMarkRefusedWithAWord",
                EntryKind::Decimal,
                "",
                0,
                0,
                u"1.2.3",
                "1.23",
                {"A number has one decimal mark"}},
        KeyCase{"CommaAfterAPointRefused",
                EntryKind::Decimal,
                "1.5",
                3,
                0,
                u",",
                "1.5",
                {"A number has one decimal mark"}},
        KeyCase{"AMarkReplacingTheOnlyPoint", EntryKind::Decimal, "1.5", 1, 1, u",", "1.5", {}},
        KeyCase{"MinusTellsTheTiltsRange",
                EntryKind::Decimal,
                "",
                0,
                0,
                u"-5",
                "5",
                {"The tilt is 0 to 90° below the horizontal"}},
        KeyCase{"EighthCharacterRefused",
                EntryKind::Decimal,
                "1234567",
                7,
                0,
                u"8",
                "1234567",
                {"At most 7 characters"}},
        KeyCase{
            "ReplacingASelectionInAFullBox", EntryKind::Decimal, "1234567", 0, 7, u"8", "8", {}},
        KeyCase{"LetterRefused",
                EntryKind::Decimal,
                "6.5",
                3,
                0,
                u"x",
                "6.5",
                {"Type digits and one decimal mark"}},
        KeyCase{"PointInAWholeNumberRefused",
                EntryKind::WholeNumber,
                "19",
                2,
                0,
                u",",
                "19",
                {"Type a whole number, digits only"}},
        KeyCase{"ControlKeysTypeNothingWithoutAWord",
                EntryKind::Decimal,
                "4.0",
                3,
                0,
                u"\r\x1b",
                "4.0",
                {}},
        KeyCase{"BackspaceDeletes", EntryKind::Decimal, "4.0", 3, 0, u"\b\b", "4", {}}),
    [](const testing::TestParamInfo<KeyCase>& row) { return row.param.name; });

struct PasteCase {
  std::string name;
  EntryKind kind;
  std::string_view start;
  std::size_t selStart, selLength;
  std::u16string_view clip;
  std::string_view kept;
  // Empty when the paste is expected to go in without a word.
  std::optional<std::string_view> refusal;
};

class PlannerEntryPastes : public testing::TestWithParam<PasteCase> {};

TEST_P(PlannerEntryPastes, KeepWhatWasPastedOrLeaveTheBoxAsItWas) {
  const PasteCase& c = GetParam();
  Entry e(c.kind, NoSign, c.start, c.selStart, c.selLength);
  e.entry.box().paste(c.clip);
  EXPECT_EQ(e.entry.text(), c.kept);
  const std::vector<std::string> expected =
      c.refusal ? std::vector<std::string>{std::string(*c.refusal)} : std::vector<std::string>{};
  EXPECT_EQ(e.refusals, expected);
  // However many characters go in, a paste reports one change; a refused one reports none.
  EXPECT_EQ(e.changes, e.entry.text() == c.start ? 0 : 1);
}

// Surrounding white space, the full-width space included, is dropped, and full-width digits and
// commas become plain ones before the text is judged. The comma in 2,5 is a decimal mark, but
// 1,500 is refused: read the same way it would be 1.5, a thousandth of what was meant. Length
// counts the text that stays, so 12345 after 4.0 makes eight characters and is refused whole, not
// cut to fit.
INSTANTIATE_TEST_SUITE_P(
    Planner, PlannerEntryPastes,
    testing::Values(
        PasteCase{"SurroundingSpacesGo", EntryKind::Decimal, "", 0, 0, u" 4.5 ", "4.5", {}},
        PasteCase{"FullWidthDigitsAndCommaReadPlain",
                  EntryKind::Decimal,
                  "",
                  0,
                  0,
                  u"\u3000\uFF14\uFF0C\uFF15\t",
                  "4.5",
                  {}},
        PasteCase{"ACommaIsTheDecimalMark", EntryKind::Decimal, "", 0, 0, u"2,5", "2.5", {}},
        PasteCase{"IntoTheSelection", EntryKind::Decimal, "4.0", 0, 1, u"12", "12.0", {}},
        PasteCase{"ThousandsGroupRefused", EntryKind::Decimal, "4.0", 0, 3, u"1,500", "4.0",
                  NoThousandsSeparators},
        PasteCase{"BothMarksRefused", EntryKind::Decimal, "4.0", 0, 3, u"1,5.0", "4.0",
                  NoThousandsSeparators},
        PasteCase{"TooLongRefusedNotCut", EntryKind::Decimal, "", 0, 0, u"12345678", "",
                  AtMostSevenCharacters},
        PasteCase{"TooLongWithTheTextKeptRefused", EntryKind::Decimal, "4.0", 3, 0, u"12345", "4.0",
                  AtMostSevenCharacters},
        PasteCase{"AHugeClipRefused", EntryKind::Decimal, "4.0", 0, 3,
                  std::u16string_view(u"11111111111111111111111111111111111111111111111111"), "4.0",
                  AtMostSevenCharacters},
        PasteCase{"ASecondPointRefused", EntryKind::Decimal, "1.2", 3, 0, u".3", "1.2",
                  OneDecimalMark},
        PasteCase{"ASignRefused", EntryKind::Decimal, "", 0, 0, u"-5", "", NoSign},
        PasteCase{"AFullWidthSignRefused", EntryKind::Decimal, "", 0, 0, u"\uFF0D5", "", NoSign},
        PasteCase{"OnlySpacesRefused", EntryKind::Decimal, "4.0", 0, 3, u"  ", "4.0",
                  NoNumberToPaste},
        PasteCase{"WordsRefused", EntryKind::Decimal, "4.0", 0, 3, u"4 m", "4.0", DigitsAndOneMark},
        PasteCase{"ADecimalIntoAWholeNumberRefused", EntryKind::WholeNumber, "", 0, 0, u"19,5", "",
                  WholeNumberOnly}),
    [](const testing::TestParamInfo<PasteCase>& row) { return row.param.name; });

// Two edits go in, 4.0 to 4.05 and then 4.05 to 7.5; the refused x and 1,500 fall between them.
// Exactly two undos must therefore lead back to 4.0, which also shows that the starting text
// itself left no step.
TEST(PlannerEntryUndo, EachEditIsOneStepAndARefusalNone) {
  Entry e(EntryKind::Decimal, NoSign, "4.0", 3, 0);
  TextBox& box = e.entry.box();
  type(box, u"5x");
  box.paste(u" 1,500 ");
  box.setSelection(0, 4);
  box.paste(u"7,5");
  ASSERT_EQ(e.entry.text(), "7.5");
  box.undo();
  EXPECT_EQ(e.entry.text(), "4.05");
  box.undo();
  EXPECT_EQ(e.entry.text(), "4.0");
  EXPECT_FALSE(box.canUndo()) << "the refused letter and paste left no step";
  box.redo();
  box.redo();
  EXPECT_EQ(e.entry.text(), "7.5");
  EXPECT_FALSE(box.canRedo());
}

TEST(PlannerEntryUndo, KeepsAtMostAHundredStepsAndForgetsThemOnAProgramWrite) {
  Entry e(EntryKind::Decimal, NoSign, "", 0, 0);
  TextBox& box = e.entry.box();
  // 151 keys alternate between typing 1 and deleting it, each its own step. With the oldest 51
  // dropped, undoing ends after the 51st key, which typed a 1; a complete history would end on an
  // empty box.
  for (int i = 0; i < 151; ++i) type(box, i % 2 == 0 ? u"1" : u"\b");
  int undone = 0;
  while (box.canUndo()) {
    box.undo();
    ++undone;
  }
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(e.entry.text(), "1") << "the oldest 51 steps are gone";

  EXPECT_TRUE(e.entry.enter("6.0"));
  EXPECT_TRUE(box.canUndo()) << "a person's command is a step";
  // Undoing past a program write would bring back text the program has replaced, so setText clears
  // both directions, unlike enter.
  EXPECT_TRUE(e.entry.setText("4.0"));
  EXPECT_FALSE(box.canUndo());
  EXPECT_FALSE(box.canRedo());
}

}  // namespace
}  // namespace tarvisk
