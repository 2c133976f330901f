/*
 * Types into the planner's boxes or chooses in the main window, then reads the planner's captions
 * back as text. The fixture holds the window, the density choice and the planner together, and a
 * started planner follows the other two by itself, so many tests change the window and look at the
 * planner. Tables of worked examples and bad input come first, then the line edits, following the
 * window, the sheet and the side view, and last the replays of byte scripts. Order counts in the
 * steps: choosing the typed tilt puts the axis's tilt into its box, so the tilt is typed after
 * that click.
 */
#include "planner/MountingPlanner.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ActionScript.h"
#include "OpenedPlanner.h"
#include "PlannerScript.h"

namespace tarvisk {
namespace {

// The loaded main window with its planner, as the program builds them.
struct LoadedPlanner : OpenedPlanner {
  // The camera of the worked examples: a 1/3-type sensor, 752 px across, behind a 3.8 to 8.0 mm
  // lens.
  void chooseTypicalCamera() { ASSERT_TRUE(tarvisk::chooseTypicalCamera(form)); }

  // The order is that of the planner's own figure lines, and the tests compare the whole list, so
  // WorkedExample::figures has to name its texts in the same order and number.
  std::vector<std::string> figureTexts() const {
    std::vector<std::string> texts;
    for (const FigureLine& line : planner->figures()) texts.push_back(line.value->caption());
    return texts;
  }

