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
#include "main/NumericEntry.h"

namespace tarvisk {
namespace {

struct KeyScenario {
  const char* name;
  TextBox FrmMain::*box;
  TypedKeys typed;
  std::string lastEdited;
};

// A failing row names itself instead of dumping its bytes.
void PrintTo(const KeyScenario& row, std::ostream* out) {
  *out << row.name;
}

class Keystrokes : public LoadedWindow, public ::testing::WithParamInterface<KeyScenario> {};

TEST_P(Keystrokes, TypedAsAPersonTypes) {
  const KeyScenario& row = GetParam();
  expectTyped(form.*row.box, row.typed, messages);
  EXPECT_EQ(form.strLastEdited, row.lastEdited);
}

// clang-format off
const std::vector<KeyScenario> KeyScenarios{
    // The point.
    {"PointInEmptyBoxRefused", &FrmMain::Txt_ang_L, "", Caret{0, 0}, u".", "", 0, {}, ""},
    {"ZeroPointFiveTypedFromEmpty", &FrmMain::Txt_ang_L, "", Caret{0, 0},
     u"0.5", "0.5", '5', {}, ""},
    {"SecondPointRefused", &FrmMain::Txt_ang_L, "0.5", Caret{3, 0}, u".", "0.5", 0, {}, ""},
    {"PointBeforeFiveAccepted", &FrmMain::Txt_ang_L, "5", Caret{0, 0}, u".", ".5", '.', {}, ""},

    // The value limit runs before the length test and looks at the text with the key appended.
    {"OneFiftyThenZeroReachesLimit", &FrmMain::Txt_ang_L, "150", Caret{3, 0}, u"0", "1500", '0',
     {}, ""},
    {"OneFiftyThenOneAboveLimit", &FrmMain::Txt_ang_L, "150", Caret{3, 0}, u"1", "150", 0,
     {ValueLimit}, ""},
    {"FullBoxDigitBringsValueMessageFirst", &FrmMain::Txt_ang_L, "1000", Caret{4, 0}, u"5",
     "1000", 0, {ValueLimit}, ""},
    {"FullBoxWithPointRefusedSilently", &FrmMain::Txt_ang_L, "100.", Caret{4, 0}, u"5", "100.", 0,
     {}, ""},
    // Tested as 1009.
    {"NineInFrontOfHundredTestedAsAppended", &FrmMain::Txt_ang_L, "100", Caret{0, 0}, u"9",
     "9100", '9', {}, ""},
    // Tested as 8002, although 2800 would result.
    {"TwoInFrontOfEightHundredTestedAsAppended", &FrmMain::Txt_ang_L, "800", Caret{0, 0}, u"2",
     "800", 0, {ValueLimit}, ""},
    {"DigitInMiddleOfFullBoxRefusedSilently", &FrmMain::Txt_F0, "1.23", Caret{1, 0}, u"4", "1.23",
     0, {}, ""},

    // Length limits.
    {"FourCharacterBoxStopsTyping", &FrmMain::Txt_F1, "", Caret{0, 0}, u"0.123", "0.12", 0, {}, ""},
    {"IlluminationTakesSixCharacters", &FrmMain::Txtillumination_M0, "", Caret{0, 0}, u"0.0001",
     "0.0001", '1', {}, ""},
    {"IlluminationRefusesSeventhCharacter", &FrmMain::Txtillumination_M0, "0.0001", Caret{6, 0},
     u"5", "0.0001", 0, {}, ""},
    {"DistanceHeightBoxKeysOnlyFour", &FrmMain::Txt_L_H, "1.23", Caret{4, 0}, u"4", "1.23", 0, {},
     "Txt_L_H"},

    // Getting the focus selects the whole text: a digit replaces it, any other key deletes it.
    {"FocusSelectionDigitReplaces", &FrmMain::Txt_ang_L, "2.8", AsFocusLeftIt, u"5", "5", '5', {},
     ""},
    {"FocusSelectionPointDeletes", &FrmMain::Txt_ang_L, "2.8", AsFocusLeftIt, u".", "", 8, {}, ""},
    {"FocusSelectionLetterDeletes", &FrmMain::Txt_ang_L, "2.8", AsFocusLeftIt, u"a", "", 8, {}, ""},
    {"FocusSelectionEnterDeletes", &FrmMain::Txt_ang_L, "12", AsFocusLeftIt, u"\r", "", 8, {}, ""},
    {"FocusSelectionEscapeDeletes", &FrmMain::Txt_ang_L, "12", AsFocusLeftIt, u"\x1b", "", 8, {},
     ""},
    {"FocusSelectionFullWidthDigitDeletes", &FrmMain::Txt_ang_L, "12", AsFocusLeftIt, u"\uFF11",
     "", 8, {}, ""},
    {"FocusOnEmptyBoxPointRefused", &FrmMain::Txt_ang_L, "", AsFocusLeftIt, u".", "", 0, {}, ""},
    {"FocusOnEmptyBoxLetterRefusedNotTurnedToBackspace", &FrmMain::Txt_ang_L, "", AsFocusLeftIt,
     u"a", "", 0, {}, ""},

    // A part of the text selected: not value-tested, not length-tested.
    {"SelectionReplacementNotValueTested", &FrmMain::Txt_ang_L, "1999", Caret{0, 1}, u"9", "9999",
     '9', {}, ""},
    {"PartialSelectionInFullBoxTakesDigit", &FrmMain::Txt_ang_L, "1234", Caret{1, 2}, u"9", "194",
     '9', {}, ""},
    {"PartialSelectionPointDeletes", &FrmMain::Txt_ang_L, "1234", Caret{1, 2}, u".", "14", 8, {},
     ""},
    // A selection of length 0 is none: the key is value-tested as appended (10005).
    {"EmptySelectionCountsAsNone", &FrmMain::Txt_ang_L, "1000", Caret{1, 0}, u"5", "1000", 0,
     {ValueLimit}, ""},

    // Other characters without a selection.
    {"EnterWithoutSelectionRefused", &FrmMain::Txt_ang_L, "12", Caret{2, 0},
     u"\r", "12", 0, {}, ""},
    {"EscapeWithoutSelectionRefused", &FrmMain::Txt_ang_L, "12", Caret{2, 0}, u"\x1b", "12", 0, {},
     ""},
    {"LetterWithoutSelectionRefused", &FrmMain::Txt_ang_L, "12", Caret{2, 0},
     u"a", "12", 0, {}, ""},
    {"SlashBelowZeroRefused", &FrmMain::Txt_ang_L, "1", Caret{1, 0}, u"/", "1", 0, {}, ""},
    {"ColonAboveNineRefused", &FrmMain::Txt_ang_L, "1", Caret{1, 0}, u":", "1", 0, {}, ""},
    {"FullWidthDigitRefused", &FrmMain::Txt_ang_L, "12", Caret{2, 0}, u"\uFF11", "12", 0, {}, ""},

    // Backspace always passes.
    {"BackspaceInFullBox", &FrmMain::Txt_ang_L, "1234", Caret{4, 0}, u"\b", "123", 8, {}, ""},
    {"BackspaceWhileTextAboveLimit", &FrmMain::Txt_ang_L, "9999", Caret{4, 0}, u"\b", "999", 8, {},
     ""},
    {"BackspaceOverSelection", &FrmMain::Txt_ang_L, "1234", Caret{1, 2}, u"\b", "14", 8, {}, ""},

    // A text above 1500 that stands (assigned): every other key without a selection is answered.
    {"TextAboveLimitLetterBringsMessage", &FrmMain::Txt_ang_L, "2000", Caret{4, 0}, u"a", "2000",
     0, {ValueLimit}, ""},
    {"TextAboveLimitPointBringsMessage", &FrmMain::Txt_ang_L, "2000", Caret{4, 0}, u".", "2000", 0,
     {ValueLimit}, ""},
    {"TextAboveLimitEnterBringsMessage", &FrmMain::Txt_ang_L, "2000", Caret{2, 0}, u"\r", "2000", 0,
     {ValueLimit}, ""},
    {"TextAboveLimitDigitInFrontBringsMessage", &FrmMain::Txt_ang_L, "2000", Caret{0, 0}, u"1",
     "2000", 0, {ValueLimit}, ""},

    // The width and height boxes name themselves, whatever the filter decided.
    {"RefusedLetterNamesHeightBox", &FrmMain::TxtWandL_H, "", Caret{0, 0}, u"a", "", 0, {},
     "TxtWandL_H"},
    {"ValueLimitedKeyNamesWidthBox", &FrmMain::Txt_L_W, "2000", Caret{4, 0}, u"1", "2000", 0,
     {ValueLimit}, "Txt_L_W"},
    {"TypedDigitNamesWidthBox", &FrmMain::TxtWandL_W, "", Caret{0, 0}, u"4", "4", '4', {},
     "TxtWandL_W"},
    {"DistanceBoxNamesNothing", &FrmMain::TxtWandL_L, "", Caret{0, 0}, u"5", "5", '5', {}, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Scenarios, Keystrokes, ::testing::ValuesIn(KeyScenarios),
                         [](const auto& row) { return std::string(row.param.name); });

// Each box with the number of characters typing and assignment leave in it.
struct BoxLimits {
  const char* name;
  TextBox FrmMain::*box;
  std::size_t typed;
  std::size_t kept;
};

void PrintTo(const BoxLimits& row, std::ostream* out) {
  *out << row.name;
}

class EveryBox : public LoadedWindow, public ::testing::WithParamInterface<BoxLimits> {};

TEST_P(EveryBox, AssignmentCutFocusSelectsAllTypingStopsAtKeyLimit) {
  const BoxLimits& row = GetParam();
  TextBox& box = form.*row.box;

  box.setText(std::string(row.kept + 1, '7'));
  EXPECT_EQ(text(box), std::string(row.kept, '7'));
  box.setText(std::string(row.kept, '6'));
  EXPECT_EQ(text(box), std::string(row.kept, '6'));

  box.receiveFocus();
  EXPECT_EQ(box.selStart(), 0u);
  EXPECT_EQ(box.selLength(), row.kept);

  box.setText(std::string_view());
  box.receiveFocus();
  EXPECT_EQ(box.selLength(), 0u);
  const std::string keys = "1.2345678";
  type(box, u"1.2345678");
  EXPECT_EQ(text(box), keys.substr(0, row.typed));
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(ElevenBoxes, EveryBox,
                         ::testing::Values(BoxLimits{"Txt_ang_f", &FrmMain::Txt_ang_f, 4, 4},
                                           BoxLimits{"Txt_ang_L", &FrmMain::Txt_ang_L, 4, 4},
                                           BoxLimits{"TxtWandL_W", &FrmMain::TxtWandL_W, 4, 4},
                                           BoxLimits{"TxtWandL_H", &FrmMain::TxtWandL_H, 4, 4},
                                           BoxLimits{"TxtWandL_L", &FrmMain::TxtWandL_L, 4, 4},
                                           BoxLimits{"Txt_L_f", &FrmMain::Txt_L_f, 4, 4},
                                           BoxLimits{"Txt_L_W", &FrmMain::Txt_L_W, 4, 4},
                                           BoxLimits{"Txt_L_H", &FrmMain::Txt_L_H, 4, 5},
                                           BoxLimits{"Txtillumination_M0",
                                                     &FrmMain::Txtillumination_M0, 6, 6},
                                           BoxLimits{"Txt_F0", &FrmMain::Txt_F0, 4, 4},
                                           BoxLimits{"Txt_F1", &FrmMain::Txt_F1, 4, 4}),
                         [](const auto& row) { return std::string(row.param.name); });

using LastEdited = LoadedWindow;

TEST_F(LastEdited, OnlyTheFourWidthAndHeightBoxesNameThemselves) {
  const std::vector<std::string> namers{"TxtWandL_W", "TxtWandL_H", "Txt_L_W", "Txt_L_H"};
  for (const EntryField& field : form.entryFields()) {
    SCOPED_TRACE(field.box->name());
    form.strLastEdited = "earlier";
    field.box->receiveFocus();
    type(*field.box, u"x");
    const bool names = std::find(namers.begin(), namers.end(), field.box->name()) != namers.end();
    EXPECT_EQ(form.strLastEdited, names ? field.box->name() : "earlier");
  }
}

TEST_F(LastEdited, CalculatorAlreadySeesTheNewName) {
  // The H box follows the W box only if the change after the key finds "TxtWandL_W" in place.
  form.TxtWandL_W.receiveFocus();
  type(form.TxtWandL_W, u"4");
  EXPECT_EQ(text(form.TxtWandL_H), "3");
}

using UnfilteredEdits = LoadedWindow;

TEST_F(UnfilteredEdits, PasteAndDeleteOnlyMeetTheTrimLimit) {
  form.TxtWandL_W.paste(u"ab.");
  EXPECT_EQ(text(form.TxtWandL_W), "ab.");
  EXPECT_EQ(form.strLastEdited, "");

  form.Txt_ang_L.paste(u"2000");
  EXPECT_EQ(text(form.Txt_ang_L), "2000");
  form.Txt_ang_L.setText(std::string_view());
  form.Txt_ang_L.paste(u"123456789");
  EXPECT_EQ(text(form.Txt_ang_L), "1234");

  // Deleting the digit in front of the point leaves a lone point.
  form.Txt_F0.setText(std::string_view("5."));
  form.Txt_F0.setSelection(0, 0);
  form.Txt_F0.pressDelete();
  EXPECT_EQ(text(form.Txt_F0), ".");

  form.Txt_F1.receiveEdit(u"1234567", 7);
  EXPECT_EQ(text(form.Txt_F1), "1234");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(UnfilteredEdits, PastedTextBeyond16BitLengthsIsCutLikeAnyOther) {
  const std::vector<std::pair<TextBox*, std::size_t>> boxes{
      {&form.Txt_ang_L, 4}, {&form.Txt_L_H, 5}, {&form.Txtillumination_M0, 6}};
  // 65,541 would read as 5 if the length were taken modulo 2^16.
  for (std::size_t length : {32767u, 32768u, 65536u, 65541u, 100000u}) {
    for (const auto& [box, kept] : boxes) {
      SCOPED_TRACE(box->name() + " pasted " + std::to_string(length));
      box->setText(std::string_view());
      box->paste(std::u16string(length, u'7'));
      EXPECT_EQ(text(*box), std::string(kept, '7'));
    }
  }
}

// Counting runs of the calculators from outside: every change event of a box ends in one run of
// its calculator, so the box's change handler is wrapped to count and to read the result it left.
using Trimming = LoadedWindow;

TEST_F(Trimming, FiveCharactersInAngleFocalLengthCutToFourAndComputedTwice) {
  form.Txt_ang_f.setText(std::string_view("4"));
  std::vector<std::string> cellAfterEachRun;
  form.Txt_ang_f.Change = [&, handler = form.Txt_ang_f.Change] {
    handler();
    cellAfterEachRun.push_back(form.Lbl_angle_2[4].caption());
  };

  form.Txt_ang_f.setText(std::string_view("12345"));

  EXPECT_EQ(text(form.Txt_ang_f), "1234");
  // 1/2-type width 6.4 mm at f 1234: 2 * atan(3.2 / 1234) = 0.297 deg; at 12345 it would be 0.0.
  // The nested run on the cut text ends first, then the outer run computes the same text again.
  EXPECT_EQ(cellAfterEachRun, (std::vector<std::string>{"0.3", "0.3"}));
}

TEST_F(Trimming, DistanceHeightBoxKeepsFiveCharacters) {
  int changes = 0;
  form.Txt_L_H.Change = [&changes, handler = form.Txt_L_H.Change] {
    ++changes;
    handler();
  };

  form.Txt_L_H.setText(std::string_view("12345"));
  EXPECT_EQ(text(form.Txt_L_H), "12345");
  EXPECT_EQ(changes, 1);

  changes = 0;
  form.Txt_L_H.setText(std::string_view("123456"));
  EXPECT_EQ(text(form.Txt_L_H), "12345");
  EXPECT_EQ(changes, 2);
}

// TrimToMaxLength on a bare box whose change handler trims, as the window's do.
struct TrimCase {
  const char* name;
  std::int16_t limit;
  std::u16string assigned;
  std::u16string kept;
  int changes;
};

void PrintTo(const TrimCase& row, std::ostream* out) {
  *out << row.name;
}

class TrimToLimit : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimToLimit, CutsToOneFewerThanTheLimitWithOneNestedChange) {
  const TrimCase& row = GetParam();
  TextBox box{"box"};
  int changes = 0;
  box.Change = [&] {
    ++changes;
    TrimToMaxLength(box, row.limit);
  };
  box.setText(std::u16string_view(row.assigned));
  EXPECT_EQ(box.text(), row.kept);
  EXPECT_EQ(changes, row.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimToLimit,
    ::testing::Values(TrimCase{"ShorterThanLimitKept", 5, u"1234", u"1234", 1},
                      TrimCase{"AtLimitCut", 5, u"12345", u"1234", 2},
                      TrimCase{"FarBeyondLimitCut", 5, u"123456789", u"1234", 2},
                      TrimCase{"LimitSixKeepsFive", 6, u"12345", u"12345", 1},
                      TrimCase{"LimitSixCutsSix", 6, u"123456", u"12345", 2},
                      TrimCase{"LimitSevenKeepsSix", 7, u"0.0001", u"0.0001", 1},
                      // The cut would fall between the two halves of the pair.
                      TrimCase{"DanglingHighSurrogateDropped", 5, u"123\U0001F600x", u"123", 2},
                      TrimCase{"WholePairKept", 5, u"12\U0001F600x", u"12\U0001F600", 2}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarvisk
