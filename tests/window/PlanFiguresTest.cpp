/*
 * Checks figuresOf, which turns a plan and its context into mounting figures, task figures, level
 * rows, a solution and a status list, against values worked out by hand. Small builder functions
 * set the inputs a case is about and leave the rest at a worked plan or the defaults; tables of
 * cases feed such plans to the parameterised tests. A figure carries both its text and its
 * numbers, and the tests pin the two together. Distances err on the cautious side: where a stretch
 * starts is rounded up, where it ends is cut down.
 */
#include "engine/PlanFigures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputBounds.h"

namespace tarvisk {
namespace {

// The camera of the worked examples: a 1/3-type sensor of 4.8 × 3.6 mm, 752 px across, at f 8 mm,
// hung at 4 m with the lens axis on a face at 1.6 m, 6 m away.
PlannerPlan workedPlan() {
  // Fields not set here keep their defaults. With no tilt given, the lens axis goes to the target:
  // atan((4 − 1.6) ÷ 6) = 21.8°.
  PlannerPlan plan;
  plan.camera = {{}, {}, 4.8, 3.6, 752};
  plan.focalLength = 8;
  plan.cameraHeight = 4;
  plan.targetHeight = 1.6;
  plan.targetDistance = 6;
  return plan;
}

std::vector<std::string> texts(const PlanFigures& figures) {
  std::vector<std::string> all;
  for (const Figure& figure : figures.figures) all.push_back(figure.text);
  return all;
}

// Half the vertical view is atan(1.8 ÷ 8) = 12.680°, so its edges lie 34.481° and 9.121° below the
// horizontal. They meet target height, 2.4 m under the lens, at 3.49 and 14.95 m, and the ground,
// 4 m under it, at 5.82 and 24.91 m. The slant of √(6² + 2.4²) = 6.462 m is covered 3.877 m wide,
// which gives 752 ÷ 3.877 = 193.9 px/m.
TEST(PlanFiguresTest, WorkedExampleGivesEveryFigureAsTextAndValue) {
  const PlanFigures f = figuresOf(workedPlan(), {});
  EXPECT_EQ(texts(f),
            (std::vector<std::string>{"33.4° × 25.4°", "21.8°", "21.8°", "3.5 m", "14.9 m", "5.9 m",
                                      "24.9 m", "6.5 m", "6.5 m", "3.9 m", "193.9 px/m, 59.1 px/ft",
                                      "Perceive", "31 px", "100 px", "59 px"}));
  // The near edge (the blind zone) is rounded up, the far edge cut down, both in metres.
  const Figure& near = f[MountingFigure::NearEdge];
  ASSERT_EQ(near.numbers.size(), 1u);
  // The value is the rounded 3.5 of the text, not the exact 3.494, so the two cannot disagree.
  EXPECT_DOUBLE_EQ(*near.value(), 3.5);
  EXPECT_EQ(near.unit(), "m");
  EXPECT_DOUBLE_EQ(*f[MountingFigure::FarEdge].value(), 14.9);
  const Figure& density = f[MountingFigure::Density];
  ASSERT_EQ(density.numbers.size(), 2u);
  EXPECT_EQ(density.numbers[0].digits, "193.9");
  EXPECT_EQ(density.numbers[0].unit, "px/m");
  EXPECT_EQ(density.numbers[1].digits, "59.1");
  EXPECT_EQ(density.numbers[1].unit, "px/ft");
  EXPECT_EQ(f[MountingFigure::Angles].numbers[1].part, "vertical");
  EXPECT_FALSE(f[MountingFigure::Level].value());
  EXPECT_TRUE(f.status.empty());
  ASSERT_TRUE(f.sideView && f.topView && f.footprint);
  EXPECT_NEAR(*f.densityAtTarget(), 193.948, 1e-3);
}

// Density falls with distance, so a level that is reached holds from the near edge until the
// density drops to its need, or to the far edge if that comes first.
TEST(PlanFiguresTest, LevelRowsRunFromTheHighestLevelWithTheirSpans) {
  const PlanFigures f = figuresOf(workedPlan(), {});
  ASSERT_EQ(f.levels.size(), 7u);
  EXPECT_EQ(f.levelsHeading, "Where each level holds at target height, IEC 62676-4:2025");
  EXPECT_EQ(f.levels[0].heading, "Scrutinise (1500 px/m)");
  // The densest point in view is the near edge, 4.136 m deep along the lens axis: 752 × 8 ÷ (4.8 ×
  // 4.136) = 303 px/m, far short of 1500.
  EXPECT_EQ(f.levels[0].stretch.text, "not reached in view");
  EXPECT_FALSE(f.levels[0].runsToAnEnd);
  const LevelRow& characterise = f.levels[2];
  EXPECT_EQ(characterise.stretch.text, "3.5 to 4.4 m");
  ASSERT_EQ(characterise.stretch.numbers.size(), 2u);
  EXPECT_EQ(characterise.stretch.numbers[0].part, "from");
  EXPECT_DOUBLE_EQ(characterise.stretch.numbers[1].value, 4.4);
  EXPECT_TRUE(characterise.runsToAnEnd);
  // The far edge still gets about 85 px/m, enough for this level, so the stretch ends with the
  // view.
  EXPECT_EQ(f.levels[4].stretch.text, "3.5 to 14.9 m, the far edge");
  EXPECT_EQ(f.levels[4].stretch.remark, "the far edge");
  // Walking 1.5 m/s through Characterise's 3.4944 to 4.4395 m at 25 fps: 15.75 frames, cut down.
  EXPECT_EQ(characterise.frames.text, "15 frames");
  EXPECT_DOUBLE_EQ(*characterise.frames.value(), 15);

  const PlanFigures old = figuresOf(workedPlan(), {DensityStandard::En2015, {}, {}});
  ASSERT_EQ(old.levels.size(), 6u);
  EXPECT_EQ(old[MountingFigure::Level].text, "Recognise");
}

TEST(PlanFiguresTest, TaskFiguresCarryTheirRemarksAndTheSolution) {
  PlannerPlan plan = workedPlan();
  plan.task.levelToMeet = "Characterise";
  plan.task.viewStart = 2.0;
  const PlanFigures f = figuresOf(plan, {DensityStandard::Iec2025, FocalRange{3.8, 8.0}, {}});
  // f = 250 × 6.4622 × 4.8 ÷ 752 = 10.312 mm, rounded up.
  const Figure& needed = f[TaskFigure::FocalLengthNeeded];
  EXPECT_EQ(needed.text, "10.4 mm: beyond the lens's 3.8 to 8.0 mm");
  EXPECT_DOUBLE_EQ(*needed.value(), 10.4);
  EXPECT_EQ(needed.unit(), "mm");
  EXPECT_EQ(needed.remark, "beyond the lens's 3.8 to 8.0 mm");
  EXPECT_EQ(f.useFocalLengthCaption, "Use 10.4 mm");
  EXPECT_TRUE(f.canUseFocalLength);
  EXPECT_EQ(f[TaskFigure::LevelMet].text, "Not met: 193.9 of 250 px/m");
  // With the axis on the target, 250 px/m allows a slant of 5.013 m: √(5.013² − 2.4²) = 4.40 m
  // out.
  EXPECT_EQ(f[TaskFigure::Farthest].text, "4.4 m");
  // atan(2.4 ÷ 2.0) − 12.680° = 37.514°, rounded steeper.
  EXPECT_EQ(f[TaskFigure::StartTilt].text, "37.6°");
  EXPECT_EQ(f[TaskFigure::ViewWithTilt].text, "2.0 to 5.1 m");
  EXPECT_TRUE(f.canTakeTilt);
  EXPECT_EQ(*f.solution.startTilt, 37.6);
  // Feet come into view at 5.82 m; a head 2.2 m under the lens leaves it at 2.2 ÷ tan 9.121° =
  // 13.70 m.
  EXPECT_EQ(f[TaskFigure::HeadToFeet].text, "5.9 to 13.7 m");
  EXPECT_EQ(f[TaskFigure::Blur].text, "9.7 px");
  // At 1.5 m/s the target crosses 1.5 × 193.948 = 290.9 px a second; rounding up to 291 keeps the
  // blur under one pixel.
  EXPECT_EQ(f[TaskFigure::LongestShutter].text, "1/291 s");
  EXPECT_EQ(f.solution.longestShutter, 291);
}

struct StatusCase {
  std::string name;
  PlannerPlan plan;
  PlanContext context;
  std::string status;
  bool planned;
};

PlannerPlan withOffset(double offset) {
  PlannerPlan plan = workedPlan();
  plan.task.offset = offset;
  return plan;
}

PlannerPlan withTarget(double height) {
  PlannerPlan plan = workedPlan();
  plan.targetHeight = height;
  return plan;
}

// The shutter is a denominator: 10 stands for 1/10 s.
PlannerPlan withShutter(double shutter) {
  PlannerPlan plan = workedPlan();
  plan.task.shutter = shutter;
  return plan;
}

// An unread box, or a target level with the camera (4 m against 4 m), leaves no plan. A focal
// length outside the lens, a target beside the view or a slow shutter only adds a message: 3 m
// aside is past half of the 3.877 m width, and 1/10 s is longer than 1/25 s.
const StatusCase StatusCases[] = {
    {"UnreadBoxIsNamedAndLeavesNoPlan",
     workedPlan(),
     {DensityStandard::Iec2025, {}, {{PlanInput::CameraHeight, CameraHeightBound.missing}}},
     "Type the camera's mounting height",
     false},
    {"UnreadTiltAsksForATilt",
     workedPlan(),
     {DensityStandard::Iec2025, {}, {{PlanInput::Tilt, TiltBound.missing}}},
     "Type the tilt",
     false},
    {"FocalLengthOutsideTheLens",
     workedPlan(),
     {DensityStandard::Iec2025, FocalRange{2.8, 2.8}, {}},
     "The lens has a fixed focal length of 2.8 mm",
     true},
    {"TargetNotBelowTheCamera", withTarget(4), {}, "The target is not below the camera", false},
    {"TargetBesideTheView",
     withOffset(3),
     {},
     "The target is outside the view\nThe target is 3 m to the side, beyond the view's 1.9 m there",
     true},
    {"ShutterLongerThanAFrame",
     withShutter(10),
     {},
     "The shutter of 1/10 s is longer than a frame at 25 fps",
     true},
    {"MainBoxesBeforeTaskBoxes",
     workedPlan(),
     {DensityStandard::Iec2025,
      {},
      {{PlanInput::FocalLength, FocalLengthBound.missing},
       {PlanInput::PersonHeight, PersonHeightBound.missing}}},
     "Type the focal length\nType the person's height",
     false},
};

class PlanStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(PlanStatusTest, ListsWhatCannotBeAnsweredTheMostSevereFirst) {
  const StatusCase& c = GetParam();
  const PlanFigures f = figuresOf(c.plan, c.context);
  EXPECT_EQ(f.status.text(), c.status);
  EXPECT_EQ(f.sideView.has_value(), c.planned);
  EXPECT_EQ(f[MountingFigure::NearEdge].text == "–", !c.planned);
}

INSTANTIATE_TEST_SUITE_P(Engine, PlanStatusTest, testing::ValuesIn(StatusCases),
                         [](const testing::TestParamInfo<StatusCase>& row) {
                           // GoogleTest names the test from this, so case names must be unique and
                           // hold only letters, digits and underscores.
                           return row.param.name;
                         });

// Plans whose task figures follow the rules the mounting figures and the level rows follow.
struct TaskRuleCase {
  std::string name;
  PlannerPlan plan;
  TaskFigure figure;
  std::string text;
};

PlannerPlan ownCamera(double width, double height, int pixels, double focalLength) {
  PlannerPlan plan;
  plan.camera = {{}, {}, width, height, pixels};
  plan.focalLength = focalLength;
  return plan;
}

// The exact stretch is 1.9250 to 2.0950 m: on tenths it would read "2.0 to 2.0 m".
PlannerPlan shortHeadToFeet() {
  // Half the view is atan(2.5 ÷ 15.91) = 8.93°, so it spans 47.67° to 65.53° below the horizontal:
  // feet show from 4.23 ÷ tan 65.53°, the head until 2.3 ÷ tan 47.67°.
  PlannerPlan plan = ownCamera(8, 5, 1920, 15.91);
  plan.cameraHeight = 4.23;
  plan.targetHeight = 1.25;
  plan.targetDistance = 34.76;
  plan.tilt = 56.6;
  plan.task.personHeight = 1.93;
  return plan;
}

// A 4.12° view tilted about 2.07°: its top comes down to a head 2.2 m below the lens near 10 km.
PlannerPlan farHeadToFeet(double tilt) {
  // At 2.07° the view's top is 0.008° below the horizontal and meets head height some 15 km out;
  // at 2.08° it is 0.018° below and does so at 6909.8 m.
  PlannerPlan plan = ownCamera(4.8, 3.6, 1920, 50);
  plan.tilt = tilt;
  return plan;
}

// The tilt that starts the view at 5.2 m leaves its top 0.01° below the horizontal at f 8.19 mm.
PlannerPlan farViewWithTilt(double focalLength) {
  // Both focal lengths used below give a tilt of 12.4°. Half the view is 12.395° at f 8.19 mm,
  // which puts the far edge near 30 km, and 12.381° at f 8.2 mm, which puts it at 7145.9 m.
  PlannerPlan plan = ownCamera(4.8, 3.6, 1920, focalLength);
  plan.task.viewStart = 5.2;
  return plan;
}

// Overview's 20 px/m on the axis: 3840 × f ÷ (4.8 × 20) m, 12 km at f 300 mm.
PlannerPlan farthestOverview(double focalLength) {
  // At f 200 mm the slant is 8000 m; the horizontal distance is a fraction of a millimetre less,
  // so it is cut down to 7999.9.
  PlannerPlan plan = ownCamera(4.8, 3.6, 3840, focalLength);
  plan.task.levelToMeet = "Overview";
  return plan;
}

PlannerPlan outsideWithTask() {
  PlannerPlan plan = withOffset(3);
  plan.task.levelToMeet = "Characterise";
  return plan;
}

const TaskRuleCase TaskRuleCases[] = {
    {"HeadToFeetOnHundredthsWhereTenthsMeet", shortHeadToFeet(), TaskFigure::HeadToFeet,
     "1.93 to 2.09 m"},
    {"HeadToFeetEndingBeyondTenKilometres", farHeadToFeet(2.07), TaskFigure::HeadToFeet,
     "55.4 m to beyond 10 km"},
    {"HeadToFeetEndingInsideTenKilometres", farHeadToFeet(2.08), TaskFigure::HeadToFeet,
     "55.3 to 6909.8 m"},
    {"ViewWithTiltEndingBeyondTenKilometres", farViewWithTilt(8.19), TaskFigure::ViewWithTilt,
     "5.2 m to beyond 10 km"},
    {"ViewWithTiltEndingInsideTenKilometres", farViewWithTilt(8.2), TaskFigure::ViewWithTilt,
     "5.2 to 7145.9 m"},
    {"FarthestBeyondTenKilometres", farthestOverview(300), TaskFigure::Farthest, "beyond 10 km"},
    {"FarthestInsideTenKilometres", farthestOverview(200), TaskFigure::Farthest, "7999.9 m"},
    {"BlurOfATargetOutsideTheView", outsideWithTask(), TaskFigure::Blur, "–"},
    {"LongestShutterOfATargetOutsideTheView", outsideWithTask(), TaskFigure::LongestShutter, "–"},
    {"LevelOfATargetOutsideTheView", outsideWithTask(), TaskFigure::LevelMet,
     "Not met: the target is outside the view"},
};

class TaskRuleTest : public testing::TestWithParam<TaskRuleCase> {};

TEST_P(TaskRuleTest, FollowsTheRuleOfEveryFigure) {
  const TaskRuleCase& c = GetParam();
  EXPECT_EQ(figuresOf(c.plan, {})[c.figure].text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Engine, TaskRuleTest, testing::ValuesIn(TaskRuleCases),
                         [](const testing::TestParamInfo<TaskRuleCase>& row) {
                           return row.param.name;
                         });

TEST(PlanFiguresTest, HeadToFeetOnHundredthsCarriesItsValues) {
  const PlanFigures f = figuresOf(shortHeadToFeet(), {});
  const Figure& person = f[TaskFigure::HeadToFeet];
  ASSERT_EQ(person.numbers.size(), 2u);
  EXPECT_DOUBLE_EQ(person.numbers[0].value, 1.93);
  EXPECT_EQ(person.numbers[0].part, "from");
  EXPECT_DOUBLE_EQ(person.numbers[1].value, 2.09);
  EXPECT_EQ(person.numbers[1].unit, "m");
  // The target itself is above the view there; the people walking through are still seen.
  EXPECT_EQ(f[MountingFigure::Density].text, "–");
}

TEST(PlanFiguresTest, TargetOutsideTheViewPromisesNothingOnIt) {
  const PlanFigures f = figuresOf(withOffset(3), {});
  EXPECT_EQ(f[MountingFigure::Density].text, "–");
  EXPECT_EQ(f[MountingFigure::WidthCovered].text, "–");
  EXPECT_EQ(f[TaskFigure::Offset].text, "outside: it reaches 1.9 m to each side there");
  ASSERT_TRUE(f.topView);
  EXPECT_FALSE(f.topView->targetInView);
}

}  // namespace
}  // namespace tarvisk