  // Skips hidden rows, so the same call gives seven strings under the 2025 edition and six under
  // the 2015 one. A string joins the row's name and stretch, as in "Perceive (125 px/m): 3.5 to
  // 9.8 m".
  std::vector<std::string> stretchTexts() const {
    std::vector<std::string> texts;
    for (std::size_t row = 0; row < MountingPlanner::LevelRows; ++row) {
      if (planner->LblLevelStretch[row].visible()) {
        texts.push_back(planner->LblLevelName[row].caption() + ": " +
                        planner->LblLevelStretch[row].caption());
      }
    }
    return texts;
  }
};

// ---------------------------------------------------------------------------------------------
// The worked examples

struct WorkedExample {
  // Becomes the last part of the GoogleTest name, which takes letters, digits and underscores and
  // must be unique; hence 3_8mm for 3.8 mm.
  std::string name;
  // Kept as text because it goes into the boxes exactly as a user would type it.
  std::string_view f, cameraHeight, targetHeight, distance;
  // Without a value the lens axis stays on the target; with one the test switches to the typed
  // tilt.
  std::optional<std::string_view> tilt;
  // Angles, tilt, look-down, near and far edge at target height and on the ground, slant,
  // depth, width covered, density, the 2025 level, pixels on a face and both plates.
  std::array<std::string_view, 15> figures;
  // The level alone is named for the second edition: the density on the target does not depend on
  // the edition, only the name of the level it reaches does.
  std::string_view level2015;
  // One string for a visible row, from the densest level to the least dense, in the form
  // stretchTexts() builds.
  std::vector<std::string> stretches2025;
  std::vector<std::string> stretches2015;
};

// Shown for a far edge when half the vertical angle is larger than the tilt. At 3.8 mm the half
// angle is atan(1.8 / 3.8) = 25.3° against a tilt of 21.8°, so the upper ray never comes down. At
// 8.0 mm it is 12.7°, and the ray meets target height at 2.4 / tan(9.12°) = 14.9 m.
constexpr std::string_view NoFar = "none: the top of the view is above the horizon";

// Hand calculations of the planner's worked examples; the raw values are in the geometry's tests.
const WorkedExample WorkedExamples[] = {
    {"AxisOnFaceAt8mm",
     "8.0",
     "4.0",
     "1.6",
     "6.0",
     std::nullopt,
     {"33.4° × 25.4°", "21.8°", "21.8°", "3.5 m", "14.9 m", "5.9 m", "24.9 m", "6.5 m", "6.5 m",
      "3.9 m", "193.9 px/m, 59.1 px/ft", "Perceive", "31 px", "100 px", "59 px"},
     "Recognise",
     {"Scrutinise (1500 px/m): not reached in view", "Validate (500 px/m): not reached in view",
      "Characterise (250 px/m): 3.5 to 4.4 m", "Perceive (125 px/m): 3.5 to 9.8 m",
      "Discern (80 px/m): 3.5 to 14.9 m, the far edge",
      "Outline (40 px/m): 3.5 to 14.9 m, the far edge",
      "Overview (20 px/m): 3.5 to 14.9 m, the far edge"},
     {"Inspect (1000 px/m): not reached in view", "Identify (250 px/m): 3.5 to 4.4 m",
      "Recognise (125 px/m): 3.5 to 9.8 m", "Observe (62.5 px/m): 3.5 to 14.9 m, the far edge",
      "Detect (25 px/m): 3.5 to 14.9 m, the far edge",
      "Monitor (12.5 px/m): 3.5 to 14.9 m, the far edge"}},
    // The horizontal angle is 64.55 after the angle calculator's rounding; the window's own cell
    // decides how it shows (checked against it below).
    {"AxisOnFaceAt3_8mm",
     "3.8",
     "4.0",
     "1.6",
     "6.0",
     std::nullopt,
     {"64.6° × 50.7°", "21.8°", "21.8°", "2.3 m", NoFar, "3.8 m", NoFar, "6.5 m", "6.5 m", "8.2 m",
      "92.1 px/m, 28.0 px/ft", "Discern", "14 px", "47 px", "28 px"},
     "Observe",
     {"Scrutinise (1500 px/m): not reached in view", "Validate (500 px/m): not reached in view",
      "Characterise (250 px/m): not reached in view", "Perceive (125 px/m): 2.3 to 4.1 m",
      "Discern (80 px/m): 2.3 to 7.0 m", "Outline (40 px/m): 2.3 to 15.0 m",
      "Overview (20 px/m): 2.3 to 31.0 m"},
     {"Inspect (1000 px/m): not reached in view", "Identify (250 px/m): not reached in view",
      "Recognise (125 px/m): 2.3 to 4.1 m", "Observe (62.5 px/m): 2.3 to 9.2 m",
      "Detect (25 px/m): 2.3 to 24.6 m", "Monitor (12.5 px/m): 2.3 to 50.3 m"}},
    // 17.49997 px/ft is cut to 17.4, never rounded to 17.5. The level of 125 px/m holds over a
    // stretch too short for tenths, so it is shown to hundredths, inside the true 4.2298 to
    // 4.3071 m.
    {"TiltTypedGroundTarget",
     "3.8",
     "3.0",
     "0",
     "10.0",
     "10",
     {"64.6° × 50.7°", "10.0°", "16.7°", "4.3 m", NoFar, "4.3 m", NoFar, "10.4 m", "10.4 m",
      "13.1 m", "57.4 px/m, 17.4 px/ft", "Outline", "9 px", "29 px", "17 px"},
     "Detect",
     {"Scrutinise (1500 px/m): not reached in view", "Validate (500 px/m): not reached in view",
      "Characterise (250 px/m): not reached in view", "Perceive (125 px/m): 4.23 to 4.30 m",
      "Discern (80 px/m): 4.3 to 7.0 m", "Outline (40 px/m): 4.3 to 14.5 m",
      "Overview (20 px/m): 4.3 to 29.6 m"},
     {"Inspect (1000 px/m): not reached in view", "Identify (250 px/m): not reached in view",
      "Recognise (125 px/m): 4.23 to 4.30 m", "Observe (62.5 px/m): 4.3 to 9.1 m",
      "Detect (25 px/m): 4.3 to 23.6 m", "Monitor (12.5 px/m): 4.3 to 47.8 m"}},
};

// GoogleTest builds a new fixture for every row and test, so the 2015 edition chosen at the end of
// one row does not carry over to the next.
class WorkedExampleTest : public LoadedPlanner,
                          public testing::WithParamInterface<WorkedExample> {};

// Near edges are rounded up and far edges down, so the view shown is never longer than the true
// one. At 8.0 mm the ground is seen from 4 / tan(34.48°) = 5.82 m, shown as 5.9 m, to 24.914 m,
// shown as 24.9 m.
TEST_P(WorkedExampleTest, ShowsEveryFigureAndTheStretchOfEachLevelInBothEditions) {
  const WorkedExample& c = GetParam();
  chooseTypicalCamera();
  MountingPlanner& p = *planner;
  // The choice in the window must already have switched the planner to that camera and filled its
  // boxes. Otherwise the figures below would be those of the planner's starting camera with 1920
  // px, so the test stops here.
  ASSERT_TRUE(p.OptCameraSource[MountingPlanner::ChosenCamera].value());
  ASSERT_EQ(p.TxtSensorWidth.text(), "4.8");
  ASSERT_EQ(p.TxtPixels.text(), "752");
  p.TxtFocalLength.setText(c.f);
  p.TxtCameraHeight.setText(c.cameraHeight);
  p.TxtTargetHeight.setText(c.targetHeight);
  p.TxtTargetDistance.setText(c.distance);
  if (c.tilt) {
    // The click comes first because it writes the axis's tilt into the box, which would replace a
    // tilt typed earlier.
    p.OptAim.click(MountingPlanner::TypedTilt);
    p.TxtTilt.setText(*c.tilt);
  }

  // The density follows from the boxes: at 8.0 mm the depth is √(6² + 2.4²) = 6.462 m, and 752 · 8
  // / (4.8 · 6.462) = 193.95 px/m, cut to 193.9. Pixel counts are cut as well: an EU plate of 0.52
  // m covers 100.85 px and shows 100.
  const std::vector<std::string> expected(c.figures.begin(), c.figures.end());
  EXPECT_EQ(figureTexts(), expected);
  EXPECT_EQ(stretchTexts(), c.stretches2025);
  // The focal lengths of 3.8 and 8.0 mm are the ends of the chosen lens's range, so an empty
  // status also shows that both ends belong to it.
  EXPECT_EQ(p.LblStatus.caption(), "");

  // No box is touched: the edition alone has to bring new names and stretches. The same 193.9 px/m
  // reads Perceive under 2025 and Recognise under 2015, both of which start at 125 px/m.
  densityChoice.choose(DensityStandard::En2015);
  EXPECT_EQ(p.LblLevel.caption(), c.level2015);
  EXPECT_EQ(stretchTexts(), c.stretches2015);
  EXPECT_EQ(p.LblLevelsHeading.caption(),
            "Where each level holds at target height, EN 62676-4:2015");
}

// Compares captions rather than numbers, so the rounding is part of the check: for a horizontal
// angle of 64.55° a planner that rounded in its own way could show 64.5 beside the calculator's
// 64.6.
TEST_P(WorkedExampleTest, ShowsTheAnglesOfViewAsTheAngleCalculatorDoes) {
  const WorkedExample& c = GetParam();
  chooseTypicalCamera();
  enter(form.Txt_ang_f, c.f);
  // Typed a second time because an open planner does not take over what is typed in the angle
  // calculator.
  planner->TxtFocalLength.setText(c.f);
  EXPECT_EQ(planner->LblAngles.caption(),
            form.Lbl_angle_3[4].caption() + "° × " + form.Lbl_angle_3[5].caption() + "°");
}

INSTANTIATE_TEST_SUITE_P(Planner, WorkedExampleTest, testing::ValuesIn(WorkedExamples),
                         [](const testing::TestParamInfo<WorkedExample>& row) {
                           return row.param.name;
                         });

// ---------------------------------------------------------------------------------------------
// Bad input and the status line

struct BadInput {
  std::string name;
  // A pointer to member, so the table can name a box before any planner exists; the test applies
  // it to the planner of its own fixture.
  PlannerEntry MountingPlanner::*box;
  std::string_view text;
  // The whole status line, compared exactly, so a second complaint about the same input would fail
  // the row.
  std::string_view status;
  // The angles need the focal length and the sensor and nothing else, so they stay on show when a
  // height, the distance, the tilt or the pixel count is at fault.
  bool anglesShown;
};

class BadInputTest : public LoadedPlanner, public testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, SaysWhatIsWrongInTheStatusLineAndShowsADashForWhatDependsOnIt) {
  const BadInput& c = GetParam();
  chooseTypicalCamera();
  // The sensor and pixel boxes can be edited for an own camera, while a chosen camera locks them.
  // An own camera also has no catalogue lens, so a bad focal length brings no remark about a
  // lens's range.
  planner->OptCameraSource.click(MountingPlanner::OwnCamera);
  // Brings the tilt box into the plan; with the axis on the target its text would not decide
  // anything.
  planner->OptAim.click(MountingPlanner::TypedTilt);
  // Shows that the plan is without fault up to here, so the status read below comes from the one
  // text typed next.
  ASSERT_EQ(planner->LblStatus.caption(), "");
  // The box must accept the text: it checks characters and length, while ranges are judged by the
  // planner. "10000.1" and "1500.01" just fit the limit of seven characters.
  ASSERT_TRUE(((*planner).*c.box).setText(c.text));

