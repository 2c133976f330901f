#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "optics/LensProjection.h"
#include "planning/DensityEditions.h"
#include "planning/MountingGeometry.h"
#include "planning/ViewFootprint.h"

namespace tarvisk {
namespace {

using Kind = ProjectionKind;
using Reach = LevelStretch::Reach;

// An equidistant lens of 1.6 mm on 5.12 × 3.84 mm of 2560 px, 183.3° across, on a ceiling 3 m
// above the floor, looking straight down.
Mounting ceilingFisheye() {
  Mounting m{5.12, 3.84, 2560, 1.6, 3.0, 0, 2.0, 90.0};
  m.projection = {Kind::Equidistant};
  return m;
}

TEST(CeilingFisheyeTest, LevelsLieInRingsAroundThePointBelow) {
  // The rings of the worked case of the projection's own test: 266.67·cosθ px/m at 3·tanθ.
  const Mounting m = ceilingFisheye();
  const MountingView v = mountingView(m);
  EXPECT_TRUE(isCeilingFisheye(m, v));
  // 2·2.56/1.6 rad = 183.3465°, to 2 decimals as the angle calculator cuts them.
  EXPECT_NEAR(v.angleW, 183.34, 1e-9);
  const std::vector<GroundRing> rings = levelRings(m, En2015Edition);
  const std::array<std::optional<double>, 6> expected{63.930, 31.859, 12.443,
                                                      5.6533, 1.1136, std::nullopt};
  ASSERT_EQ(rings.size(), expected.size());
  for (std::size_t i = 0; i < rings.size(); ++i) {
    SCOPED_TRACE(En2015Edition.levels[i].name);
    ASSERT_EQ(rings[i].radius.has_value(), expected[i].has_value());
    if (!expected[i]) continue;
    EXPECT_NEAR(*rings[i].radius, *expected[i], 1e-3);
    // The side view's stretch of the level runs from under the camera to its ring, or to the
    // frame's edge down, 2.4 rad across: 3·tan(1.2) = 7.7165 m out, with the ring beyond it.
    const LevelStretch stretch = levelStretch(m, v, En2015Edition.levels[i].pixelsPerMetre);
    if (*expected[i] < 7.7165) {
      EXPECT_EQ(stretch.reach, Reach::Ends);
      EXPECT_NEAR(stretch.end, *rings[i].radius, 1e-6);
    } else {
      EXPECT_EQ(stretch.reach, Reach::ToFarEdge);
      EXPECT_NEAR(stretch.end, 7.7165, 1e-4);
      EXPECT_NEAR(stretch.beyond, *rings[i].radius, 1e-6);
    }
  }
  EXPECT_DOUBLE_EQ(v.atTarget.nearEdge, 0);
}

TEST(CeilingFisheyeTest, OnlyAKnownWideLensLookingStraightDownIsOne) {
  Mounting rectilinear = ceilingFisheye();
  rectilinear.projection = {};
  EXPECT_FALSE(isCeilingFisheye(rectilinear, mountingView(rectilinear)));
  Mounting tilted = ceilingFisheye();
  tilted.tilt = 80;
  EXPECT_FALSE(isCeilingFisheye(tilted, mountingView(tilted)));
  // 2·asin(2.56/3.2) = 106.3° across: an equisolid lens of 1.6 mm is no fisheye on this sensor.
  Mounting narrow = ceilingFisheye();
  narrow.projection = {Kind::Equisolid};
  narrow.focalLength = 4.0;
  EXPECT_FALSE(isCeilingFisheye(narrow, mountingView(narrow)));
}

TEST(LensGeometryTest, OnTheAxisEveryProjectionGivesThePinholesDensity) {
  // The typical mounting, axis on a face 6 m away at 2.8 mm: the density at the depth is the
  // same whatever the lens; the angles and the edges are the lens's own.
  const Mounting pinhole{4.8, 3.6, 752, 2.8, 4.0, 1.6, 6.0, std::nullopt};
  const MountingView p = mountingView(pinhole);
  for (const Kind kind : {Kind::Equidistant, Kind::Equisolid, Kind::Stereographic}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Mounting m = pinhole;
    m.projection = {kind};
    const MountingView v = mountingView(m);
    ASSERT_TRUE(v.density);
    EXPECT_NEAR(*v.density, *p.density, 1e-9);
    EXPECT_GT(v.angleW, p.angleW);
    EXPECT_LT(v.atTarget.nearEdge, p.atTarget.nearEdge);
  }
  // Equidistant down: 2·1.8/2.8 rad = 73.666°, so the near edge at face height lies
  // 2.4/tan(21.801° + 36.833°) = 2.4/1.6405 = 1.4630 m out.
  Mounting equidistant = pinhole;
  equidistant.projection = {Kind::Equidistant};
  const MountingView e = mountingView(equidistant);
  EXPECT_NEAR(e.verticalView, 73.6660, 1e-4);
  EXPECT_NEAR(e.atTarget.nearEdge, 1.4630, 1e-4);
}

TEST(LensGeometryTest, TheEdgeDensityStandsBesideTheCentres) {
  // 2.8 mm on 3.6 mm of 1280 px, axis on a target 10 m away on the level: the centre's
  // 99.56 px/m, and at the side edge equisolid 94.27 along the radius and 105.13 across it.
  Mounting m{3.6, 2.7, 1280, 2.8, 5.0, 5.0 - 1e-9, 10.0, std::nullopt};
  m.projection = {Kind::Equisolid};
  const MountingView v = mountingView(m);
  ASSERT_TRUE(v.density);
  EXPECT_NEAR(*v.density, 99.5556, 1e-3);
  EXPECT_NEAR(v.edgeDensity.alongRadius, 94.27, 1e-2);
  EXPECT_NEAR(v.edgeDensity.acrossRadius, 105.13, 1e-2);
}

TEST(LensGeometryTest, ALevelStartsWhereTheDensityRisesToIt) {
  // An orthographic lens, r = f·sinθ, of 2 mm on 5.12 mm of 2560 px (500 px/mm), 5 m up and
  // tilted 30°: its view reaches past straight down, so the near edge is the foot of the pole.
  // There the ray is 60° off the axis and 5 m long: along the radius 2 · cos 60° · 500 / 5 =
  // 100 px/m, short of 125. Out along the ground at x, seen β = atan(5/x) below the horizontal,
  // the lower density is 2 · cos(β − 30°) · 500 · sin β / 5, which reaches 125 where
  // cos(β − 30°) · sin β = 0.625: at β = 80.7°, x = 0.82 m, and falls back under it at β = 39.3°,
  // x = 6.11 m.
  Mounting m{5.12, 3.84, 2560, 2.0, 5.0, 0, 5.0, 30.0};
  m.projection = {Kind::Orthographic};
  const MountingView v = mountingView(m);
  ASSERT_DOUBLE_EQ(v.atTarget.nearEdge, 0);
  const LevelStretch perceive = levelStretch(m, v, 125);
  EXPECT_EQ(perceive.reach, Reach::Ends);
  EXPECT_NEAR(perceive.start, 0.8184, 1e-3);
  EXPECT_NEAR(perceive.end, 6.1099, 1e-3);
  // 100 px/m under the camera is enough for a level of 62.5: that one starts at the near edge.
  EXPECT_DOUBLE_EQ(levelStretch(m, v, 62.5).start, 0);
  // The bands cover the view from the near edge without a gap or an overlap: the lower level
  // holds on both sides of the higher one.
  const std::vector<DensityBand> bands =
      densityBands(m, v, densityEdition(DensityStandard::Iec2025));
  ASSERT_FALSE(bands.empty());
  double covered = 0;
  double nearest = bands.front().from;
  double farthest = bands.front().to;
  for (const DensityBand& band : bands) {
    EXPECT_LT(band.from, band.to);
    covered += band.to - band.from;
    nearest = std::min(nearest, band.from);
    farthest = std::max(farthest, band.to);
  }
  EXPECT_DOUBLE_EQ(nearest, 0);
  EXPECT_NEAR(covered, farthest - nearest, 1e-9);
  // A rectilinear lens's every level still starts at the near edge.
  Mounting pinhole = m;
  pinhole.projection = {};
  const MountingView straight = mountingView(pinhole);
  EXPECT_EQ(levelStretch(pinhole, straight, 125).start, straight.atTarget.nearEdge);
}

TEST(LensGeometryTest, AFisheyeFootprintFollowsTheFrame) {
  // Equidistant 2.0 mm on 4.8 × 3.6 mm looking straight down from 3 m: under the camera the
  // side edge is 1.2 rad off the axis, 3·tan(1.2) = 7.7164 m out; farther along, the point at
  // the half width falls on the frame's side edge, 2.4 mm from its centre.
  Mounting m{4.8, 3.6, 1920, 2.0, 3.0, 0, 2.0, 90.0};
  m.projection = {Kind::Equidistant};
  const MountingView v = mountingView(m);
  EXPECT_NEAR(footprintHalfWidth(m, v, 0), 7.7164, 1e-4);
  for (const double along : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(along);
    const double aside = footprintHalfWidth(m, v, along);
    const double offAxis = std::hypot(aside, along);
    const double r = 2.0 * std::atan2(offAxis, 3.0);
    EXPECT_NEAR(r * aside / offAxis, 2.4, 1e-9);
    EXPECT_TRUE(insideFrame(m, v, along, aside * 0.999));
    EXPECT_FALSE(insideFrame(m, v, along, aside * 1.001));
  }
  // Past the far edge (3·tan(0.9) = 3.7808 m) nothing is in the view.
  EXPECT_DOUBLE_EQ(footprintHalfWidth(m, v, 3.79), 0);
}

TEST(LensGeometryTest, AFootprintSideStaysWithinAMillimetreOfTheCurve) {
  Mounting m{4.8, 3.6, 1920, 2.0, 4.0, 1.6, 6.0, 60.0};
  m.projection = {Kind::Equisolid};
  const MountingView v = mountingView(m);
  ASSERT_TRUE(v.atTarget.farEdge);
  const double from = v.atTarget.nearEdge;
  const double to = *v.atTarget.farEdge;
  const std::vector<FootprintPoint> side = footprintSide(m, v, from, to, 0.001);
  ASSERT_GE(side.size(), 3u);
  EXPECT_DOUBLE_EQ(side.front().along, from);
  EXPECT_DOUBLE_EQ(side.back().along, to);
  for (std::size_t i = 1; i < side.size(); ++i) {
    for (int k = 1; k < 8; ++k) {
      const double along = side[i - 1].along + (side[i].along - side[i - 1].along) * k / 8;
      const double chord = side[i - 1].aside + (side[i].aside - side[i - 1].aside) * k / 8;
      EXPECT_NEAR(footprintHalfWidth(m, v, along), chord, 0.001) << along;
    }
  }
  // A rectilinear lens's side is straight: its two ends.
  Mounting pinhole = m;
  pinhole.projection = {};
  EXPECT_EQ(footprintSide(pinhole, mountingView(pinhole), from, to, 0.001).size(), 2u);
}

}  // namespace
}  // namespace tarvisk
