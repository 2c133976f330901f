#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "planning/MotionBlur.h"
#include "planning/PersonInView.h"
#include "planning/TaskSolving.h"
#include "planning/ViewFootprint.h"

namespace tarvisk {
namespace {

constexpr double Tolerance = 1e-3;

double slope(double degrees) {
  return std::tan(degrees * std::numbers::pi / 180);
}

// A 1/3-type sensor, 752 px across, behind f 8.0 mm, hung at 4.0 m over a face (1.6 m) 6.0 m
// away, with the lens axis on the face unless a tilt is given.
Mounting typicalMounting(std::optional<double> tilt = std::nullopt) {
  return {4.8, 3.6, 752, 8.0, 4.0, 1.6, 6.0, tilt};
}

// Hand calculations: the level's depth is 752 × 8 ÷ (4.8 × 250) = 5.0133 m, and with the axis on
// the face its slant distance must not exceed that: √(5.0133² − 2.4²) = 4.4015 m.
TEST(TaskSolvingTest, FarthestOnAxisIsWhereTheSlantDistanceMeetsTheLevelsDepth) {
  const Mounting m = typicalMounting();
  EXPECT_NEAR(levelDepth(m, 250), 5.01333, Tolerance);
  const auto farthest = farthestOnAxis(m, 250);
  ASSERT_TRUE(farthest);
  EXPECT_NEAR(*farthest, 4.40154, Tolerance);
  // Scrutinise's depth, 0.836 m, is short of the 2.4 m drop: not even straight below.
  EXPECT_FALSE(farthestOnAxis(m, 1500));
  // Exactly the drop: straight below and nowhere else.
  const auto below = farthestOnAxis(m, levelDepth(m, 1) / 2.4);
  ASSERT_TRUE(below);
  EXPECT_NEAR(*below, 0, 1e-6);
}

struct TiltCase {
  std::string name;
  double nearEdge;
  double tilt;
};

class TiltForNearEdgeTest : public testing::TestWithParam<TiltCase> {};

TEST_P(TiltForNearEdgeTest, PutsTheLowerEdgeOfTheViewThere) {
  const Mounting m = typicalMounting();
  const double verticalView = mountingView(m).verticalView;
  EXPECT_NEAR(tiltForNearEdge(m, verticalView, GetParam().nearEdge), GetParam().tilt, Tolerance);
}

// atan(2.4 ÷ near edge) less half the vertical view of 25.3608°.
INSTANTIATE_TEST_SUITE_P(
    Cases, TiltForNearEdgeTest,
    testing::Values(TiltCase{"AtTheDoorway", 2.0, 37.51405},
                    TiltCase{"StraightBelow", 0.0, 77.31962},
                    // Level, the view already starts at 2.4 ÷ tan 12.68° = 10.66 m.
                    TiltCase{"FartherThanALevelCameraStarts", 30.0, 0.0}),
    [](const auto& row) { return row.param.name; });

TEST(TaskSolvingTest, TheSolvedTiltStartsTheViewWhereAsked) {
  Mounting m = typicalMounting();
  const double verticalView = mountingView(m).verticalView;
  m.tilt = tiltForNearEdge(m, verticalView, 2.0);
  EXPECT_NEAR(mountingView(m).atTarget.nearEdge, 2.0, 1e-9);
}

struct PersonCase {
  std::string name;
  Mounting mounting;
  double personHeight;
  std::optional<GroundStretch> stretch;
};

class HeadToFeetTest : public testing::TestWithParam<PersonCase> {};

TEST_P(HeadToFeetTest, IsWhereHeadAndFeetAreBothInView) {
  const PersonCase& c = GetParam();
  const auto stretch = headToFeet(c.mounting, mountingView(c.mounting), c.personHeight);
  ASSERT_EQ(stretch.has_value(), c.stretch.has_value());
  if (!stretch) return;
  EXPECT_NEAR(stretch->from, c.stretch->from, Tolerance);
  ASSERT_EQ(stretch->to.has_value(), c.stretch->to.has_value());
  if (stretch->to) {
    EXPECT_NEAR(*stretch->to, *c.stretch->to, Tolerance);
  }
}

// The view runs from 34.482° down to 9.121° down with the axis on the face: the feet enter at
// 4 ÷ tan 34.482° = 5.824 m, the head of 1.8 m leaves at 2.2 ÷ tan 9.121° = 13.703 m.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeadToFeetTest,
    testing::Values(PersonCase{"WorkedPlan", typicalMounting(), 1.8, GroundStretch{5.824, 13.7029}},
                    // At tilt 5 the top of the view is 7.68° above the horizon: no far end.
                    PersonCase{"TopAboveTheHorizon", typicalMounting(5.0), 1.8,
                               GroundStretch{4.0 / slope(17.68038), std::nullopt}},
                    // Taller than the 4 m camera: the head is seen only above the horizon; level,
                    // it enters at 0.5 ÷ tan 12.68° = 2.22 m, before the feet.
                    PersonCase{"TallerThanTheCameraLookingDown", typicalMounting(), 4.5,
                               std::nullopt},
                    PersonCase{"TallerThanTheCameraLookingLevel", typicalMounting(0.0), 4.5,
                               GroundStretch{4.0 / slope(12.68038), std::nullopt}},
                    // Straight down, the head leaves the view at 2.2 ÷ tan 77.32° = 0.495 m.
                    PersonCase{"StraightDown", typicalMounting(90.0), 1.8,
                               GroundStretch{0, 2.2 / slope(77.31962)}}),
    [](const auto& row) { return row.param.name; });

TEST(MotionBlurTest, WorkedFigures) {
  // Walking 1.5 m/s at 1/30 s on 193.948 px/m; a car at 50 km/h on 250 px/m.
  EXPECT_NEAR(blurPixels(1.5, 1.0 / 30, 193.94846), 9.69742, Tolerance);
  EXPECT_NEAR(*longestShutterDivisor(1.5, 193.94846, 1), 290.92270, Tolerance);
  EXPECT_NEAR(blurPixels(50 * KilometresPerHour, 1.0 / 1000, 250), 3.47222, Tolerance);
  EXPECT_NEAR(*longestShutterDivisor(50 * KilometresPerHour, 250, 1), 3472.2222, Tolerance);
  EXPECT_NEAR(*framesThrough(4.43953 - 3.4944, 1.5, 25), 15.7521, Tolerance);
}

TEST(MotionBlurTest, ATargetStandingStillIsSharpAtAnyShutterAndCrossesNothing) {
  EXPECT_EQ(blurPixels(0, 1.0 / 30, 250), 0);
  EXPECT_FALSE(longestShutterDivisor(0, 250, 1));
  EXPECT_FALSE(framesThrough(1, 0, 25));
}

TEST(ViewFootprintTest, WidensWithTheDepthAlongTheAxis) {
  const Mounting m = typicalMounting();
  const MountingView v = mountingView(m);
  // At the target the footprint is as wide as the width covered there.
  EXPECT_NEAR(2 * footprintHalfWidth(m, v, m.targetDistance), v.widthCovered, 1e-9);
  // At the near edge, 3.4944 m: depth 3.4944 cos 21.80° + 2.4 sin 21.80° = 4.1353 m.
  EXPECT_NEAR(footprintHalfWidth(m, v, v.atTarget.nearEdge), 1.24074, Tolerance);
  EXPECT_TRUE(insideWidth(v, v.widthCovered / 2));
  EXPECT_FALSE(insideWidth(v, v.widthCovered / 2 + 1e-6));
}

}  // namespace
}  // namespace tarvisk