  EXPECT_EQ(planner->LblStatus.caption(), c.status);
  EXPECT_EQ(planner->LblDensity.caption(), "–");
  EXPECT_EQ(planner->LblNearEdge.caption(), "–");
  EXPECT_EQ(planner->LblLevelStretch[0].caption(), "–");
  EXPECT_EQ(planner->LblAngles.caption() != "–", c.anglesShown);
  // A plan with a fault has no side view at all, rather than the drawing of the last good plan.
  EXPECT_FALSE(planner->sideView());
  // Faults in the planner are told in its status line and must not raise a message box.
  EXPECT_TRUE(messages.shown.empty());
}

// The upper limits are tried just beyond their end, such as 100.1 for 100 m and 90.5 for 90°. A
// lone point counts as an empty box and asks for a value, while "0.0" is a number out of range. A
// target at the camera's own 4.0 m is refused like one above it, since the target must be strictly
// lower.
INSTANTIATE_TEST_SUITE_P(
    Planner, BadInputTest,
    testing::Values(BadInput{"EmptyCameraHeight", &MountingPlanner::TxtCameraHeight, "",
                             "Type the camera's mounting height", true},
                    BadInput{"ZeroCameraHeight", &MountingPlanner::TxtCameraHeight, "0.0",
                             "The camera height must be above 0 m", true},
                    BadInput{"LonePointFocalLength", &MountingPlanner::TxtFocalLength, ".",
                             "Type the focal length", false},
                    BadInput{"ZeroSensorWidth", &MountingPlanner::TxtSensorWidth, "0",
                             "The sensor width must be 0.5 to 100 mm", false},
                    BadInput{"NoPixels", &MountingPlanner::TxtPixels, "",
                             "Type the camera's horizontal pixel count", true},
                    BadInput{"EmptyTargetHeight", &MountingPlanner::TxtTargetHeight, "",
                             "Type the target's height", true},
                    BadInput{"EmptyDistance", &MountingPlanner::TxtTargetDistance, "",
                             "Type the target's distance", true},
                    BadInput{"EmptyTilt", &MountingPlanner::TxtTilt, "", "Type the tilt", true},
                    BadInput{"CameraAbove100m", &MountingPlanner::TxtCameraHeight, "100.1",
                             "The camera height must be at most 100 m", true},
                    BadInput{"TargetAbove100m", &MountingPlanner::TxtTargetHeight, "101",
                             "The target height must be 0 to 100 m", true},
                    BadInput{"DistanceAbove10000m", &MountingPlanner::TxtTargetDistance, "10000.1",
                             "The target distance must be 0 to 10 000 m", true},
                    BadInput{"FocalLengthAbove1500mm", &MountingPlanner::TxtFocalLength, "1500.01",
                             "The focal length must be 0.5 to 1500 mm", false},
                    BadInput{"PixelsAbove100000", &MountingPlanner::TxtPixels, "100001",
                             "The pixel count must be 16 to 100 000", true},
                    BadInput{"SensorWiderThan100mm", &MountingPlanner::TxtSensorWidth, "101",
                             "The sensor width must be 0.5 to 100 mm", false},
                    BadInput{"TiltAbove90", &MountingPlanner::TxtTilt, "90.5",
                             "The tilt must be 0 to 90°", true},
                    BadInput{"TargetAtCameraHeight", &MountingPlanner::TxtTargetHeight, "4.0",
                             "The target is not below the camera", true},
                    BadInput{"TargetAboveCamera", &MountingPlanner::TxtTargetHeight, "6",
                             "The target is not below the camera", true}),
    [](const testing::TestParamInfo<BadInput>& row) { return row.param.name; });

// Complaints are joined by line breaks, height before distance. Mending one input removes its line
// and leaves the other; the figures come back once the last is gone.
TEST_F(LoadedPlanner, EveryInputAtFaultIsListedInTheOrderOfTheBoxes) {
  planner->TxtCameraHeight.setText("");
  planner->TxtTargetDistance.setText("");
  EXPECT_EQ(planner->LblStatus.caption(),
            "Type the camera's mounting height\nType the target's distance");
  planner->TxtCameraHeight.setText("4");
  EXPECT_EQ(planner->LblStatus.caption(), "Type the target's distance");
  planner->TxtTargetDistance.setText("6");
  EXPECT_EQ(planner->LblStatus.caption(), "");
  EXPECT_NE(planner->LblDensity.caption(), "–");
}

// The click fills the box with the tilt in force, atan((4.0 − 1.6) / 6.0) = 21.8°, so changing the
// way of aiming does not by itself leave an empty box and a complaint.
TEST_F(LoadedPlanner, ATypedTiltStartsFromTheAxissTilt) {
  chooseTypicalCamera();
  planner->TxtFocalLength.setText("8.0");
  planner->OptAim.click(MountingPlanner::TypedTilt);
  EXPECT_EQ(planner->TxtTilt.text(), "21.8");
  EXPECT_EQ(planner->LblStatus.caption(), "");
}

// At 90° the view reaches 24.2° to either side of straight down (4 mm lens, 3.6 mm sensor height),
// so it includes the point below the camera and the near edges are 0. The target moves to 0.5 m,
// which is atan(0.5 / 2.4) = 11.8° from straight down; at the starting 6.0 m it would be 68.2°
// away.
TEST_F(LoadedPlanner, LookingStraightDownLeavesNoBlindZone) {
  planner->OptAim.click(MountingPlanner::TypedTilt);
  planner->TxtTilt.setText("90");
  planner->TxtTargetDistance.setText("0.5");
  EXPECT_EQ(planner->LblNearEdge.caption(), "0.0 m");
  EXPECT_EQ(planner->LblNearEdgeGround.caption(), "0.0 m");
  EXPECT_EQ(planner->LblStatus.caption(), "");
}

struct LensCase {
  std::string name;
  // Index of the window's camera type: the cameras under 0 take a separate lens, those under 1
  // have a built-in one.
  std::size_t cameraType;
  std::string_view camera;
  // Left empty for a built-in lens, or to leave a camera without the lens it still needs.
  std::optional<std::string_view> lens;
  std::string_view f;
  std::string_view status;
};

// A focal length the lens cannot reach is a remark, not a fault: the status line names it and the
// density is still worked out. The ends of the range belong to it, so 8.0 mm passes and 8.1 mm
// does not.
TEST_F(LoadedPlanner, AFocalLengthOutsideTheLensIsComputedAndToldInTheStatusLine) {
  const LensCase cases[] = {
      {"inside the zoom range", 0, "KT-B610", "KT-VZ31/8S", "8.0", ""},
      {"above the zoom range", 0, "KT-B610", "KT-VZ31/8S", "8.1",
       "The focal length is outside the lens's 3.8 to 8.0 mm"},
      {"below a built-in zoom", 1, "KT-D610", std::nullopt, "3.7",
       "The focal length is outside the lens's 3.8 to 8.0 mm"},
      {"a fixed lens's own focal length", 1, "KT-D110", std::nullopt, "2.5", ""},
      {"beside a fixed lens", 1, "KT-D110", std::nullopt, "2.8",
       "The lens has a fixed focal length of 2.5 mm"},
      {"no lens chosen yet", 0, "KT-B200", std::nullopt, "900", ""},
  };
  // The rows share one planner, so a row with an empty status also shows that the remark of the
  // row before has been withdrawn. In the last row no lens is chosen, so there is no range to hold
  // 900 mm against.
  for (const LensCase& c : cases) {
    SCOPED_TRACE(c.name);
    chooseCamera(c.cameraType, c.camera);
    if (c.lens) choose(form.LstLens, *c.lens);
    planner->TxtFocalLength.setText(c.f);
    EXPECT_EQ(planner->LblStatus.caption(), c.status);
    EXPECT_NE(planner->LblDensity.caption(), "–");
  }
  planner->OptCameraSource.click(MountingPlanner::OwnCamera);
  planner->TxtFocalLength.setText("2.8");
  EXPECT_EQ(planner->LblStatus.caption(), "") << "an own camera has no lens from the catalogue";
}

// ---------------------------------------------------------------------------------------------
// The line edits

TEST(PlannerEntryTest, HoldsDigitsAndAtMostOnePointUpToSevenCharacters) {
  // One text is tried on both kinds of box; the flags say whether the decimal and the whole-number
  // box admit it.
  struct EntryCase {
    std::string_view text;
    bool decimal;
    bool whole;
  };
  // The empty text has to be admitted, or a box could not be cleared for retyping. Seven
  // characters pass and eight do not. Signs, exponents, commas, blanks and digits outside ASCII
  // are refused, so the point is the one decimal mark a box can hold.
  const EntryCase cases[] = {
      {"", true, true},      {"1234567", true, true}, {"12345678", false, false},
      {"12.5", true, false}, {".5", true, false},     {"1.2.3", false, false},
      {"-1", false, false},  {"1e3", false, false},   {"1,5", false, false},
      {" 1", false, false},  {"١٢", false, false},
  };
  PlannerEntry decimal("d", "", EntryKind::Decimal);
  PlannerEntry whole("w", "", EntryKind::WholeNumber);
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(decimal.admits(c.text), c.decimal);
    EXPECT_EQ(whole.admits(c.text), c.whole);
  }
}

