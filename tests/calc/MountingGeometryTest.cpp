/*
 * Checks the view of a tilted camera against figures worked out by hand: where the picture's lower
 * and upper edges meet the target height and the ground, how far away the target is and how many
 * pixels fall on a metre there. The tests fill a Mounting, pass it to mountingView and hand both
 * on to levelStretch, densityBands or sideViewExtent, so a view must come from the same mounting
 * it is used with. rayEnd is tested on plain numbers. A far edge or density that does not exist is
 * an empty optional, not a large or zero value.
 */
#include "planning/MountingGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarvisk {
namespace {

using Reach = LevelStretch::Reach;

// A 1/3-type sensor, 752 px across, hung at 4.0 m over a face (1.6 m) 6.0 m away.
Mounting typicalMounting(double f) {
  // The tilt is left empty, which aims the axis at the target: 4.0 − 1.6 = 2.4 m down over 6.0 m
  // gives atan(0.4) = 21.8014°.
  return {4.8, 3.6, 752, f, 4.0, 1.6, 6.0, std::nullopt};
}

struct GeometryCase {
  std::string name;
  Mounting mounting;
  // tilt is the axis's angle below the horizon, lookDown the angle to the target. In the rows they
  // agree while the tilt is empty and part when one is typed, as 10° against 16.6992°.
  double angleW, angleH, tilt, lookDown;
  // The edges at target height and on the ground differ by the ratio of the drops: 3.4944 · 4.0 /
  // 2.4 = 5.824. A target height of 0 makes both pairs equal.
  double nearAtTarget;
  std::optional<double> farAtTarget;
  double nearAtGround;
  std::optional<double> farAtGround;
  // Depth is the part of the slant distance along the axis, 10.4403 · cos(16.6992° − 10°) =
  // 10.3690. Density follows from the width there: 752 / 13.0977 = 57.4146.
  double slant, depth, width, density;
};

class MountingGeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(MountingGeometryTest, GivesTheEdgesDepthAndDensityInFullPrecision) {
  const GeometryCase& c = GetParam();
  const MountingView v = mountingView(c.mounting);
  constexpr double tolerance = 1e-3;
  // The angles are two-decimal figures, compared without the tolerance: 2 · atan(4.8 / 16) is
  // 33.3985°, yet 33.39 is expected, so the figure is cut, not rounded.
  EXPECT_DOUBLE_EQ(v.angleW, c.angleW);
  EXPECT_DOUBLE_EQ(v.angleH, c.angleH);
  EXPECT_NEAR(v.tilt, c.tilt, tolerance);
  EXPECT_NEAR(v.lookDown, c.lookDown, tolerance);
  EXPECT_NEAR(v.atTarget.nearEdge, c.nearAtTarget, tolerance);
  EXPECT_NEAR(v.atGround.nearEdge, c.nearAtGround, tolerance);
  // Whether the edge exists is settled first; ASSERT ends the test on a mismatch, so the
  // dereference below cannot meet an empty optional.
  ASSERT_EQ(v.atTarget.farEdge.has_value(), c.farAtTarget.has_value());
  if (c.farAtTarget) {
    EXPECT_NEAR(*v.atTarget.farEdge, *c.farAtTarget, tolerance);
  }
  ASSERT_EQ(v.atGround.farEdge.has_value(), c.farAtGround.has_value());
  if (c.farAtGround) {
    EXPECT_NEAR(*v.atGround.farEdge, *c.farAtGround, tolerance);
  }
  EXPECT_NEAR(v.slantDistance, c.slant, tolerance);
  EXPECT_NEAR(v.depth, c.depth, tolerance);
  EXPECT_NEAR(v.widthCovered, c.width, tolerance);
  ASSERT_TRUE(v.density);
  EXPECT_NEAR(*v.density, c.density, tolerance);
  EXPECT_TRUE(v.targetInView);
}

// The three worked examples of the planner; the reference values are hand calculations.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, MountingGeometryTest,
    testing::Values(GeometryCase{"AxisOnFaceAt8mm", typicalMounting(8.0), 33.39, 25.36, 21.8014,
                                 21.8014, 3.4944, 14.9486, 5.824, 24.9143, 6.4622, 6.4622, 3.8773,
                                 193.9485},
                    GeometryCase{"AxisOnFaceAt3_8mm", typicalMounting(3.8), 64.55, 50.69, 21.8014,
                                 21.8014, 2.2265, std::nullopt, 3.7108, std::nullopt, 6.4622,
                                 6.4622, 8.1628, 92.1255},
                    GeometryCase{"TiltTypedGroundTarget",
                                 {4.8, 3.6, 752, 3.8, 3.0, 0, 10.0, 10.0},
                                 64.55,
                                 50.69,
                                 10,
                                 16.6992,
                                 4.2298,
                                 std::nullopt,
                                 4.2298,
                                 std::nullopt,
                                 10.4403,
                                 10.3690,
                                 13.0977,
                                 57.4146}),
    [](const testing::TestParamInfo<GeometryCase>& row) { return row.param.name; });

