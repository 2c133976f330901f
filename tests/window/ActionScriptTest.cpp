/*
 * Replays byte scripts on a freshly loaded form, without widgets, and checks where they end and
 * whether the window's invariants still hold. The bytes are decoded into actions, runActions
 * applies these in order, and the outcome tells how many ran and which fault showed, if one did.
 * Named sessions from the corpus directory are compared with expected texts and messages, and each
 * file kept there must replay without a fault. The remaining tests plant one fault at a time for
 * the invariant checker and pin the byte format, on which the meaning of the kept files depends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ActionScript.h"
#include "RecordingMessageBox.h"
#include "WindowInvariants.h"
#include "main/FrmMain.h"
#include "tips/PlanningTips.h"

namespace tarvisk {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty script and no error, so a test that needs the file
// must check that actions were run.
std::vector<std::uint8_t> readScript(const fs::path& path) {
  // Binary mode keeps every byte as stored; text mode would change line ends on Windows and with
  // them the script.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Members are built in the order declared: form needs messages, and tips needs form and density,
// so this order must stay.
struct Replay {
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice density;
  PlanningTips tips{form, density};
  ScriptOutcome outcome;

  explicit Replay(const std::vector<std::uint8_t>& script) {
    // Loading comes before the script, because the actions expect a window that is ready for use.
    form.Form_Load();
    outcome = runActions(form, script);
  }

  // What the window shows, by control name: the boxes, the value labels, the converter's result and
  // the selected list items.
  std::map<std::string, std::string> shown() const {
    std::map<std::string, std::string> texts;
    for (const EntryField& field : form.entryFields()) {
      // Each UTF-16 unit is narrowed to a char. This keeps ASCII and garbles the rest, so expected
      // box texts have to be ASCII.
      texts[field.box->name()] = std::string(field.box->text().begin(), field.box->text().end());
    }
    // Generic, so that it takes rows of different container types. Each loop below needs one
    // common pointer type for its list, which is why the rows come in two groups.
    const auto addRow = [&](const auto& row) {
      for (const Label& label : row) texts[label.name()] = label.caption();
    };
    for (const auto* row :
         {&form.Lbl_angle_2, &form.Lbl_angle_3, &form.Lbl_angle_4, &form.Lbl_angle_5}) {
      addRow(*row);
    }
    for (const auto* row : {&form.lbl_f_2, &form.lbl_f_3, &form.lbl_f_4, &form.lbl_f_5,
                            &form.lbl_L_2, &form.Lbl_L3, &form.lbl_L_4, &form.lbl_L_5}) {
      addRow(*row);
    }
    texts[form.lblillumination_M1.name()] = form.lblillumination_M1.caption();
    texts[form.LstCamera.name()] = form.LstCamera.text();
    texts[form.LstLens.name()] = form.LstLens.text();
    return texts;
  }
};

// Stands before keptInputs, which reads it while the tests are being registered, before the first
// of them runs.
const fs::path CorpusDir{TARVISK_FUZZ_CORPUS};

// The seed sessions end where a person doing the same by hand would.
struct SessionCase {
  // Also the file name in the corpus directory, without ".bin".
  const char* name;
  // Only the controls that matter to the session; the others are not compared.
  std::vector<std::pair<std::string, std::string>> shown;
  // Compared as a whole and in order, so an empty list demands that no message came up.
  std::vector<std::string> messages;
};

const std::string MaxMessage =
    "MAX of F value of the camera has been exceeded. Please rewrite correct num.";
const std::string MinMessage =
    "MIN of F value of the camera has been exceeded. Please rewrite correct num.";

const SessionCase SessionCases[] = {
    // f 3.8 mm, L 10 m, 1/3 type (4.8 x 3.6 mm, diagonal 6.0): sizes 4.8 / 3.8 x 10 = 12.63,
    // 9.47, 15.79; angle H 2 atan(9.47 / 20) = 50.69 degrees, angle D 76.58. Angle W is 64.55, half
    // way between two shown values, and is left out.
    {"typical_road",
     {{"LstCamera", "KT-B610"},
      {"LstLens", "KT-VZ31/8S"},
      {"Txt_ang_f", "3.8"},
      {"Txt_L_f", "3.8"},
      {"Txt_ang_L", "10"},
      {"Lbl_angle_3(1)", "12.6"},
      {"Lbl_angle_3(2)", "9.5"},
      {"Lbl_angle_3(3)", "15.8"},
      {"Lbl_angle_3(5)", "50.7"},
      {"Lbl_angle_3(6)", "76.6"},
      {"Lbl_angle_2(1)", "0"},
      {"Lbl_angle_4(4)", "0"}},
     {}},
    // The fixed lens 2.8 to 6.0 at F1.4, the camera's colour rating 1.0 lux at F1.4. Without a
    // distance only the angles show, worked out at 2 m: W 2 atan(4.8 / 2.8 / 2) = 81.20 degrees,
    // H 65.47.
    {"fixed_lens_camera",
     {{"LstCamera", "KT-N510"},
      {"LstLens", "KT-VZ32/6"},
      {"Txt_ang_f", "2.8"},
      {"Txt_L_f", "2.8"},
      {"Txtillumination_M0", "1.0"},
      {"Txt_F0", "1.4"},
      {"Txt_F1", "1.4"},
      {"lblillumination_M1", "1.0000"},
      {"Lbl_angle_3(1)", "0"},
      {"Lbl_angle_3(4)", "81.2"},
      {"Lbl_angle_3(5)", "65.5"}},
     {}},
    {"focal_range_messages",
     {{"LstCamera", "KT-D260"}, {"Txt_L_f", "2.8"}, {"Txt_ang_f", "2.8"}},
     {MaxMessage, MinMessage}},
    // W 4 gives H 3; f = 2.7 / 4 x 10 = 6.75, cut to 6.7. W 2 gives H 1.5; L = 8 / 2.7 x 2 = 5.93.
    {"four_to_three",
     {{"TxtWandL_H", "3"},
      {"lbl_f_5(1)", "6.7"},
      {"lbl_f_4(1)", "9.0"},
      {"lbl_f_3(1)", "12.0"},
      {"lbl_f_2(1)", "16.0"},
      {"Txt_L_H", "1.5"},
      {"lbl_L_5(1)", "5.9"},
      {"lbl_L_4(1)", "4.4"},
      {"Lbl_L3(1)", "3.3"},
      {"lbl_L_2(1)", "2.5"}},
     {}},
    // (2 / 1.4)^2 x 1 = 2.04081..., cut to four decimals.
    {"illumination", {{"lblillumination_M1", "2.0408"}}, {}},
    {"hostile_input",
     {{"Txt_L_H", "99999"},
      {"Txtillumination_M0", "0.0001"},
      {"Txt_F0", ""},
      {"Txt_ang_f", "."},
      {"lblillumination_M1", "NULL"},
      {"LstCamera", ""}},
     {}},
};

// GoogleTest finds PrintTo through the namespace of its argument. Without it a failing row would
// be printed as raw bytes.
void PrintTo(const SessionCase& c, std::ostream* os) {
  *os << c.name;
}

class SeedSessions : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SeedSessions, EndWhereThePersonWould) {
  const SessionCase& c = GetParam();
  const Replay replay(readScript(CorpusDir / (std::string(c.name) + ".bin")));
  // The text behind an assertion is built only when it fails, so the optional is read only when it
  // holds a fault.
  ASSERT_FALSE(replay.outcome.fault) << *replay.outcome.fault;
  ASSERT_GT(replay.outcome.actionsRun, 0u) << "the session file is missing or empty";
  const std::map<std::string, std::string> shown = replay.shown();
  for (const auto& [control, text] : c.shown) {
    SCOPED_TRACE(control);
    // Catches a control name in the table that the window does not have, for which at() below
    // would throw.
    ASSERT_TRUE(shown.contains(control));
    EXPECT_EQ(shown.at(control), text);
  }
  EXPECT_EQ(replay.messages.texts(), c.messages);
}

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must not occur twice.
INSTANTIATE_TEST_SUITE_P(Corpus, SeedSessions, ::testing::ValuesIn(SessionCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Every input kept in the corpus, seeds and findings alike, replays with every invariant intact.
std::vector<fs::path> keptInputs() {
  std::vector<fs::path> paths;
  // A missing directory throws here, while the tests are still being registered.
  for (const fs::directory_entry& entry : fs::directory_iterator(CorpusDir)) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  // The iterator promises no order; sorting gives the tests the same sequence on each machine.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Turns a file name into one GoogleTest accepts: "a-b.bin" becomes "a_b". Names must still differ
// after this, as a repeated test name is refused.
std::string rowName(const fs::path& path) {
  std::string name = path.stem().string();
  // The cast in the predicate is needed because isalnum is undefined for a negative char, which a
  // byte beyond ASCII can be.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

class KeptInputs : public ::testing::TestWithParam<fs::path> {};

TEST_P(KeptInputs, ReplayWithEveryInvariantIntact) {
  const Replay replay(readScript(GetParam()));
  EXPECT_FALSE(replay.outcome.fault) << *replay.outcome.fault;
}

INSTANTIATE_TEST_SUITE_P(Corpus, KeptInputs, ::testing::ValuesIn(keptInputs()),
                         [](const auto& row) { return rowName(row.param); });

// The checker must see each kind of fault it stands guard over, and nothing in what is allowed.
struct InvariantCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*change)(FrmMain&);
  // The exact report expected, or nullopt when the change is allowed.
  std::optional<std::string> fault;
};

// The rows up to ConverterFourDecimals must pass, and each later one breaks a single rule.
// Captions and tips are written straight to the control, so no calculator stands between the
// planted value and the checker.
const InvariantCase InvariantCases[] = {
    {"FreshWindow", [](FrmMain&) {}, std::nullopt},
    {"ValueAsCalculatorWritesIt", [](FrmMain& f) { f.Lbl_angle_3[6].setCaption("1234.5"); },
     std::nullopt},
    {"ConverterNull", [](FrmMain& f) { f.lblillumination_M1.setCaption("NULL"); }, std::nullopt},
    {"ConverterFourDecimals", [](FrmMain& f) { f.lblillumination_M1.setCaption("0.0000"); },
     std::nullopt},
    {"BoxBeyondItsKeptLength",
     [](FrmMain& f) {
       // With its handler removed the box no longer cuts the text, so six characters stay where
       // five are kept.
       f.Txt_L_H.Change = nullptr;
       f.Txt_L_H.setText(std::string_view("123456"));
     },
     "Txt_L_H holds 6 characters, more than the 5 it keeps"},
    {"NotANumber", [](FrmMain& f) { f.lbl_L_5[1].setCaption("nan"); },
     "lbl_L_5(1) shows \"nan\", not 0 or a ##0.0 number"},
    {"Infinity", [](FrmMain& f) { f.lbl_f_2[1].setCaption("inf"); },
     "lbl_f_2(1) shows \"inf\", not 0 or a ##0.0 number"},
    {"SignedZero", [](FrmMain& f) { f.Lbl_angle_5[1].setCaption("-0.0"); },
     "Lbl_angle_5(1) shows \"-0.0\", not 0 or a ##0.0 number"},
    {"TwoDecimals", [](FrmMain& f) { f.Lbl_angle_2[4].setCaption("61.92"); },
     "Lbl_angle_2(4) shows \"61.92\", not 0 or a ##0.0 number"},
    {"NoDigitBeforeThePoint", [](FrmMain& f) { f.Lbl_L3[1].setCaption(".5"); },
     "Lbl_L3(1) shows \".5\", not 0 or a ##0.0 number"},
    {"ConverterOneDecimal", [](FrmMain& f) { f.lblillumination_M1.setCaption("0.5"); },
     "lblillumination_M1 shows \"0.5\", not empty, NULL or a ##0.0000 number"},
    {"WidthTipWithoutCamera", [](FrmMain& f) { f.Lbl_angle_3[1].setToolTip("tip"); },
     "Lbl_angle_3(1) has the tip \"tip\" with no camera chosen"},
    {"TipOnAnAngleCell", [](FrmMain& f) { f.Lbl_angle_2[5].setToolTip("tip"); },
     "Lbl_angle_2(5) has the tip \"tip\", but it shows no width"},
    {"ReachTipWithoutRange", [](FrmMain& f) { f.LBL_Focallength.setToolTip("tip"); },
     "LBL_Focallength has the tip \"tip\" with no range"},
};

void PrintTo(const InvariantCase& c, std::ostream* os) {
  *os << c.name;
}

class Invariants : public ::testing::TestWithParam<InvariantCase> {};

TEST_P(Invariants, ReportTheFirstFault) {
  RecordingMessageBox messages;
  FrmMain form{messages};
  form.Form_Load();
  // Made after loading, so that Form_Load cannot overwrite the planted fault.
  GetParam().change(form);
  EXPECT_EQ(checkInvariants(form), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(Checker, Invariants, ::testing::ValuesIn(InvariantCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ActionDecoding, ActionCutShortByTheEndIsDropped) {
  // Type "7" into Txt_ang_f, then a paste that announces 9 bytes and brings 2.
  const std::vector<std::uint8_t> script{0, 0, '7', 4, 0, 9, '1', '2'};
  // The unfinished paste is left out whole, not run with the two bytes that did come.
  const std::vector<Action> actions = decodeActions(script);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].kind, ActionKind::TypeKey);
  EXPECT_EQ(actions[0].code, '7');
}

// With 13 opcodes and 11 boxes, 13 % 13 = 0 and 12 % 11 = 1, so a byte beyond the range still
// names an existing one.
TEST(ActionDecoding, OpcodesAndBoxesWrapAround) {
  // Opcode 13 is 0 (type a byte), box 12 is box 1 (Txt_ang_L).
  const std::vector<Action> actions = decodeActions(std::vector<std::uint8_t>{13, 12, '5'});
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].kind, ActionKind::TypeKey);
  EXPECT_EQ(actions[0].box, 1u);
}

// The two bytes form a signed 16-bit number, so 0xFFFF is -1 and not 65535.
TEST(ActionDecoding, SixteenBitCodeKeepsItsSign) {
  const std::vector<Action> actions = decodeActions(std::vector<std::uint8_t>{1, 0, 0xFF, 0xFF});
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].code, -1);
}

TEST(ActionDecoding, LongRunIsBounded) {
  // A count of 0xFFFF wraps to 65535 % 4097 = 4080 units.
  const std::vector<Action> actions =
      decodeActions(std::vector<std::uint8_t>{6, 7, 0xFF, 0xFF, '9'});
  // 15 x 4097 = 61455, and 65535 - 61455 = 4080. The divisor keeps the length between 0 and 4096,
  // so five bytes of script cannot ask for a text of 65535 units.
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].text, std::u16string(4080, u'9'));
}

TEST(ActionDecoding, ScriptRunsAtMostMaxActions) {
  // Parentheses make this a count and a value; braces would be read as two elements. Opcode 12
  // needs no further bytes, so each byte is an action and the script offers ten too many.
  const std::vector<std::uint8_t> toggles(MaxActions + 10, 12);
  EXPECT_EQ(decodeActions(toggles).size(), MaxActions);
}

struct PickCase {
  const char* name;
  std::uint8_t pick;
  std::size_t count;
  int index;
};

// Picks below 0xF0 wrap around the count. From 0xF0 to 0xFE they land past the end at count +
// (pick - 0xF0), so 0xFE gives 22 + 14 = 36, and 0xFF chooses nothing. An empty list gives 0, as
// no remainder can be taken by a count of 0.
const PickCase PickCases[] = {
    {"ItemInRange", 5, 22, 5},
    {"WrapsAroundTheCount", 27, 22, 5},
    {"LastItemPick", 0xEF, 22, 19},  // 239 = 10 x 22 + 19
    {"FirstPastTheEnd", 0xF0, 22, 22},
    {"FurtherPastTheEnd", 0xFE, 22, 36},
    {"NoItem", 0xFF, 22, ListBox::NoItem},
    {"EmptyList", 3, 0, 0},
};

void PrintTo(const PickCase& c, std::ostream* os) {
  *os << c.name;
}

class ListPicks : public ::testing::TestWithParam<PickCase> {};

TEST_P(ListPicks, GiveTheClickedIndex) {
  EXPECT_EQ(listIndexFor(GetParam().pick, GetParam().count), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(ActionDecoding, ListPicks, ::testing::ValuesIn(PickCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ActionReplay, FaultNamesTheActionAfterWhichItShowed) {
  RecordingMessageBox messages;
  FrmMain form{messages};
  form.Form_Load();
  // A window whose cut is switched off lets a paste stand at full length.
  form.Txt_F0.Change = nullptr;
  // Read as 9 9 and then 4 9 6 with six bytes of text: the paste is the second action and goes
  // into box 9, Txt_F0.
  const std::vector<std::uint8_t> script{9, 9, 4, 9, 6, '1', '2', '3', '4', '5', '6'};
  const ScriptOutcome outcome = runActions(form, script);
  // The count includes the action after which the fault showed.
  EXPECT_EQ(outcome.actionsRun, 2u);
  EXPECT_EQ(outcome.fault,
            "after action 2 (paste \"123456\" into Txt_F0): Txt_F0 holds 6 characters, "
            "more than the 4 it keeps");
}

}  // namespace
}  // namespace tarvisk