// Three texts are set and one change is counted: the first "4.5" raises it, "4.5." is refused for
// its second point and leaves the box alone, and the repeated "4.5" is accepted but alters
// nothing.
TEST(PlannerEntryTest, ARefusedTextLeavesTheBoxAndRaisesNoChange) {
  PlannerEntry box("b", "", EntryKind::Decimal);
  int changes = 0;
  box.Change = [&] { ++changes; };
  EXPECT_TRUE(box.setText("4.5"));
  EXPECT_FALSE(box.setText("4.5."));
  EXPECT_TRUE(box.setText("4.5"));
  EXPECT_EQ(box.text(), "4.5");
  EXPECT_EQ(changes, 1);
}

// The count goes 1, 1, 3: a new text tells the window once, the same text again tells it nothing,
// and the typical camera adds two because camera and lens are separate selections.
TEST_F(LoadedPlanner, EachKeystrokeRecalculatesOnceAndTellsTheWindowOnce) {
  int changes = 0;
  planner->Changed = [&] { ++changes; };
  planner->TxtCameraHeight.setText("5");
  EXPECT_EQ(changes, 1);
  planner->TxtCameraHeight.setText("5");
  EXPECT_EQ(changes, 1);
  chooseTypicalCamera();
  EXPECT_EQ(changes, 3) << "once for the camera, once for its lens";
}