struct StretchCase {
  std::string name;
  double density;
  Reach reach;
  double end;
};

TEST(LevelStretchTest, EndsWhereTheDensityFallsBelowTheLevelAndStopsAtTheFarEdge) {
  // At 8 mm, density times depth is 752 · 8 / 4.8 = 1253.3. Level 250 thus holds to a depth of
  // 5.0133 m, which along the target plane is (5.0133 − 2.4 · sin 21.8014°) / cos 21.8014° =
  // 4.4395 m.
  const Mounting m = typicalMounting(8.0);
  const MountingView v = mountingView(m);
  // The near edge at 3.4944 m and the far edge at 14.9486 m sort the rows: an end before the first
  // is not in view but is still reported, one past the second is held at the far edge.
  const StretchCase cases[] = {
      {"Inspect ends before the near edge", 1000, Reach::NotInView, 0.3899},
      {"Scrutinise would end behind the camera", 1500, Reach::NotInView, -0.0601},
      {"Identify", 250, Reach::Ends, 4.4395},
      {"Recognise", 125, Reach::Ends, 9.8391},
      {"Discern reaches beyond the far edge", 80, Reach::ToFarEdge, 14.9486},
  };
  for (const StretchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelStretch stretch = levelStretch(m, v, c.density);
    EXPECT_EQ(stretch.reach, c.reach);
    EXPECT_NEAR(stretch.end, c.end, 1e-3);
  }
  // beyond keeps the end that the far edge cut off: 1253.3 / 80 = 15.667 m of depth, or 15.9135 m
  // along the plane.
  EXPECT_NEAR(levelStretch(m, v, 80).beyond, 15.9135, 1e-3);
}

TEST(LevelStretchTest, WithoutAFarEdgeALowLevelRunsOnAsFarAsItHolds) {
  const Mounting m = typicalMounting(3.8);
  // The picture's top lies 3.5° above the horizon here, so nothing caps the end: 752 · 3.8 / 4.8 /
  // 12.5 = 47.627 m of depth.
  const LevelStretch monitor = levelStretch(m, mountingView(m), 12.5);
  EXPECT_EQ(monitor.reach, Reach::Ends);
  EXPECT_NEAR(monitor.end, 50.3355, 1e-3);
}

TEST(LevelStretchTest, LookingStraightDownALevelHoldsOverTheWholeViewOrNowhere) {
  // 2.4 m above the plane at 8 mm: 1253.3 px·m over the depth gives 522 px/m everywhere.
  Mounting m = typicalMounting(8.0);
  // At 90° the depth no longer changes along the plane, so no end can be found by dividing by the
  // cosine of the tilt; comparing the one density with the level decides.
  m.tilt = 90;
  const MountingView v = mountingView(m);
  EXPECT_EQ(v.atTarget.nearEdge, 0);
  ASSERT_TRUE(v.atTarget.farEdge);
  EXPECT_NEAR(*v.atTarget.farEdge, 2.4 * std::tan(v.verticalView / 2 * std::numbers::pi / 180),
              1e-9);

  const LevelStretch validate = levelStretch(m, v, 500);
  EXPECT_EQ(validate.reach, Reach::ToFarEdge);
  EXPECT_EQ(validate.end, *v.atTarget.farEdge);
  EXPECT_EQ(levelStretch(m, v, 1000).reach, Reach::NotInView);
}

TEST(MountingEdgesTest, AViewReachingPastStraightDownHasNoBlindZone) {
  // At 3.8 mm the view is 50.7° high: tilted 70°, its lower edge is at 95°.
  Mounting m = typicalMounting(3.8);
  m.tilt = 70;
  const MountingView v = mountingView(m);
  EXPECT_EQ(v.atTarget.nearEdge, 0);
  EXPECT_EQ(v.atGround.nearEdge, 0);
  EXPECT_TRUE(v.atTarget.farEdge);
}

TEST(MountingEdgesTest, ATopEdgeExactlyAtTheHorizonGivesNoFarEdge) {
  Mounting m = typicalMounting(8.0);
  // The upper edge lies at the tilt minus half the view, here exactly 0 because halving this
  // double loses nothing. A level ray never comes down to the plane, so the horizon itself already
  // counts as no far edge.
  m.tilt = mountingView(m).verticalView / 2;
  const MountingView v = mountingView(m);
  EXPECT_FALSE(v.atTarget.farEdge);
  EXPECT_FALSE(v.atGround.farEdge);
}

