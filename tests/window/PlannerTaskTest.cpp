#include "planner/MountingPlanner.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "OpenedPlanner.h"

namespace tarvisk {
namespace {

// Where each level stands in the level choice of the 2025 edition, "None" first.
enum LevelChoice : std::size_t { NoLevel, Overview, Outline, Discern, Perceive, Characterise };
// The level rows run from the highest down: Scrutinise, Validate, Characterise, …
constexpr std::size_t CharacteriseRow = 2;
constexpr std::size_t ScrutiniseRow = 0;
constexpr std::size_t OverviewRow = 6;

// The planner of the worked plan: KT-B610 with KT-VZ31/8S (4.8 × 3.6 mm, 752 px, 3.8 to 8.0 mm)
// at f 8.0, hung at 4.0 m with the lens axis on a face (1.6 m) 6.0 m away; the density on the
// face is 752 × 8 ÷ (4.8 × 6.4622) = 193.948 px/m.
struct PlannerTaskTest : OpenedPlanner {
  void SetUp() override {
    OpenedPlanner::SetUp();
    ASSERT_TRUE(chooseTypicalCamera(form));
    planner->TxtFocalLength.setText("8.0");
  }

  PlannerTask& task() { return planner->Task; }
  TaskInputs& inputs() { return planner->Task.Inputs; }
};

using Setup = std::function<void(MountingPlanner&)>;

struct TaskCase {
  std::string name;
  Setup setup;
  std::vector<std::pair<Label PlannerTask::*, std::string_view>> figures;
  std::vector<std::pair<std::size_t, std::string_view>> frames;  // by level row
  std::string_view status;
};

Setup level(std::size_t choice) {
  return [choice](MountingPlanner& p) { p.Task.Inputs.CboLevelToMeet.choose(choice); };
}

Setup typed(PlannerEntry TaskInputs::*box, std::string_view text) {
  return [box, text](MountingPlanner& p) { ASSERT_TRUE((p.Task.Inputs.*box).setText(text)); };
}

Setup both(Setup first, Setup second) {
  return [first, second](MountingPlanner& p) {
    first(p);
    second(p);
  };
}

// An own camera of 4.0 × 3.0 mm and 1000 px behind f 10 mm, hung at 7.6 m over a target at
// 1.6 m, 8.0 m away: the depth is √(8² + 6²) = 10 m and the density 1000 × 10 ÷ (4 × 10) = 250.
void at250PixelsPerMetre(MountingPlanner& p) {
  p.OptCameraSource.click(MountingPlanner::OwnCamera);
  p.TxtSensorWidth.setText("4.0");
  p.TxtSensorHeight.setText("3.0");
  p.TxtPixels.setText("1000");
  p.TxtFocalLength.setText("10");
  p.TxtCameraHeight.setText("7.6");
  p.TxtTargetDistance.setText("8.0");
}

void carAt50(MountingPlanner& p) {
  p.Task.Inputs.CboSpeedChoice.choose(4);
}

// The worked figures first, hand calculations in their comments; the edge cases after them.
const TaskCase TaskCases[] = {
    // f = 250 × 6.4622 × 4.8 ÷ 752 = 10.312 mm, rounded up; with f 8.0 the level's depth is
    // 5.0133 m, reached along the ground at √(5.0133² − 2.4²) = 4.4015 m, cut down.
    {"WorkedCharacteriseAtTheFace",
     level(Characterise),
     {{&PlannerTask::LblLevelMet, "Not met: 193.9 of 250 px/m"},
      {&PlannerTask::LblFocalLengthNeeded, "10.4 mm: beyond the lens's 3.8 to 8.0 mm"},
      {&PlannerTask::LblFarthest, "4.4 m"}},
     {},
     ""},
    // atan(2.4 ÷ 2.0) − 12.680° = 37.514°, rounded steeper: 37.5° would start the view at
    // 2.001 m. At 37.6° it starts at 1.994 m and ends at 2.4 ÷ tan 24.920° = 5.166 m.
    {"WorkedViewStartingAtTheDoorway",
     typed(&TaskInputs::TxtViewStart, "2.0"),
     {{&PlannerTask::LblStartTilt, "37.6°"}, {&PlannerTask::LblViewWithTilt, "2.0 to 5.1 m"}},
     {},
     ""},
    // The feet enter at 4 ÷ tan 34.482° = 5.824 m, the head leaves at 2.2 ÷ tan 9.121° = 13.703 m.
    // Walking 1.5 m/s at 1/30 s: 1.5 ÷ 30 × 193.948 = 9.697 px; for 1 px: 1/290.92 s; through
    // Characterise's stretch of 3.4944 to 4.4395 m at 25 fps: 0.9451 ÷ 1.5 × 25 = 15.75 frames.
    {"WorkedPersonWalking",
     [](MountingPlanner&) {},
     {{&PlannerTask::LblHeadToFeet, "5.9 to 13.7 m"},
      {&PlannerTask::LblBlur, "9.7 px"},
      {&PlannerTask::LblLongestShutter, "1/291 s"},
      {&PlannerTask::LblOffset, "in view: it reaches 1.9 m to each side there"}},
     {{CharacteriseRow, "15 frames"}, {ScrutiniseRow, "–"}},
     ""},
    // 50 km/h is 13.889 m/s: × 250 ÷ 250 = 13.889 px, ÷ 1000: 3.472 px; 13.889 × 250 = 3472.2.
    {"WorkedCarAt1_250s",
     both(at250PixelsPerMetre, both(carAt50, typed(&TaskInputs::TxtShutter, "250"))),
     {{&PlannerTask::LblBlur, "13.9 px"}, {&PlannerTask::LblLongestShutter, "1/3473 s"}},
     {},
     ""},
    {"WorkedCarAt1_1000s",
     both(at250PixelsPerMetre, both(carAt50, typed(&TaskInputs::TxtShutter, "1000"))),
     {{&PlannerTask::LblBlur, "3.5 px"}, {&PlannerTask::LblLongestShutter, "1/3473 s"}},
     {},
     ""},
    {"NoLevelChosen",
     level(NoLevel),
     {{&PlannerTask::LblLevelMet, "–"},
      {&PlannerTask::LblFocalLengthNeeded, "–"},
      {&PlannerTask::LblFarthest, "–"},
      {&PlannerTask::LblStartTilt, "–"}},
     {},
     ""},
    // Overview holds to the far edge: 20 × 6.4622 × 4.8 ÷ 752 = 0.825 mm would do; its depth of
    // 62.667 m lies at √(62.667² − 2.4²) = 62.620 m along the ground.
    {"LevelMetEverywhereInView",
     level(Overview),
     {{&PlannerTask::LblLevelMet, "Met: 193.9 of 20 px/m"},
      {&PlannerTask::LblFocalLengthNeeded, "0.9 mm: shorter than the lens's 3.8 to 8.0 mm"},
      {&PlannerTask::LblFarthest, "62.6 m"}},
     {{OverviewRow, "190 frames"}},
     ""},
    // Scrutinise's depth is 752 × 8 ÷ (4.8 × 1500) = 0.836 m, short of the 2.4 m drop.
    {"LevelMetNowhere",
     level(7),
     {{&PlannerTask::LblLevelMet, "Not met: 193.9 of 1500 px/m"},
      {&PlannerTask::LblFocalLengthNeeded, "61.9 mm: beyond the lens's 3.8 to 8.0 mm"},
      {&PlannerTask::LblFarthest, "nowhere: not even straight below"}},
     {},
     ""},
    // 125 × 6.4622 × 4.8 ÷ 752 = 5.156 mm.
    {"LensAlreadyLongEnough",
     level(Perceive),
     {{&PlannerTask::LblLevelMet, "Met: 193.9 of 125 px/m"},
      {&PlannerTask::LblFocalLengthNeeded, "5.2 mm: within the lens's 3.8 to 8.0 mm"}},
     {},
     ""},
    {"SpeedOfZero",
     typed(&TaskInputs::TxtSpeed, "0"),
     {{&PlannerTask::LblBlur, "0.0 px"},
      {&PlannerTask::LblLongestShutter, "any: the target stands still"}},
     {{CharacteriseRow, "none: the target stands still"}},
     ""},
    // 1.5 ÷ 10 × 193.948 = 29.09 px.
    {"ShutterLongerThanAFrame",
     typed(&TaskInputs::TxtShutter, "10"),
     {{&PlannerTask::LblBlur, "29.1 px"}},
     {},
     "The shutter of 1/10 s is longer than a frame at 25 fps"},
    // The view is 3.8773 m wide at the face's depth: 1.9387 m to each side.
    {"OffsetOutsideTheView",
     both(level(Characterise), typed(&TaskInputs::TxtOffset, "2")),
     {{&PlannerTask::LblOffset, "outside: it reaches 1.9 m to each side there"},
      {&PlannerTask::LblLevelMet, "Not met: the target is outside the view"}},
     {},
     "The target is outside the view\nThe target is 2 m to the side, beyond the view's 1.9 m "
     "there"},
    // At 2.5 m over a face 6 m away the top of the view is 4.15° above the horizon: the head of
    // 2.8 m is seen from 0.3 ÷ tan 4.149° = 4.14 m on, the feet from 2.5 ÷ tan 21.211° = 6.44 m.
    {"PersonTallerThanTheCamera",
     both(typed(&TaskInputs::TxtPersonHeight, "2.8"),
          [](MountingPlanner& p) { p.TxtCameraHeight.setText("2.5"); }),
     {{&PlannerTask::LblHeadToFeet, "from 6.5 m on"}},
     {},
     ""},
    // At 60° the feet enter at 4 ÷ tan 72.68° = 1.25 m; a head of 2.9 m leaves at
    // 1.1 ÷ tan 47.32° = 1.01 m.
    {"PersonNeverSeenWhole",
     both(typed(&TaskInputs::TxtPersonHeight, "2.9"),
          [](MountingPlanner& p) {
            p.OptAim.click(MountingPlanner::TypedTilt);
            p.TxtTilt.setText("60");
          }),
     {{&PlannerTask::LblHeadToFeet, "nowhere"}},
     {},
     "The target is outside the view"},
};

class TaskFiguresTest : public PlannerTaskTest, public testing::WithParamInterface<TaskCase> {};

TEST_P(TaskFiguresTest, ShowsTheWorkedFiguresAndTheirEdgeCases) {
  const TaskCase& c = GetParam();
  c.setup(*planner);
  for (const auto& [label, text] : c.figures) {
    EXPECT_EQ((task().*label).caption(), text) << (task().*label).name();
  }
  for (const auto& [row, text] : c.frames) {
    EXPECT_EQ(task().LblLevelFrames[row].caption(), text) << "row " << row;
  }
  EXPECT_EQ(planner->LblStatus.caption(), c.status);
}

INSTANTIATE_TEST_SUITE_P(Planner, TaskFiguresTest, testing::ValuesIn(TaskCases),
                         [](const testing::TestParamInfo<TaskCase>& row) {
                           return row.param.name;
                         });

TEST_F(PlannerTaskTest, TheButtonsTakeTheFiguresIntoFAndTilt) {
  inputs().CboLevelToMeet.choose(Characterise);
  EXPECT_EQ(task().CmdUseFocalLength.caption(), "Use 10.4 mm");
  task().CmdUseFocalLength.click();
  EXPECT_EQ(planner->TxtFocalLength.text(), "10.4");
  EXPECT_EQ(task().LblLevelMet.caption(), "Met: 252.1 of 250 px/m");
  EXPECT_FALSE(task().CmdUseFocalLength.enabled());

  planner->TxtFocalLength.setText("8.0");
  inputs().TxtViewStart.setText("2.0");
  task().CmdTakeTilt.click();
  EXPECT_TRUE(planner->OptAim[MountingPlanner::TypedTilt].value());
  EXPECT_EQ(planner->TxtTilt.text(), "37.6");
  EXPECT_EQ(planner->LblNearEdge.caption(), "2.0 m");
  EXPECT_EQ(planner->LblFarEdge.caption(), "5.1 m");
  // The face at 6.0 m lies beyond the view's end.
  EXPECT_EQ(planner->LblStatus.caption(), "The target is outside the view");
}

TEST_F(PlannerTaskTest, ASpeedChoiceWritesTheSpeedAndItsUnitAndTypingMakesItTyped) {
  EXPECT_EQ(inputs().CboSpeedChoice.items()[inputs().CboSpeedChoice.index()], "Walking, 1.5 m/s");
  inputs().CboSpeedChoice.choose(3);
  EXPECT_EQ(inputs().TxtSpeed.text(), "30");
  EXPECT_EQ(inputs().CboSpeedUnit.index(), KilometresPerHourUnit);
  // 30 km/h is 8.333 m/s: 8.333 ÷ 30 × 193.948 = 53.87 px.
  EXPECT_EQ(task().LblBlur.caption(), "53.9 px");

  inputs().TxtSpeed.setText("3");
  EXPECT_EQ(inputs().CboSpeedChoice.index(), 0U);
  inputs().CboSpeedUnit.choose(MetresPerSecond);
  EXPECT_EQ(task().LblBlur.caption(), "19.4 px");
}

TEST_F(PlannerTaskTest, AnEditionChangeOffersItsLevelsInTheSamePlace) {
  inputs().CboLevelToMeet.choose(Characterise);
  densityChoice.choose(DensityStandard::En2015);
  ASSERT_EQ(inputs().CboLevelToMeet.items().size(), 7U);
  EXPECT_EQ(inputs().CboLevelToMeet.items()[inputs().CboLevelToMeet.index()],
            "Identify (250 px/m)");
  EXPECT_EQ(task().LblLevelFrames[0].caption(), "–");
  EXPECT_FALSE(task().LblLevelFrames[6].visible());
}

struct BadTaskInput {
  std::string name;
  PlannerEntry TaskInputs::*box;
  std::string_view text;
  Label PlannerTask::*dashed;
  std::string_view status;
};

class BadTaskInputTest : public PlannerTaskTest,
                         public testing::WithParamInterface<BadTaskInput> {};

TEST_P(BadTaskInputTest, DashesWhatDependsOnItAndKeepsTheRestOfThePlan) {
  const BadTaskInput& c = GetParam();
  ASSERT_TRUE((inputs().*c.box).setText(c.text));
  EXPECT_EQ((task().*c.dashed).caption(), "–");
  EXPECT_EQ(planner->LblStatus.caption(), c.status);
  EXPECT_EQ(planner->LblDensity.caption(), "193.9 px/m, 59.1 px/ft");
  EXPECT_TRUE(task().topView());
}

INSTANTIATE_TEST_SUITE_P(
    Planner, BadTaskInputTest,
    testing::Values(
        BadTaskInput{"PersonHeightEmpty", &TaskInputs::TxtPersonHeight, "",
                     &PlannerTask::LblHeadToFeet, "Type the person's height"},
        BadTaskInput{"PersonHeightTooLarge", &TaskInputs::TxtPersonHeight, "3.5",
                     &PlannerTask::LblHeadToFeet, "The person's height must be at most 3 m"},
        BadTaskInput{"ShutterZero", &TaskInputs::TxtShutter, "0", &PlannerTask::LblBlur,
                     "The shutter's x must be above 0"},
        BadTaskInput{"BlurLimitZero", &TaskInputs::TxtBlurLimit, "0",
                     &PlannerTask::LblLongestShutter, "The blur accepted must be above 0 px"},
        BadTaskInput{"SpeedTooFast", &TaskInputs::TxtSpeed, "101", &PlannerTask::LblBlur,
                     "The speed must be 0 to 100 m/s (360 km/h)"},
        BadTaskInput{"ViewStartALonePoint", &TaskInputs::TxtViewStart, ".",
                     &PlannerTask::LblStartTilt, "Type where the view should start"}),
    [](const testing::TestParamInfo<BadTaskInput>& row) { return row.param.name; });

TEST_F(PlannerTaskTest, TheTopViewIsTheFootprintAtTargetHeightWithTheBandsInsideIt) {
  inputs().TxtOffset.setText("1.5");
  const auto& top = task().topView();
  ASSERT_TRUE(top);
  // The footprint from 3.494 to 2.4 ÷ tan 9.121° = 14.949 m; 4.135 m deep at its near edge: 2
  // × 1.2407 m wide.
  EXPECT_NEAR(top->nearEdge, 3.4944, 1e-3);
  EXPECT_NEAR(top->farEdge, 14.9486, 1e-3);
  EXPECT_TRUE(top->farEdgeInView);
  EXPECT_NEAR(top->nearHalfWidth, 1.2407, 1e-3);
  EXPECT_GT(top->farHalfWidth, top->nearHalfWidth);
  EXPECT_EQ(top->offset, 1.5);
  EXPECT_TRUE(top->targetInView);
  for (const DensityBand& band : top->bands) {
    EXPECT_GE(band.from, top->nearEdge);
    EXPECT_LE(band.to, top->farEdge);
  }
  EXPECT_EQ(task().topViewDescription(),
            "Top view: the view at target height from 3.5 m, 2.4 m wide, to 14.9 m, 8.8 m wide; "
            "the target 6.0 m out and 1.5 m to the side, in view; seen head to feet 5.9 to "
            "13.7 m");
}

TEST_F(PlannerTaskTest, TheResultsSheetCarriesTheTaskInputsAndFigures) {
  inputs().CboLevelToMeet.choose(Characterise);
  const std::string sheet = planner->resultsSheet();
  for (std::string_view line :
       {"\nLevel to meet\tCharacterise (250 px/m)\n", "\nSpeed [m/s]\t1.5\n",
        "\nFocal length the level needs at the target [mm]\t10.4\tbeyond the lens's 3.8 to 8.0 "
        "mm\n",
        "\nFrames through Characterise (250 px/m) [frames]\t15\n"}) {
    EXPECT_NE(sheet.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace tarvisk