// A key that leaves the plan as it was keeps the figures worked out for it; one that changes the
// plan, or the edition it is figured under, works them out anew.
TEST_F(LoadedPlanner, TheSamePlanIsNotFiguredTwice) {
  planner->TxtCameraHeight.setText("5");
  // Taken after the first edit, so the checks count from here and do not depend on how often
  // figures were made while the planner opened.
  const std::uint64_t made = planner->figuresMade();
  const std::string density = planner->LblDensity.caption();
  // These texts differ from "5", so the box does change, but they read as the same 5 m and the
  // plan stays equal.
  planner->TxtCameraHeight.setText("5.0");
  planner->TxtCameraHeight.setText("5.00");
  EXPECT_EQ(planner->figuresMade(), made);
  EXPECT_EQ(planner->LblDensity.caption(), density);

  planner->TxtCameraHeight.setText("5.5");
  EXPECT_EQ(planner->figuresMade(), made + 1);
  EXPECT_NE(planner->LblDensity.caption(), density);
  // Going back to 5 m checks the text alone; whether the figures are worked out anew for it is
  // left open, which is why the count is read again below.
  planner->TxtCameraHeight.setText("5");
  EXPECT_EQ(planner->LblDensity.caption(), density);

  const std::uint64_t before = planner->figuresMade();
  const std::string heading = planner->LblLevelsHeading.caption();
  // The plan is untouched here, so the single new count comes from the edition alone.
  densityChoice.choose(DensityStandard::En2015);
  EXPECT_EQ(planner->figuresMade(), before + 1);
  EXPECT_NE(planner->LblLevelsHeading.caption(), heading);
}

// ---------------------------------------------------------------------------------------------
// Following the main window

TEST_F(LoadedPlanner, WithNoCameraChosenOnlyAnOwnCameraIsOffered) {
  const auto& chosen = planner->OptCameraSource[MountingPlanner::ChosenCamera];
  // The option is disabled and its tooltip gives the reason, while the own camera starts with
  // boxes that can be edited and a complete plan that gives figures at once.
  EXPECT_FALSE(chosen.enabled());
  EXPECT_TRUE(planner->OptCameraSource[MountingPlanner::OwnCamera].value());
  EXPECT_EQ(planner->chosenCameraToolTip(), "Choose a camera in the main window first");
  EXPECT_TRUE(planner->TxtSensorWidth.enabled());
  EXPECT_EQ(planner->TxtFocalLength.text(), "4.0");
  EXPECT_EQ(planner->TxtCameraHeight.text(), "4.0");
  EXPECT_EQ(planner->Task.Inputs.TxtShutter.text(), "30");
  // The boxes start from the plan that holds nothing said: one source for both.
  EXPECT_EQ(planner->currentPlan(), PlannerPlan{});
  EXPECT_EQ(planner->LblStatus.caption(), "");
  // 1920 px × 4 mm ÷ 4.8 mm over a depth of √(6² + 2.4²) = 6.46 m.
  EXPECT_EQ(planner->LblDensity.caption(), "247.5 px/m, 75.4 px/ft");

  // A click on the disabled option must have no effect: the own camera stays selected and its
  // boxes stay open.
  planner->OptCameraSource.click(MountingPlanner::ChosenCamera);
  EXPECT_TRUE(planner->OptCameraSource[MountingPlanner::OwnCamera].value());
  EXPECT_TRUE(planner->TxtSensorWidth.enabled());
}

TEST_F(LoadedPlanner, FollowsEveryLaterSelectionInTheMainWindow) {
  chooseCamera(0, "KT-B610");
  // Read-only from here on: whatever changes in the planner comes from the selections in the main
  // window.
  const MountingPlanner& p = *planner;
  EXPECT_TRUE(p.OptCameraSource[MountingPlanner::ChosenCamera].enabled());
  EXPECT_TRUE(p.OptCameraSource[MountingPlanner::ChosenCamera].value());
  EXPECT_EQ(p.LblChosenCamera.caption(), "KT-B610, no lens chosen, 1/3type");
  EXPECT_EQ(p.TxtSensorWidth.text(), "4.8");
  EXPECT_EQ(p.TxtSensorHeight.text(), "3.6");
  EXPECT_EQ(p.TxtPixels.text(), "752");
  // Locked because the values belong to the chosen camera; the own-camera option opens the box
  // again.
  EXPECT_FALSE(p.TxtSensorWidth.enabled());

  choose(form.LstLens, "KT-VZ32/6");
  EXPECT_EQ(p.LblChosenCamera.caption(), "KT-B610 with KT-VZ32/6, 1/3type");
  EXPECT_EQ(p.TxtFocalLength.text(), "4.0") << "a selection leaves the focal length";

  chooseCamera(1, "KT-D260");
  EXPECT_EQ(p.LblChosenCamera.caption(), "KT-D260, built-in lens, 1/4type");
  EXPECT_EQ(p.TxtSensorWidth.text(), "3.6");
  EXPECT_EQ(p.TxtSensorHeight.text(), "2.7");

  // Takes the camera selection away again. The planner falls back to an own camera with its boxes
  // open, and keeps the last sensor width of 3.6 mm.
  form.ChkCameraSelect.click();
  EXPECT_TRUE(p.OptCameraSource[MountingPlanner::OwnCamera].value());
  EXPECT_FALSE(p.OptCameraSource[MountingPlanner::ChosenCamera].enabled());
  EXPECT_TRUE(p.TxtSensorWidth.enabled());
  EXPECT_EQ(p.TxtSensorWidth.text(), "3.6") << "an own camera starts from the last one planned";
  EXPECT_TRUE(messages.shown.empty());
}

// A new lens alone must not pull the planner back to the window's camera, because that would
// replace the typed 2560 px with the 752 px of KT-B610.
TEST_F(LoadedPlanner, AnOwnCameraStaysOwnWhileOnlyTheLensChanges) {
  chooseCamera(0, "KT-B610");
  planner->OptCameraSource.click(MountingPlanner::OwnCamera);
  planner->TxtPixels.setText("2560");
  choose(form.LstLens, "KT-VZ31/8S");
  EXPECT_TRUE(planner->OptCameraSource[MountingPlanner::OwnCamera].value());
  EXPECT_EQ(planner->TxtPixels.text(), "2560");
  EXPECT_EQ(planner->TxtFocalLength.text(), "4.0");
}

// Between stop() and start() neither the camera nor the edition reaches the planner and Changed is
// not raised. start() then catches up with both from the window's present state.
TEST_F(LoadedPlanner, AClosedPlannerFollowsNothingUntilItOpensAgain) {
  planner->stop();
  int changes = 0;
  planner->Changed = [&] { ++changes; };
  chooseTypicalCamera();
  densityChoice.choose(DensityStandard::En2015);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(planner->LblChosenCamera.caption(), "");
  planner->start();
  EXPECT_EQ(planner->LblChosenCamera.caption(), "KT-B610 with KT-VZ31/8S, 1/3type");
  EXPECT_EQ(planner->LblLevelName[0].caption(), "Inspect (1000 px/m)");
}

