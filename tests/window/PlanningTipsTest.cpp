/*
 * Drives a loaded FrmMain the way a user would and compares the tooltips that PlanningTips puts on
 * it with texts worked out by hand. Tips depend on two things, the state of the form and the
 * edition held by DensityChoice, and a change of either must remake or remove them without help
 * from the other. The case tables cover the width cells, the two object calculators and the reach
 * on LBL_Focallength. The last part runs the same actions through a window with tips and one
 * without, to show that nothing but the tooltips differs.
 */
#include "tips/PlanningTips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ActionScript.h"
#include "LoadedWindow.h"
#include "RecordingMessageBox.h"
#include "WindowSnapshot.h"
#include "main/FrmMain.h"
#include "tips/DensityChoice.h"

namespace tarvisk {
namespace {

constexpr DensityStandard Iec2025 = DensityStandard::Iec2025;
constexpr DensityStandard En2015 = DensityStandard::En2015;

// Splits at line feeds. An empty tip gives an empty vector, not one empty line, which is how the
// tests tell a missing tip from a short one.
std::vector<std::string> linesOf(const std::string& tip) {
  std::vector<std::string> lines;
  std::istringstream in(tip);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The order of the members matters: tips is built from density, so density must stand above it.
// Members are destroyed in reverse, so tips also goes before the choice it follows.
struct PlanningTipsWindow : LoadedWindow {
  DensityChoice density;
  PlanningTips tips{form, density};

  // Keeps the order in which the cells are given, so that a position in the result stands for a
  // sensor row in all three lists below.
  static std::vector<std::string> resultTips(const std::vector<const Label*>& cells) {
    std::vector<std::string> result;
    for (const Label* cell : cells) result.push_back(cell->toolTip());
    return result;
  }
  // One cell from each sensor row. Position 1 is the 1/3-type row and position 2 the 1/4-type row,
  // the two that the cameras in these tests use.
  std::vector<std::string> widthCellTips() const {
    return resultTips(
        {&form.Lbl_angle_2[1], &form.Lbl_angle_3[1], &form.Lbl_angle_4[1], &form.Lbl_angle_5[1]});
  }
  std::vector<std::string> focalLengthTips() const {
    return resultTips({&form.lbl_f_2[1], &form.lbl_f_3[1], &form.lbl_f_4[1], &form.lbl_f_5[1]});
  }
  std::vector<std::string> distanceTips() const {
    return resultTips({&form.lbl_L_2[1], &form.Lbl_L3[1], &form.lbl_L_4[1], &form.lbl_L_5[1]});
  }

  std::vector<std::string> reachLines() const { return linesOf(form.LBL_Focallength.toolTip()); }

  // Looks at the twelve result cells and at LBL_Focallength. A tip on another control would go
  // unnoticed here, so a new place for tips has to be added to this list.
  bool anyTip() const {
    for (const auto& cells : {widthCellTips(), focalLengthTips(), distanceTips()}) {
      for (const std::string& tip : cells) {
        if (!tip.empty()) return true;
      }
    }
    return !form.LBL_Focallength.toolTip().empty();
  }
};

// The 1/3-type row alone carries a tip: KT-B610 is a 1/3-type camera.
std::vector<std::string> onThirdTypeRow(const std::string& tip) {
  // Comparing all four rows at once also proves that the other three are empty. Passing an empty
  // tip gives the expectation for a calculator with no tips at all.
  return {"", tip, "", ""};
}

// 752 pixels across 4.8 mm behind 3.8 and 8.0 mm, each distance f × 752 / (4.8 × level) cut down:
// Characterise and Identify 3.8 × 752 / 1200 = 2.38 and 8.0 × 752 / 1200 = 5.01.
const std::string TypicalRoadReach2025 =
    "IEC 62676-4:2025\n"
    "Overview 20 px/m: up to 29.7 m at 3.8 mm, 62.6 m at 8.0 mm\n"
    "Outline 40 px/m: up to 14.8 m at 3.8 mm, 31.3 m at 8.0 mm\n"
    "Discern 80 px/m: up to 7.4 m at 3.8 mm, 15.6 m at 8.0 mm\n"
    "Perceive 125 px/m: up to 4.7 m at 3.8 mm, 10.0 m at 8.0 mm\n"
    "Characterise 250 px/m: up to 2.3 m at 3.8 mm, 5.0 m at 8.0 mm\n"
    "Validate 500 px/m: up to 1.1 m at 3.8 mm, 2.5 m at 8.0 mm\n"
    "Scrutinise 1500 px/m: up to 0.3 m at 3.8 mm, 0.8 m at 8.0 mm";
// The same camera and lens against the older levels, cut down in the same way: Monitor 8.0 × 752 /
// (4.8 × 12.5) = 100.27 gives 100.2, and Inspect 3.8 × 752 / (4.8 × 1000) = 0.595 gives 0.5, not
// 0.6.
const std::string TypicalRoadReach2015 =
    "EN 62676-4:2015\n"
    "Monitor 12.5 px/m: up to 47.6 m at 3.8 mm, 100.2 m at 8.0 mm\n"
    "Detect 25 px/m: up to 23.8 m at 3.8 mm, 50.1 m at 8.0 mm\n"
    "Observe 62.5 px/m: up to 9.5 m at 3.8 mm, 20.0 m at 8.0 mm\n"
    "Recognise 125 px/m: up to 4.7 m at 3.8 mm, 10.0 m at 8.0 mm\n"
    "Identify 250 px/m: up to 2.3 m at 3.8 mm, 5.0 m at 8.0 mm\n"
    "Inspect 1000 px/m: up to 0.5 m at 3.8 mm, 1.2 m at 8.0 mm";

// 752 px over 4.8 × 10 / 3.8 = 12.63 m: 59.53 px/m, 18.14 px/ft; a face 9.52 px, an EU plate
// 30.95 px, a US plate 18.15 px.
const std::string TypicalRoadCounts =
    "a face (16 cm) spans 9 px, a number plate 30 px (52 cm EU) or 18 px (30.5 cm US)";
// 59.5 lies between Outline at 40 and Discern at 80. The counts have to be defined above this
// string: globals of one file are initialised from top to bottom, and this one copies their text.
const std::string TypicalRoadWidth2025 =
    "752 px over 12.6 m: 59.5 px/m (18.1 px/ft), Outline (Discern needs 80), IEC 62676-4:2025\n" +
    TypicalRoadCounts;
// The same 59.5 px/m lies between Detect at 25 and Observe at 62.5 here, so only the level, the
// next level and the edition's name change.
const std::string TypicalRoadWidth2015 =
    "752 px over 12.6 m: 59.5 px/m (18.1 px/ft), Detect (Observe needs 62.5), EN 62676-4:2015\n" +
    TypicalRoadCounts;

// The density choice is left untouched, so this also pins down which edition is in force before
// anyone chooses.
TEST_F(PlanningTipsWindow, TypicalRoadIsJudgedByTheNewestEditionAtStart) {
  takeTypicalRoad();
  EXPECT_EQ(widthCellTips(), onThirdTypeRow(TypicalRoadWidth2025));
  EXPECT_EQ(form.LBL_Focallength.toolTip(), TypicalRoadReach2025);
}

// An object of 4 m at 10 m is typed as well, so that the width, focal-length and reach tips are
// all present when the edition changes.
TEST_F(PlanningTipsWindow, ChoosingAnEditionMakesEveryTipAgainAtOnce) {
  takeTypicalRoad();
  enter(form.TxtWandL_W, "4");
  enter(form.TxtWandL_L, "10");
  const std::vector<std::string> focalLength2025 = focalLengthTips();
  // Without this check the comparison at the end could succeed on two empty tips.
  ASSERT_FALSE(focalLength2025[1].empty());

  // Nothing is typed between the choice and the checks, so the new texts can come from the choice
  // alone.
  density.choose(En2015);
  EXPECT_EQ(widthCellTips(), onThirdTypeRow(TypicalRoadWidth2015));
  EXPECT_EQ(form.LBL_Focallength.toolTip(), TypicalRoadReach2015);
  EXPECT_EQ(focalLengthTips(),
            onThirdTypeRow("752 px across the 4 m object: 188.0 px/m, Recognise (Identify needs "
                           "250), EN 62676-4:2015\nIdentify at 10 m needs 16.0 mm"));

  density.choose(Iec2025);
  EXPECT_EQ(widthCellTips(), onThirdTypeRow(TypicalRoadWidth2025));
  EXPECT_EQ(form.LBL_Focallength.toolTip(), TypicalRoadReach2025);
  EXPECT_EQ(focalLengthTips(), focalLength2025);
}

// The edition changes twice with no camera in force, once before any is chosen and once after the
// box is unticked. Tips rebuilt from remembered values would come back here.
TEST_F(PlanningTipsWindow, TipsGoneStayGoneWhateverTheEdition) {
  density.choose(En2015);
  EXPECT_FALSE(anyTip());
  takeTypicalRoad();
  form.ChkCameraSelect.click();
  density.choose(Iec2025);
  EXPECT_FALSE(anyTip());
}

TEST(PlanningTipsLifetime, TipsGoneBeforeTheChoiceAreNotMadeAgain) {
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice density;
  {
    // The block destroys tips while the form and the choice live on. The choice made after it must
    // not call into the destroyed object, so tips has to end its link to density when it goes.
    const PlanningTips tips{form, density};
    form.Form_Load();
  }
  density.choose(DensityStandard::En2015);
  EXPECT_EQ(form.LBL_Focallength.toolTip(), "");
}

// f and L are the texts typed into the boxes. An empty densityLine means that no tip is expected,
// and countsLine is then not looked at.
struct WidthCase {
  const char* name;
  DensityStandard standard;
  const char* f;
  const char* L;
  std::string densityLine;
  std::string countsLine;
};

// Figures are cut down, not rounded: 5.95 px/m reads 5.9, and a face at 5953.3 px/m spans 5953.3 ×
// 0.16 = 952.5, told as 952. A US plate is 0.305 m and a foot 0.3048 m, which is why the plate
// count of 1815 px stands beside 1814.5 px/ft. ExactDensity guards the other side: a double just
// short of 130 must not be cut to 129.9.
const WidthCase WidthCases[] = {
    // 4.8 × 100 / 3.8 = 126.3 m: 5.95 px/m, below the lowest level of either edition.
    {"BelowEveryLevel2025", Iec2025, "3.8", "100",
     "752 px over 126.3 m: 5.9 px/m (1.8 px/ft), no level (Overview needs 20), IEC 62676-4:2025",
     "a face (16 cm) spans 0 px, a number plate 3 px (52 cm EU) or 1 px (30.5 cm US)"},
    {"BelowEveryLevel2015", En2015, "3.8", "100",
     "752 px over 126.3 m: 5.9 px/m (1.8 px/ft), no level (Monitor needs 12.5), EN 62676-4:2015",
     "a face (16 cm) spans 0 px, a number plate 3 px (52 cm EU) or 1 px (30.5 cm US)"},
    // 4.8 × 40 / 3.8 = 50.5 m: 14.88 px/m, Monitor in the older edition, below Overview in the new.
    {"BetweenTheLowestLevels2025", Iec2025, "3.8", "40",
     "752 px over 50.5 m: 14.8 px/m (4.5 px/ft), no level (Overview needs 20), IEC 62676-4:2025",
     "a face (16 cm) spans 2 px, a number plate 7 px (52 cm EU) or 4 px (30.5 cm US)"},
    {"BetweenTheLowestLevels2015", En2015, "3.8", "40",
     "752 px over 50.5 m: 14.8 px/m (4.5 px/ft), Monitor (Detect needs 25), EN 62676-4:2015",
     "a face (16 cm) spans 2 px, a number plate 7 px (52 cm EU) or 4 px (30.5 cm US)"},
    // 4.8 × 2 / 3.8 = 2.53 m: 297.7 px/m.
    {"Characterise", Iec2025, "3.8", "2",
     "752 px over 2.5 m: 297.6 px/m (90.7 px/ft), Characterise (Validate needs 500), "
     "IEC 62676-4:2025",
     "a face (16 cm) spans 47 px, a number plate 154 px (52 cm EU) or 90 px (30.5 cm US)"},
    {"Identify", En2015, "3.8", "2",
     "752 px over 2.5 m: 297.6 px/m (90.7 px/ft), Identify (Inspect needs 1000), EN 62676-4:2015",
     "a face (16 cm) spans 47 px, a number plate 154 px (52 cm EU) or 90 px (30.5 cm US)"},
    // 4.8 × 0.1 / 3.8 = 0.126 m: 5953 px/m, above the highest level: no level follows.
    {"Scrutinise", Iec2025, "3.8", "0.1",
     "752 px over 0.1 m: 5953.3 px/m (1814.5 px/ft), Scrutinise, IEC 62676-4:2025",
     "a face (16 cm) spans 952 px, a number plate 3095 px (52 cm EU) or 1815 px (30.5 cm US)"},
    {"Inspect", En2015, "3.8", "0.1",
     "752 px over 0.1 m: 5953.3 px/m (1814.5 px/ft), Inspect, EN 62676-4:2015",
     "a face (16 cm) spans 952 px, a number plate 3095 px (52 cm EU) or 1815 px (30.5 cm US)"},
    // 752 px over 4.8 × 4.7 / 3.9 m is 130 px/m exactly, though the double is 129.99999999999997.
    {"ExactDensity2025", Iec2025, "3.9", "4.7",
     "752 px over 5.8 m: 130.0 px/m (39.6 px/ft), Perceive (Characterise needs 250), "
     "IEC 62676-4:2025",
     "a face (16 cm) spans 20 px, a number plate 67 px (52 cm EU) or 39 px (30.5 cm US)"},
    {"ExactDensity2015", En2015, "3.9", "4.7",
     "752 px over 5.8 m: 130.0 px/m (39.6 px/ft), Recognise (Identify needs 250), "
     "EN 62676-4:2015",
     "a face (16 cm) spans 20 px, a number plate 67 px (52 cm EU) or 39 px (30.5 cm US)"},
    // 4.8 × 10 / 8 = 6.0 m: 125.3 px/m.
    {"LongerFocalLength", En2015, "8", "10",
     "752 px over 6.0 m: 125.3 px/m (38.2 px/ft), Recognise (Identify needs 250), "
     "EN 62676-4:2015",
     "a face (16 cm) spans 20 px, a number plate 65 px (52 cm EU) or 38 px (30.5 cm US)"},
    // 4.8 × 0.01 / 3.8 = 0.013 m, shown as 0.0: the cell holds no width above 0.
    {"WidthShownAsZero", Iec2025, "3.8", "0.01", "", ""},
    // Without a distance the sizes are not shown.
    {"NoDistance", Iec2025, "3.8", "", "", ""},
    {"FocalLengthZero", En2015, "0", "10", "", ""},
    {"NotANumber", Iec2025, ".", "10", "", ""},
};

// The window fixture is already a test class, so the parameter is mixed in through
// WithParamInterface; TestWithParam would bring in testing::Test a second time.
class WidthCellTip : public PlanningTipsWindow, public testing::WithParamInterface<WidthCase> {};

TEST_P(WidthCellTip, FollowsTheTypedValuesAndTheEdition) {
  const WidthCase& c = GetParam();
  density.choose(c.standard);
  takeTypicalRoad();
  enter(form.Txt_ang_L, c.L);
  // NoDistance is the one case with an empty L. The typical road has already filled the window, so
  // the old width and its tip must be cleared, not just never made.
  if (std::string_view(c.L).empty()) form.Txt_ang_L.pressBackspace();
  form.Txt_ang_f.setText(std::string_view(c.f));
  const std::vector<std::string> lines = linesOf(form.Lbl_angle_3[1].toolTip());
  // The comparison below expects two lines, so the cases without a tip end here.
  if (c.densityLine.empty()) {
    EXPECT_TRUE(lines.empty()) << form.Lbl_angle_3[1].toolTip();
    return;
  }
  // Comparing the whole vector also catches a line too many. The outer parentheses keep the commas
  // inside the braces from splitting the macro's arguments.
  EXPECT_EQ(lines, (std::vector<std::string>{c.densityLine, c.countsLine}))
      << "width cell shows " << form.Lbl_angle_3[1].caption();
}

INSTANTIATE_TEST_SUITE_P(Values, WidthCellTip, testing::ValuesIn(WidthCases),
                         [](const testing::TestParamInfo<WidthCase>& row) {
                           // The name becomes part of the test's name, so names in a table must be
                           // unique and made of characters googletest accepts, letters and digits
                           // here.
                           return row.param.name;
                         });

// --- The focal-length and distance calculators ---------------------------------------------------

enum class Calculator { FocalLength, Distance };

// An empty tip means that none is expected. Above the highest level the tip has one line, since
// there is no further level to work towards.
struct ObjectCase {
  const char* name;
  DensityStandard standard;
  Calculator calculator;
  const char* objectWidth;
  const char* typed;  // L for the focal-length calculator, f for the distance calculator
  const char* shown;  // what the 1/3-type result cell then shows
  std::string tip;
};

// The tip judges the figure as the cell shows it. In FocalLengthNeededRoundedUp the full 1.88 mm
// would give 62.67 px/m and meet Observe, but the 1.8 shown gives 60.0, which is Detect. The
// second line is rounded to the side that still meets the level: a focal length up, 15.96 to 16.0,
// and a distance down, 5.01 to 5.0.
const ObjectCase ObjectCases[] = {
    // f = 4.8 × 10 / 4 = 12.0 mm: 752 × 12 / (4.8 × 10) = 188.0 px/m; Characterise needs
    // 250 × 4.8 × 10 / 752 = 15.96 mm, rounded up.
    {"FocalLength2025", Iec2025, Calculator::FocalLength, "4", "10", "12.0",
     "752 px across the 4 m object: 188.0 px/m, Perceive (Characterise needs 250), "
     "IEC 62676-4:2025\nCharacterise at 10 m needs 16.0 mm"},
    {"FocalLength2015", En2015, Calculator::FocalLength, "4", "10", "12.0",
     "752 px across the 4 m object: 188.0 px/m, Recognise (Identify needs 250), EN 62676-4:2015\n"
     "Identify at 10 m needs 16.0 mm"},
    // f = 4.8 × 4.7 / 12 = 1.88, shown as 1.8: 752 × 1.8 / (4.8 × 4.7) = 60 px/m. Discern needs
    // 80 × 4.8 × 4.7 / 752 = 2.4 mm exactly, though the double is 2.4000000000000004.
    {"FocalLengthNeededIsAnExactStep", Iec2025, Calculator::FocalLength, "12", "4.7", "1.8",
     "752 px across the 12 m object: 60.0 px/m, Outline (Discern needs 80), IEC 62676-4:2025\n"
     "Discern at 4.7 m needs 2.4 mm"},
    // Observe needs 62.5 × 4.8 × 4.7 / 752 = 1.875 mm: 1.8 would miss it.
    {"FocalLengthNeededRoundedUp", En2015, Calculator::FocalLength, "12", "4.7", "1.8",
     "752 px across the 12 m object: 60.0 px/m, Detect (Observe needs 62.5), EN 62676-4:2015\n"
     "Observe at 4.7 m needs 1.9 mm"},
    // L = 8 × 4 / 4.8 = 6.67, shown as 6.6: 752 × 8 / (4.8 × 6.6) = 189.9 px/m; Characterise holds
    // up to 752 × 8 / (4.8 × 250) = 5.01 m.
    {"Distance2025", Iec2025, Calculator::Distance, "4", "8", "6.6",
     "752 px across the 4 m object: 189.8 px/m, Perceive (Characterise needs 250), "
     "IEC 62676-4:2025\nCharacterise holds up to 5.0 m at 8 mm"},
    {"Distance2015", En2015, Calculator::Distance, "4", "8", "6.6",
     "752 px across the 4 m object: 189.8 px/m, Recognise (Identify needs 250), EN 62676-4:2015\n"
     "Identify holds up to 5.0 m at 8 mm"},
    // L = 8 × 100 / 4.8 = 166.6 m: 7.5 px/m, below either edition's lowest level.
    {"DistanceBelowEveryLevel2025", Iec2025, Calculator::Distance, "100", "8", "166.6",
     "752 px across the 100 m object: 7.5 px/m, no level (Overview needs 20), IEC 62676-4:2025\n"
     "Overview holds up to 62.6 m at 8 mm"},
    {"DistanceBelowEveryLevel2015", En2015, Calculator::Distance, "100", "8", "166.6",
     "752 px across the 100 m object: 7.5 px/m, no level (Monitor needs 12.5), EN 62676-4:2015\n"
     "Monitor holds up to 100.2 m at 8 mm"},
    // L = 8 × 0.1 / 4.8 = 0.17, shown as 0.1: 12533 px/m, above the highest level.
    {"DistanceAboveEveryLevel", Iec2025, Calculator::Distance, "0.1", "8", "0.1",
     "752 px across the 0.1 m object: 12533.3 px/m, Scrutinise, IEC 62676-4:2025"},
    // f = 4.8 × 0.01 / 50 shows as 0.0: no focal length to judge.
    {"FocalLengthShownAsZero", Iec2025, Calculator::FocalLength, "50", "0.01", "0.0", ""},
    // A lone point reads as no distance: the cells show 0.0.
    {"DistanceNotANumber", Iec2025, Calculator::FocalLength, "4", ".", "0.0", ""},
};

class ObjectCellTip : public PlanningTipsWindow, public testing::WithParamInterface<ObjectCase> {
 protected:
  // Fills one calculator and leaves the other alone, which the last check of the test relies on.
  void typeObject(const ObjectCase& c) {
    if (c.calculator == Calculator::FocalLength) {
      enter(form.TxtWandL_W, c.objectWidth);
      enter(form.TxtWandL_L, c.typed);
    } else {
      enter(form.Txt_L_f, c.typed);
      enter(form.Txt_L_W, c.objectWidth);
    }
  }
};

TEST_P(ObjectCellTip, JudgesTheFigureShownOnTheCameraRowAlone) {
  const ObjectCase& c = GetParam();
  density.choose(c.standard);
  takeTypicalRoad();
  typeObject(c);
  const bool focal = c.calculator == Calculator::FocalLength;
  // Stops here if the cell shows another figure, because the expected tip is worked out from this
  // one.
  ASSERT_EQ((focal ? form.lbl_f_3 : form.Lbl_L3)[1].caption(), c.shown);
  EXPECT_EQ(focal ? focalLengthTips() : distanceTips(), onThirdTypeRow(c.tip));
  // The other calculator carries no tip: nothing was typed there.
  EXPECT_EQ(focal ? distanceTips() : focalLengthTips(), onThirdTypeRow(""));
}

INSTANTIATE_TEST_SUITE_P(Values, ObjectCellTip, testing::ValuesIn(ObjectCases),
                         [](const testing::TestParamInfo<ObjectCase>& row) {
                           return row.param.name;
                         });

// The object is typed before any camera is chosen and never typed again, so each later change in
// the tips comes from the camera selection alone.
TEST_F(PlanningTipsWindow, ObjectTipsWaitForACameraAndLeaveWithIt) {
  enter(form.TxtWandL_W, "4");
  enter(form.TxtWandL_L, "10");
  // The cell has its figure already. What is lacking for a tip is the camera with its pixel count.
  ASSERT_EQ(form.lbl_f_3[1].caption(), "12.0");
  EXPECT_FALSE(anyTip());

  chooseCamera(0, "KT-B610");
  // A search backwards from position 0 can match nowhere else, so a result of 0 means that the tip
  // starts with this text.
  EXPECT_EQ(focalLengthTips()[1].rfind("752 px across the 4 m object: 188.0 px/m", 0), 0u);

  // A 1/4-type camera: its own row, at its own figure (3.6 × 10 / 4 = 9.0 mm).
  chooseCamera(1, "KT-D260");
  const std::vector<std::string> onDomeCamera = focalLengthTips();
  EXPECT_EQ(onDomeCamera[1], "");
  // The density is the same as on the 1/3-type row, though the focal length is not: a lens fitted
  // to the object spreads all 752 px over its 4 m, and 752 / 4 = 188.
  EXPECT_EQ(onDomeCamera[2].rfind("752 px across the 4 m object: 188.0 px/m", 0), 0u)
      << onDomeCamera[2];

  form.ChkCameraSelect.click();
  EXPECT_FALSE(anyTip());
}

// line250 leaves out the level's name, because both editions have a level at 250 px/m but call it
// differently; the test puts the name in front.
struct ReachCase {
  const char* name;
  std::function<void(PlanningTipsWindow&)> road;
  std::string line250;  // the Characterise line, the Identify line alike
};

// A range gives a reach for each end. Where there is one focal length, whether the longest is
// missing or equal to the shortest, the line must end after the first reach.
const ReachCase ReachCases[] = {
    // A built-in lens of 2.8 to 10.0 mm on 1/4 type (3.6 mm): 2.8 × 752 / 900 = 2.34,
    // 10.0 × 752 / 900 = 8.36.
    {"BuiltInZoomLens", [](PlanningTipsWindow& t) { t.chooseCamera(1, "KT-D260"); },
     " 250 px/m: up to 2.3 m at 2.8 mm, 8.3 m at 10.0 mm"},
    // One focal length, "-" as the longest: 2.5 × 752 / 900 = 2.09.
    {"BuiltInFixedFocalLength", [](PlanningTipsWindow& t) { t.chooseCamera(1, "KT-D110"); },
     " 250 px/m: up to 2.0 m at 2.5 mm"},
    // The lens that comes with the camera, 2.8 to 6.0 mm, 1296 px on 1/3 type: 2.8 × 1296 / 1200 =
    // 3.02, 6.0 × 1296 / 1200 = 6.48.
    {"FixedLensModel", [](PlanningTipsWindow& t) { t.chooseCamera(0, "KT-N510"); },
     " 250 px/m: up to 3.0 m at 2.8 mm, 6.4 m at 6.0 mm"},
    // A lens of one focal length, 9.0 at both ends: 9.0 × 752 / 1200 = 5.64.
    {"ChosenFixedFocalLens",
     [](PlanningTipsWindow& t) {
       t.chooseCamera(0, "KT-B610");
       choose(t.form.LstLens, "KT-FX90");
     },
     " 250 px/m: up to 5.6 m at 9.0 mm"},
};

class ReachTip : public PlanningTipsWindow, public testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTip, NamesTheEditionThenListsEveryLevelAtTheEndsOfTheRangeInForce) {
  // The road is taken once and both editions are then chosen in the same window, so the second
  // list also has to replace the first.
  GetParam().road(*this);
  for (const DensityStandard standard : DensityStandards) {
    density.choose(standard);
    const DensityEdition& edition = densityEdition(standard);
    const std::vector<std::string> lines = reachLines();
    // The loop below reads one line past each level's index, so a wrong count has to stop the test
    // before it.
    ASSERT_EQ(lines.size(), edition.levels.size() + 1) << form.LBL_Focallength.toolTip();
    EXPECT_EQ(lines[0], edition.name);
    for (std::size_t i = 0; i < edition.levels.size(); ++i) {
      // The space after the name makes sure that the whole name matched and not just the start of
      // a longer one.
      EXPECT_EQ(lines[i + 1].rfind(std::string(edition.levels[i].name) + " ", 0), 0u) << lines[i];
    }
    const std::string level250 = standard == Iec2025 ? "Characterise" : "Identify";
    EXPECT_NE(std::find(lines.begin(), lines.end(), level250 + GetParam().line250), lines.end())
        << form.LBL_Focallength.toolTip();
  }
}

INSTANTIATE_TEST_SUITE_P(Selections, ReachTip, testing::ValuesIn(ReachCases),
                         [](const testing::TestParamInfo<ReachCase>& row) {
                           return row.param.name;
                         });

// The width cell is filled by f and L alone, 4.8 × 10 / 3.8 = 12.63, so a shown figure is not
// enough for a tip. Choosing a camera type without a camera is not enough either.
TEST_F(PlanningTipsWindow, NoTipBeforeACameraIsChosen) {
  enter(form.Txt_ang_f, "3.8");
  enter(form.Txt_ang_L, "10");
  ASSERT_EQ(form.Lbl_angle_3[1].caption(), "12.6");
  EXPECT_FALSE(anyTip());
  form.OptCameraType.click(0);
  EXPECT_FALSE(anyTip());
}

TEST_F(PlanningTipsWindow, UntickingLensSpecificationTakesEveryTipAway) {
  takeTypicalRoad();
  enter(form.Txt_L_W, "4");
  // Makes sure that there is something to take away; otherwise the next check would hold for a
  // window that never had a tip.
  ASSERT_TRUE(anyTip());
  form.ChkCameraSelect.click();
  EXPECT_FALSE(anyTip());
  // The widths are still shown, worked out for every row now.
  EXPECT_EQ(form.Lbl_angle_3[1].caption(), "12.6");
}

TEST_F(PlanningTipsWindow, ChoosingACameraTypeTakesEveryTipAway) {
  takeTypicalRoad();
  enter(form.Txt_L_W, "4");
  // Another type leaves no camera chosen until one is picked from its list, so the figures of the
  // earlier camera must not be judged any longer.
  form.OptCameraType.click(1);
  EXPECT_FALSE(anyTip());
}

TEST_F(PlanningTipsWindow, CameraWithoutBuiltInLensHasNoReachUntilALensIsChosen) {
  chooseCamera(0, "KT-B610");
  EXPECT_EQ(form.LBL_Focallength.toolTip(), "");

  // After a camera with a built-in lens, its range stays in force, but it is not this camera's.
  chooseCamera(1, "KT-D260");
  ASSERT_FALSE(form.LBL_Focallength.toolTip().empty());
  chooseCamera(0, "KT-B610A");
  // Confirms that the shortest focal length of KT-D260 is still held by the form. Tips that
  // trusted this field alone would show a reach that KT-B610A does not have.
  ASSERT_EQ(form.strFMin, "2.8");
  EXPECT_EQ(form.LBL_Focallength.toolTip(), "");

  choose(form.LstLens, "KT-VZ31/8S");
  // The text is the one expected for KT-B610 with this lens: it names the edition, levels and
  // distances, but no camera.
  EXPECT_EQ(form.LBL_Focallength.toolTip(), TypicalRoadReach2025);
}

TEST_F(PlanningTipsWindow, DisabledRowsCarryNoTipThoughTheyShowAWidth) {
  takeTypicalRoad();
  // Unticking empties the sensor type, so every row is worked out again; the camera chosen next
  // disables the rows of the other types.
  form.ChkCameraSelect.click();
  // The first click unticks the box and this one ticks it again, which leaves no camera chosen and
  // widths worked out for every row.
  form.ChkCameraSelect.click();
  chooseCamera(0, "KT-B610");
  enter(form.Txt_ang_f, "3.8");
  // This check and the next establish the case: the row shows a width and is disabled. The empty
  // tip can then be put down to the disabled row and not to an empty cell.
  ASSERT_EQ(form.Lbl_angle_2[1].caption(), "16.8");
  ASSERT_FALSE(form.Lbl_angle_2[1].enabled());
  EXPECT_EQ(widthCellTips(), onThirdTypeRow(TypicalRoadWidth2025));
}

// --- Nothing else changes -----------------------------------------------------------------------

// The same road through a window without the tips and through one with them.
struct TwinWindows {
  // Each window gets its own message box, so that the messages can be compared too. Both boxes
  // stand above the forms that are built with them.
  RecordingMessageBox plainMessages;
  FrmMain plain{plainMessages};
  RecordingMessageBox tippedMessages;
  FrmMain tipped{tippedMessages};
  DensityChoice density;
  PlanningTips tips{tipped, density};