TEST(MountingEdgesTest, ATypedTiltCanLeaveTheTargetOutOfTheView) {
  Mounting m = typicalMounting(8.0);
  const double lookDown = mountingView(m).lookDown;
  struct TiltCase {
    std::string name;
    double tilt;
    bool inView;
  };
  const double halfView = mountingView(m).verticalView / 2;
  // In view means within half the view, 12.68°, of the axis. The 1e-9 keeps rounding from pushing
  // the edge case out.
  const TiltCase cases[] = {
      {"on the target", lookDown, true},
      {"target at the lower edge", lookDown - halfView + 1e-9, true},
      {"target below the view", lookDown - halfView - 0.1, false},
      {"target above the view", lookDown + halfView + 0.1, false},
      {"straight down", 90, false},
  };
  for (const TiltCase& c : cases) {
    SCOPED_TRACE(c.name);
    m.tilt = c.tilt;
    EXPECT_EQ(mountingView(m).targetInView, c.inView);
  }
}

TEST(MountingEdgesTest, ATargetUnderALevelCameraHasNoDepthAndNoDensity) {
  Mounting m = typicalMounting(8.0);
  // Straight under a level camera the depth is 0 · cos 0° + 2.4 · sin 0° = 0, and pixels per metre
  // would divide by it.
  m.targetDistance = 0;
  m.tilt = 0;
  const MountingView v = mountingView(m);
  EXPECT_EQ(v.depth, 0);
  EXPECT_FALSE(v.density);
  EXPECT_FALSE(v.targetInView);
}

TEST(DensityBandsTest, EachLevelsBandStartsWhereTheNextHigherOneEnds) {
  const Mounting m = typicalMounting(8.0);
  const std::vector<DensityBand> bands = densityBands(m, mountingView(m), En2015Edition);
  struct Band {
    std::string_view level;
    double from, to;
  };
  // Inspect is not reached; Observe reaches the far edge, so Detect and Monitor get no band.
  const Band expected[] = {
      {"Identify", 3.4944, 4.4395}, {"Recognise", 4.4395, 9.8391}, {"Observe", 9.8391, 14.9486}};
  ASSERT_EQ(bands.size(), std::size(expected));
  for (std::size_t i = 0; i < bands.size(); ++i) {
    SCOPED_TRACE(expected[i].level);
    EXPECT_EQ(bands[i].level->name, expected[i].level);
    EXPECT_NEAR(bands[i].from, expected[i].from, 1e-3);
    EXPECT_NEAR(bands[i].to, expected[i].to, 1e-3);
  }
}

TEST(SideViewExtentTest, FitsTheFarEdgeOnTheGroundOrOneAndAHalfTargetDistances) {
  struct ExtentCase {
    std::string name;
    Mounting mounting;
    double extent;
  };
  Mounting far = typicalMounting(3.8);
  far.targetDistance = 30;
  // Without a far edge the extent is 1.5 target distances but at least 10 m: 1.5 · 6 = 9 becomes
  // 10, while 1.5 · 30 = 45 stands.
  const ExtentCase cases[] = {
      {"far edge on the ground", typicalMounting(8.0), 24.9143},
      {"no far edge, near target: at least 10 m", typicalMounting(3.8), 10},
      {"no far edge, far target", far, 45},
  };
  for (const ExtentCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(sideViewExtent(c.mounting, mountingView(c.mounting)), c.extent, 1e-3);
  }
}

TEST(RayEndTest, MeetsTheGroundOrLeavesTheSideViewAtItsExtent) {
  struct RayCase {
    std::string name;
    double degrees;
    double along, up;
  };
  // A camera 4 m up, a side view 10 m wide.
  const RayCase cases[] = {
      {"meets the ground in view", 45, 4, 0},
      {"meets the ground at the extent", std::atan(0.4) * 180 / std::numbers::pi, 10, 0},
      {"meets the ground beyond the extent", 10, 10, 2.2367},
      {"level", 0, 10, 4},
      {"above the horizon", -10, 10, 5.7633},
      {"straight down", 90, 0, 0},
      {"past straight down, behind the pole", 100, -0.7053, 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A ray still in the air at the extent ends there: 10° down gives 4 − 10 · tan 10° = 2.2367 m
    // up. Past 90° the tangent turns negative, so 4 / tan 100° = −0.7053 lands behind the pole.
    const SidePoint end = rayEnd(4, c.degrees, 10);
    EXPECT_NEAR(end.along, c.along, 1e-3);
    EXPECT_NEAR(end.up, c.up, 1e-3);
  }
}

}  // namespace
}  // namespace tarvisk