// The window outlives a planner made for it: a choice after the planner has gone must not reach
// it (the sanitizer build sees a call into the gone planner).
TEST_F(LoadedPlanner, APlannerThatHasGoneHearsNothingOfTheWindow) {
  planner.reset();
  chooseTypicalCamera();
  densityChoice.choose(DensityStandard::En2015);
  // The window itself has still taken the choice, so the selection ran to its end without a
  // planner to tell.
  EXPECT_EQ(form.LstLens.text(), "KT-VZ31/8S");
}

// The calculator's f is taken at the first opening or when asked for through
// takeFocalLengthFromWindow(); typing there in between must not overwrite the planner's own value.
TEST_F(LoadedPlanner, TypingInTheMainWindowLeavesThePlannersFocalLength) {
  chooseTypicalCamera();
  planner->TxtFocalLength.setText("6");
  enter(form.Txt_ang_L, "25");
  enter(form.Txt_ang_f, "5");
  EXPECT_EQ(planner->TxtFocalLength.text(), "6");
}

TEST_F(LoadedPlanner, TheFirstOpeningTakesTheFocalLengthFromTheAngleCalculatorFirst) {
  // The sources are tried in turn: the calculator's f if it is above 0, then the shortest f of the
  // chosen lens, then 4.0. An empty box and a 0 both pass to the next source.
  struct SeedCase {
    std::string name;
    std::string_view angleF;
    bool withLens;
    std::string_view seeded;
  };
  const SeedCase cases[] = {
      {"the angle calculator's f", "5.5", true, "5.5"},
      {"the lens's shortest when f reads 0", "0", true, "3.8"},
      {"the lens's shortest when f is empty", "", true, "3.8"},
      {"4.0 without a lens", "", false, "4.0"},
  };
  for (const SeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Two clicks return the box to its state and drop the camera left by the row before. Without
    // them the last row would still find a lens and get 3.8 instead of 4.0.
    form.ChkCameraSelect.click();
    form.ChkCameraSelect.click();
    if (c.withLens) chooseTypicalCamera();
    form.Txt_ang_f.receiveFocus();
    form.Txt_ang_f.setText(c.angleF);
    // A new program's planner.
    planner.reset();
    // The focal length is seeded when a planner first starts, so every row needs a new one; the
    // old planner would keep the value it had. The window and the edition stay the same.
    planner.emplace(form, densityChoice);
    planner->start();
    EXPECT_EQ(planner->TxtFocalLength.text(), c.seeded);
    EXPECT_EQ(planner->TxtCameraHeight.text(), "4.0");
  }
}

TEST_F(LoadedPlanner, ReopenedItKeepsEveryInputAsItWasLeft) {
  chooseTypicalCamera();
  planner->OptCameraSource.click(MountingPlanner::OwnCamera);
  planner->TxtCameraHeight.setText("7");
  planner->TxtFocalLength.setText("12");
  planner->OptAim.click(MountingPlanner::TypedTilt);
  planner->TxtTilt.setText("30");
  planner->stop();
  // Typed while the planner is closed: the second start must not seed the focal length again, so
  // 12 stays.
  enter(form.Txt_ang_f, "6");
  planner->start();
  EXPECT_EQ(planner->TxtCameraHeight.text(), "7");
  EXPECT_EQ(planner->TxtFocalLength.text(), "12");
  EXPECT_EQ(planner->TxtTilt.text(), "30");
  EXPECT_TRUE(planner->OptAim[MountingPlanner::TypedTilt].value());
  EXPECT_TRUE(planner->OptCameraSource[MountingPlanner::OwnCamera].value());
  EXPECT_EQ(planner->LblTilt.caption(), "30.0°");

  // A camera chosen while the planner was closed does switch it from the own camera to the chosen
  // one, but the typed height of 7 m stays.
  planner->stop();
  chooseCamera(1, "KT-D260");
  planner->start();
  EXPECT_TRUE(planner->OptCameraSource[MountingPlanner::ChosenCamera].value())
      << "a camera chosen while it was closed is the one to plan for";
  EXPECT_EQ(planner->LblChosenCamera.caption(), "KT-D260, built-in lens, 1/4type");
  EXPECT_EQ(planner->TxtCameraHeight.text(), "7");
}

// The typed 12 mm survives a change of camera type and of camera; what changes is the lens it is
// held against, first 3.8 to 8.0 mm and then the fixed 2.5 mm.
TEST_F(LoadedPlanner, ASelectionNeverReplacesTheTypedFocalLengthAndSaysWhenItIsOutOfRange) {
  chooseTypicalCamera();
  planner->TxtFocalLength.setText("12");
  EXPECT_EQ(planner->LblStatus.caption(), "The focal length is outside the lens's 3.8 to 8.0 mm");
  form.OptCameraType.click(1);
  EXPECT_EQ(planner->TxtFocalLength.text(), "12");
  chooseCamera(1, "KT-D110");
  EXPECT_EQ(planner->TxtFocalLength.text(), "12");
  EXPECT_EQ(planner->LblStatus.caption(), "The lens has a fixed focal length of 2.5 mm");
}

TEST_F(LoadedPlanner, TakingTheFocalLengthFromTheWindowIsAnEditThatUndoTakesBack) {
  chooseTypicalCamera();
  planner->TxtFocalLength.setText("12");
  enter(form.Txt_ang_f, "6");
  // The value goes in as an edit of the box and not around it, so the box's own undo can bring 12
  // back. The remark disappears because 6 mm lies within 3.8 to 8.0 mm.
  planner->takeFocalLengthFromWindow();
  EXPECT_EQ(planner->TxtFocalLength.text(), "6");
  EXPECT_EQ(planner->LblStatus.caption(), "");
  planner->TxtFocalLength.box().undo();
  EXPECT_EQ(planner->TxtFocalLength.text(), "12");
}