  // The tips are in place before the forms load, so whatever loading sets off is covered by the
  // comparison as well.
  TwinWindows() {
    plain.Form_Load();
    tipped.Form_Load();
  }

  // Tooltips are the one difference allowed. The messages are compared separately, since a message
  // shown and dismissed need not leave a trace in the window.
  void expectAlike() const {
    EXPECT_EQ(everythingButTooltips(tipped), everythingButTooltips(plain));
    EXPECT_EQ(tippedMessages.texts(), plainMessages.texts());
  }
};

// The road takes a bare form and not a fixture, because the same steps must run on both windows.
struct RoadCase {
  const char* name;
  std::function<void(FrmMain&)> road;
};

const RoadCase RoadCases[] = {
    {"TypicalRoad",
     [](FrmMain& form) {
       // A failure here leaves the lambda and not the test: it is recorded, and the windows are
       // still compared.
       ASSERT_TRUE(takeTypicalRoad(form));
       enter(form.Txt_L_W, "2");
     }},
    {"FixedLensThenOutOfRange",
     [](FrmMain& form) {
       form.OptCameraType.click(0);
       choose(form.LstCamera, "KT-N510");
       // KT-N510 comes with a lens of 2.8 to 6.0 mm, so 9 lies outside its range.
       enter(form.Txt_L_f, "9");
       enter(form.Txt_ang_L, "5");
     }},
    {"BuiltInLensThenLensCameraThenUntick",
     [](FrmMain& form) {
       form.OptCameraType.click(1);
       choose(form.LstCamera, "KT-D260");
       enter(form.TxtWandL_H, "3");
       form.OptCameraType.click(0);
       choose(form.LstCamera, "KT-B610A");
       enter(form.Txt_ang_f, "4");
       form.ChkCameraSelect.click();
       // Typed while the box is unticked, so the widths change with no camera in force before the
       // box is ticked again.
       enter(form.Txt_ang_L, "12");
       form.ChkCameraSelect.click();
     }},
    {"OneFocalLengthLens",
     [](FrmMain& form) {
       form.OptCameraType.click(0);
       choose(form.LstCamera, "KT-B610");
       choose(form.LstLens, "KT-FX90");
       // KT-FX90 has 9.0 mm at both ends, so 90 is out of range for a lens with a single focal
       // length.
       enter(form.Txt_L_f, "90");
       enter(form.Txtillumination_M0, "0.5");
     }},
};

class WithAndWithoutTips : public testing::TestWithParam<RoadCase> {};

TEST_P(WithAndWithoutTips, WindowShowsTheSame) {
  TwinWindows twins;
  GetParam().road(twins.plain);
  GetParam().road(twins.tipped);
  twins.expectAlike();
  // The tips made again for the other edition touch nothing else either.
  twins.density.choose(DensityStandard::En2015);
  twins.expectAlike();
}

INSTANTIATE_TEST_SUITE_P(Roads, WithAndWithoutTips, testing::ValuesIn(RoadCases),
                         [](const testing::TestParamInfo<RoadCase>& row) {
                           return row.param.name;
                         });

// Replays each file of the corpus directory as a list of actions, which reaches orders of clicks
// and keys that the written roads do not.
TEST(WithAndWithoutTipsCorpus, EverySeedSessionShowsTheSame) {
  namespace fs = std::filesystem;
  std::size_t sessions = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(TARVISK_FUZZ_CORPUS)) {
    // Adds the file's name to a failure, since the loop runs all sessions within one test.
    SCOPED_TRACE(entry.path().filename().string());
    std::ifstream in(entry.path(), std::ios::binary);
    // Stream buffer iterators take every byte as it is; formatted reading would skip bytes that
    // look like white space and shift the actions.
    const std::vector<std::uint8_t> script{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // New windows for each session, so that no state carries over and the order in which the
    // directory lists its files does not matter.
    TwinWindows twins;
    runActions(twins.plain, script);
    runActions(twins.tipped, script);
    twins.expectAlike();
    ++sessions;
  }
  // An empty directory would otherwise pass without comparing anything.
  EXPECT_GT(sessions, 0u) << "no seed sessions in " << TARVISK_FUZZ_CORPUS;
}

}  // namespace
}  // namespace tarvisk