// ---------------------------------------------------------------------------------------------
// The density edition, the sheet and the side view

TEST_F(LoadedPlanner, TheEditionDecidesTheLevelRows) {
  // Hidden rows are entered as "hidden", so finding Overview at the end also proves that the
  // seventh row is visible.
  std::vector<std::string> shown;
  for (std::size_t row = 0; row < MountingPlanner::LevelRows; ++row) {
    shown.push_back(planner->LblLevelName[row].visible() ? planner->LblLevelName[row].caption()
                                                         : "hidden");
  }
  EXPECT_EQ(shown.front(), "Scrutinise (1500 px/m)");
  EXPECT_EQ(shown.back(), "Overview (20 px/m)");
  densityChoice.choose(DensityStandard::En2015);
  EXPECT_EQ(planner->LblLevelName[0].caption(), "Inspect (1000 px/m)");
  // Row 6 is the seventh, and the 2015 edition has six levels. Name and stretch are separate
  // labels, so both have to be hidden.
  EXPECT_FALSE(planner->LblLevelName[6].visible());
  EXPECT_FALSE(planner->LblLevelStretch[6].visible());
  ASSERT_TRUE(planner->sideView());
  // Compared by address: the side view points to the shared edition constant and does not hold a
  // copy.
  EXPECT_EQ(planner->sideView()->edition, &En2015Edition);
}

// Units move from the value into the caption, and a figure of two numbers is split into two rows,
// so a spreadsheet gets plain numbers: "33.4° × 25.4°" becomes 33.4 and 25.4.
TEST_F(LoadedPlanner, TheSheetPutsEveryNumberInACellWithItsUnitInTheCaption) {
  chooseTypicalCamera();
  planner->TxtFocalLength.setText("8.0");
  const std::string sheet = planner->resultsSheet();
  const std::string_view head =
      "Mounting planner\n"
      "Camera\tCamera chosen in the window: KT-B610 with KT-VZ31/8S, 1/3type\n"
      "Sensor width [mm]\t4.8\n"
      "Sensor height [mm]\t3.6\n"
      "Horizontal pixels [px]\t752\n"
      "Focal length f [mm]\t8.0\n"
      "Camera height [m]\t4.0\n"
      "Target height [m]\t1.6\n"
      "Target distance along the ground [m]\t6.0\n"
      "Aim\tLens axis on the target\n"
      "Angles of view, horizontal [°]\t33.4\n"
      "Angles of view, vertical [°]\t25.4\n"
      "Tilt [°]\t21.8\n"
      "Look-down to the target [°]\t21.8\n"
      "Near edge at target height (blind zone) [m]\t3.5\n"
      "Far edge at target height [m]\t14.9\n"
      "Near edge on the ground [m]\t5.9\n"
      "Far edge on the ground [m]\t24.9\n"
      "Slant distance to the target [m]\t6.5\n"
      "Depth along the lens axis [m]\t6.5\n"
      "Width covered at the target [m]\t3.9\n"
      "Density on the target [px/m]\t193.9\n"
      "Density on the target [px/ft]\t59.1\n"
      "Level reached\tPerceive\n"
      "A face (0.16 m) [px]\t31\n"
      "A number plate, EU (0.52 m) [px]\t100\n"
      "A number plate, US (0.305 m) [px]\t59\n"
      "Where each level holds at target height\tIEC 62676-4:2025\n"
      "Level\tDensity [px/m]\tFrom [m]\tTo [m]\n"
      "Scrutinise\t1500\tnot reached in view\n"
      "Validate\t500\tnot reached in view\n"
      "Characterise\t250\t3.5\t4.4\n"
      "Perceive\t125\t3.5\t9.8\n"
      "Discern\t80\t3.5\t14.9\tthe far edge\n"
      "Outline\t40\t3.5\t14.9\tthe far edge\n"
      "Overview\t20\t3.5\t14.9\tthe far edge\n";
  // The sheet must begin with these rows exactly, tabs and order included; what follows them is
  // searched for single rows instead.
  EXPECT_EQ(sheet.substr(0, head.size()), head);
  EXPECT_NE(sheet.find("\nSeen head to feet, from [m]\t5.9\nSeen head to feet, to [m]\t13.7\n"),
            std::string::npos);
  // The status row is left out while there is nothing to complain of; the next test shows it with
  // a fault.
  EXPECT_EQ(sheet.find("Status"), std::string::npos);

  // The comma replaces the point in cells that are numbers. Captions such as "A face (0.16 m)
  // [px]" keep theirs, and whole numbers stay as they are.
  const std::string comma = planner->resultsSheet(DecimalMark::Comma);
  for (std::string_view line :
       {"\nSensor width [mm]\t4,8\n", "\nCharacterise\t250\t3,5\t4,4\n",
        "\nA face (0.16 m) [px]\t31\n", "\nDensity on the target [px/ft]\t59,1\n"}) {
    EXPECT_NE(comma.find(line), std::string::npos) << line;
  }
  const std::string html = planner->resultsHtml(DecimalMark::Comma);
  EXPECT_NE(html.find("<tr><td>Characterise</td><td>250</td><td>3,5</td><td>4,4</td></tr>\n"),
            std::string::npos);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
}

// A cell that holds words or a dash instead of a number loses the unit from its caption, so "Far
// edge at target height [m]" becomes "Far edge at target height". The angles keep their unit and
// value because they do not need the missing height.
TEST_F(LoadedPlanner, FiguresWithoutANumberStayAsTheyAreShown) {
  chooseTypicalCamera();
  planner->TxtFocalLength.setText("3.8");
  planner->TxtCameraHeight.setText("");
  const std::string sheet = planner->resultsSheet();
  for (std::string_view line :
       {"\nFar edge at target height\t–\n", "\nLevel reached\t–\n", "\nCharacterise\t250\t–\n",
        "\nAngles of view, horizontal [°]\t64.6\n",
        "\nStatus\tType the camera's mounting height\n"}) {
    EXPECT_NE(sheet.find(line), std::string::npos) << line;
  }
  planner->TxtCameraHeight.setText("4");
  EXPECT_NE(planner->resultsSheet().find(
                "\nFar edge at target height\tnone: the top of the view is above the horizon\n"),
            std::string::npos);
}

// An own camera is described by its sensor and pixels, a chosen one by its name and lens. The tilt
// is mentioned when it was typed, in the text as typed: 30° and not 30.0°.
TEST_F(LoadedPlanner, APicturesCaptionSaysWhatItShows) {
  EXPECT_EQ(planner->pictureCaption(),
            "Own camera, 4.8 × 3.6 mm, 1920 px; f 4.0 mm; camera at 4.0 m; target 1.6 m high, "
            "6.0 m away; IEC 62676-4:2025");
  chooseTypicalCamera();
  planner->OptAim.click(MountingPlanner::TypedTilt);
  planner->TxtTilt.setText("30");
  densityChoice.choose(DensityStandard::En2015);
  EXPECT_EQ(planner->pictureCaption(),
            "KT-B610 with KT-VZ31/8S, 1/3type; f 4.0 mm; camera at 4.0 m; target 1.6 m high, "
            "6.0 m away; tilted 30°; EN 62676-4:2015");
}

// Levels the view does not reach, here Scrutinise and Validate, are left out. When nothing can be
// drawn, the status text is given as the reason.
TEST_F(LoadedPlanner, TheSideViewIsDescribedInWords) {
  chooseTypicalCamera();
  planner->TxtFocalLength.setText("8.0");
  EXPECT_EQ(planner->sideViewDescription(),
            "Camera at 4.0 m, tilted 21.8°; view at 1.6 m from 3.5 m to 14.9 m; target at 6.0 m; "
            "Characterise from 3.5 to 4.4 m; Perceive from 3.5 to 9.8 m; Discern from 3.5 to "
            "14.9 m, the far edge; Outline from 3.5 to 14.9 m, the far edge; Overview from 3.5 to "
            "14.9 m, the far edge");
  planner->TxtCameraHeight.setText("");
  EXPECT_EQ(planner->sideViewDescription(), "Nothing drawn: Type the camera's mounting height");
}

// The ampersand of an entity must not be escaped again: "<" has to give "&lt;" and not "&amp;lt;".
TEST(PlannerSheetTest, CellsOfHtmlAreEscaped) {
  EXPECT_EQ(sheetHtml({{"a<b", "\"&\""}}, DecimalMark::Point),
            "<html><head><meta charset=\"utf-8\"></head><body><table>\n"
            "<tr><td>a&lt;b</td><td>&quot;&amp;&quot;</td></tr>\n</table></body></html>\n");
}

TEST_F(LoadedPlanner, TheSideViewHasTheBandsOfTheLevelsReachedAndFitsTheFarEdge) {
  chooseTypicalCamera();
  planner->TxtFocalLength.setText("8.0");
  ASSERT_TRUE(planner->sideView());
  const SideViewPlan& plan = *planner->sideView();
  std::vector<std::string_view> levels;
  for (const DensityBand& band : plan.bands) levels.push_back(band.level->name);
  EXPECT_EQ(levels, (std::vector<std::string_view>{"Characterise", "Perceive", "Discern"}));
  EXPECT_NEAR(plan.extent, 24.914, 1e-3);
}

// ---------------------------------------------------------------------------------------------
// Replays of the fuzz target's seed corpus

std::vector<std::uint8_t> readScript(const std::filesystem::path& path) {
  // Binary mode keeps the script's bytes as they are where text mode would translate line ends. A
  // file that cannot be opened gives an empty script.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A loaded window with its planner open, as the fuzz target builds them.
struct OpenPlanner {
  // The order of the members matters: the window takes the message box and the planner takes the
  // window and the edition, so they are built in this order and destroyed in reverse, the planner
  // first.
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice densityChoice;
  MountingPlanner planner{form, densityChoice};
  OpenPlanner() {
    // The window is loaded before the planner starts, since starting takes the camera and the
    // focal length from it.
    form.Form_Load();
    planner.start();
  }
};

// The same bytes are run twice, once as actions on the window with the planner following and once
// as actions on the planner itself. The two runs get separate windows, so neither starts from what
// the other left.
TEST(PlannerReplayTest, EverySeedKeepsThePlannersInvariantsAsWindowAndAsPlannerScript) {
  int replayed = 0;
  for (const auto& file : std::filesystem::directory_iterator(TARVISK_FUZZ_CORPUS)) {
    SCOPED_TRACE(file.path().filename().string());
    const std::vector<std::uint8_t> script = readScript(file.path());
    OpenPlanner asWindowScript;
    EXPECT_FALSE(runActions(asWindowScript.form, script).fault);
    EXPECT_EQ(checkPlannerInvariants(asWindowScript.planner), std::nullopt);
    OpenPlanner asPlannerScript;
    EXPECT_EQ(runPlannerActions(asPlannerScript.planner, asPlannerScript.form,
                                asPlannerScript.densityChoice, script)
                  .fault,
              std::nullopt);
    ++replayed;
  }
  // An empty corpus folder would otherwise pass without a single script having run.
  EXPECT_GT(replayed, 0);
}

// The script finishes on the inputs of the TiltTypedGroundTarget example, whose density is 752 ·
// 3.8 / (4.8 · 10.37) = 57.4 px/m. A change in how the bytes are read as actions would end on
// another camera or density and show here.
TEST_F(LoadedPlanner, TheWorkedExamplesSeedEndsOnTheTypedTilt) {
  const std::vector<std::uint8_t> script =
      readScript(std::filesystem::path(TARVISK_FUZZ_CORPUS) / "planner_worked_examples.bin");
  const PlannerScriptOutcome outcome = runPlannerActions(*planner, form, densityChoice, script);
  EXPECT_EQ(outcome.fault, std::nullopt);
  EXPECT_EQ(planner->LblChosenCamera.caption(), "KT-B610 with KT-VZ31/8S, 1/3type");
  EXPECT_EQ(planner->LblDensity.caption(), "57.4 px/m, 17.4 px/ft");
}

}  // namespace
}  // namespace tarvisk
