#include "optics/LensProjection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace tarvisk {
namespace {

constexpr double Pi = std::numbers::pi;

double radians(double degrees) {
  return degrees * Pi / 180;
}

using Kind = ProjectionKind;

struct AnglesCase {
  std::string name;
  LensProjection projection;
  double across, down, diagonal;
  bool acrossWithin, diagonalWithin;
};

// A 4.8 × 3.6 mm sensor (diagonal 6.0) behind f = 2.0 mm: the half sizes over f are 1.2, 0.9
// and 1.5.
//   rectilinear   2·atan(1.2) = 100.3889°, 2·atan(0.9) = 83.9744°, 2·atan(1.5) = 112.6199°
//   equidistant   2·1.2 rad = 137.5099°, 2·0.9 rad = 103.1324°, 2·1.5 rad = 171.8873°
//   equisolid     4·asin(0.6) = 147.4796°, 4·asin(0.45) = 106.9747°, 4·asin(0.75) = 194.3615°
//   stereographic 4·atan(0.6) = 123.8550°, 4·atan(0.45) = 96.9110°, 4·atan(0.75) = 147.4796°
//   orthographic  r = 2.4 and 3.0 lie beyond f = 2.0, the image circle: the frame sees the
//                 whole 180° field across and over the diagonal; down 2·asin(0.9) = 128.3161°
//   fitted, cubic 0: the equidistant lens
class FrameAnglesTest : public testing::TestWithParam<AnglesCase> {};

TEST_P(FrameAnglesTest, GivesEachProjectionsAnglesOfView) {
  const AnglesCase& c = GetParam();
  const FrameAngles a = frameAngles(c.projection, 4.8, 3.6, 2.0);
  EXPECT_NEAR(a.across.degrees, c.across, 1e-4);
  EXPECT_NEAR(a.down.degrees, c.down, 1e-4);
  EXPECT_NEAR(a.diagonal.degrees, c.diagonal, 1e-4);
  EXPECT_EQ(a.across.withinImageCircle, c.acrossWithin);
  EXPECT_TRUE(a.down.withinImageCircle);
  EXPECT_EQ(a.diagonal.withinImageCircle, c.diagonalWithin);
}

INSTANTIATE_TEST_SUITE_P(
    OneSensorAtTwoMillimetres, FrameAnglesTest,
    testing::Values(
        AnglesCase{"Rectilinear", {Kind::Rectilinear}, 100.3889, 83.9744, 112.6199, true, true},
        AnglesCase{"Equidistant", {Kind::Equidistant}, 137.5099, 103.1324, 171.8873, true, true},
        AnglesCase{"Equisolid", {Kind::Equisolid}, 147.4796, 106.9747, 194.3615, true, true},
        AnglesCase{"Stereographic", {Kind::Stereographic}, 123.8550, 96.9110, 147.4796, true, true},
        AnglesCase{"Orthographic", {Kind::Orthographic}, 180, 128.3161, 180, false, false},
        AnglesCase{
            "FittedWithoutCubic", {Kind::Fitted, 0}, 137.5099, 103.1324, 171.8873, true, true}),
    [](const testing::TestParamInfo<AnglesCase>& row) { return row.param.name; });

TEST(FrameAnglesTest, RectilinearAgreesWithTheAngleCalculatorsPinhole) {
  // 2.8 mm on a 3.6 mm wide area: 2·atan(1.8/2.8) = 65.47°, the pinhole's figure for the lens
  // datasheets give about 80° for.
  EXPECT_NEAR(angleOfView({}, 2.8, 3.6).degrees, 65.4705, 1e-4);
}

const std::array<LensProjection, 7> EveryShape{{{Kind::Rectilinear},
                                                {Kind::Equidistant},
                                                {Kind::Equisolid},
                                                {Kind::Stereographic},
                                                {Kind::Orthographic},
                                                {Kind::Fitted, -0.12},
                                                {Kind::Fitted, 0.05}}};

TEST(ImageHeightTest, AngleAndHeightAreInversesOverTheDomain) {
  for (const LensProjection& p : EveryShape) {
    SCOPED_TRACE(static_cast<int>(p.kind));
    SCOPED_TRACE(p.cubic);
    const double last = largestAngleOffAxis(p);
    for (int i = 0; i <= 40; ++i) {
      // Short of the rectilinear lens's 90°, which no image height reaches, and of the fitted
      // shape's last angle, where dr/dθ = 0 leaves the angle to a height's last bits.
      const double theta = last * i / 40 * 0.999;
      const std::optional<double> r = imageHeight(p, 3.0, theta);
      ASSERT_TRUE(r);
      const std::optional<double> back = angleOffAxis(p, 3.0, *r);
      ASSERT_TRUE(back);
      EXPECT_NEAR(*back, theta, 1e-9);
    }
  }
}

TEST(ImageHeightTest, RefusesAnglesAndHeightsBeyondTheDomain) {
  const double f = 2.0;
  // A rectilinear lens never reaches 90°; an orthographic one reaches it at r = f and no
  // further; equisolid ends at 2f, equidistant at πf, both at 180°.
  EXPECT_FALSE(imageHeight({Kind::Rectilinear}, f, Pi / 2));
  EXPECT_TRUE(imageHeight({Kind::Rectilinear}, f, std::nextafter(Pi / 2, 0.0)));
  ASSERT_TRUE(imageHeight({Kind::Orthographic}, f, Pi / 2));
  EXPECT_DOUBLE_EQ(*imageHeight({Kind::Orthographic}, f, Pi / 2), f);
  EXPECT_FALSE(imageHeight({Kind::Orthographic}, f, Pi / 2 + 1e-9));
  EXPECT_FALSE(angleOffAxis({Kind::Orthographic}, f, f + 1e-9));
  EXPECT_FALSE(angleOffAxis({Kind::Equisolid}, f, 2 * f + 1e-9));
  EXPECT_FALSE(angleOffAxis({Kind::Equidistant}, f, Pi * f + 1e-9));
  EXPECT_FALSE(imageHeight({Kind::Equidistant}, f, Pi + 1e-9));
  EXPECT_FALSE(imageHeight({Kind::Stereographic}, f, -1e-9));
  EXPECT_FALSE(angleOffAxis({Kind::Stereographic}, f, -1e-9));
  EXPECT_FALSE(angleOffAxis({Kind::Equidistant}, 0, 1));
  EXPECT_FALSE(angleOffAxis({Kind::Rectilinear}, f, std::numeric_limits<double>::quiet_NaN()));
  // r = f·(θ − θ³/12) rises until 1 − θ²/4 = 0, θ = 2 rad: the fitted shape ends there.
  EXPECT_DOUBLE_EQ(largestAngleOffAxis({Kind::Fitted, -1.0 / 12}), 2.0);
  EXPECT_FALSE(imageHeight({Kind::Fitted, -1.0 / 12}, f, 2.0 + 1e-9));
  EXPECT_FALSE(angleOffAxis({Kind::Fitted, -1.0 / 12}, f, f * (2 - 8.0 / 12) + 1e-9));
}

struct RatesCase {
  std::string name;
  LensProjection projection;
  double alongRadius, acrossRadius;
};

// dr/dθ and r/sinθ at θ = 60° for f = 1:
//   rectilinear   1/cos²60° = 4,           tan60°/sin60° = 1/cos60° = 2
//   equidistant   1,                       (π/3)/sin60° = 1.2092
//   equisolid     cos30° = 0.8660,         2·sin30°/sin60° = 1/cos30° = 1.1547
//   stereographic 1/cos²30° = 1.3333,      2·tan30°/sin60° = 1/cos²30° = 1.3333
//   orthographic  cos60° = 0.5,            1
class OffAxisRatesTest : public testing::TestWithParam<RatesCase> {};

TEST_P(OffAxisRatesTest, SampleAlongAndAcrossTheRadius) {
  const RatesCase& c = GetParam();
  EXPECT_NEAR(radialRate(c.projection, 1.0, radians(60)), c.alongRadius, 1e-4);
  EXPECT_NEAR(tangentialRate(c.projection, 1.0, radians(60)), c.acrossRadius, 1e-4);
  // Every projection samples f per radian on the axis.
  EXPECT_DOUBLE_EQ(radialRate(c.projection, 2.5, 0), 2.5);
  EXPECT_DOUBLE_EQ(tangentialRate(c.projection, 2.5, 0), 2.5);
}

INSTANTIATE_TEST_SUITE_P(
    SixtyDegreesOff, OffAxisRatesTest,
    testing::Values(RatesCase{"Rectilinear", {Kind::Rectilinear}, 4, 2},
                    RatesCase{"Equidistant", {Kind::Equidistant}, 1, 1.2092},
                    RatesCase{"Equisolid", {Kind::Equisolid}, 0.8660, 1.1547},
                    RatesCase{"Stereographic", {Kind::Stereographic}, 1.3333, 1.3333},
                    RatesCase{"Orthographic", {Kind::Orthographic}, 0.5, 1}),
    [](const testing::TestParamInfo<RatesCase>& row) { return row.param.name; });

struct EdgeCase {
  std::string name;
  LensProjection projection;
  double edgeAngle;  // degrees
  double alongRadius, acrossRadius, lower;
};

// A 2.8 mm lens on a 3.6 mm wide area of 1280 px, at 10 m. The centre: 1280 · 2.8 / (3.6 · 10)
// = 99.56 px/m whatever the lens.
//   equisolid: the edge r = 1.8 at 2·asin(1.8/5.6) = 37.50°; along the radius
//     1280 · 2.8·cos(18.75°) / 36 = 94.27 px/m, across it 1280 · (1.8/sin37.50°) / 36 = 105.13:
//     the edge gets 94.27, less than the centre
//   rectilinear: the edge at atan(1.8/2.8) = 32.74°; along 1280 · 2.8/cos²(32.74°) / 36 = 140.70,
//     across 1280 · 2.8/cos(32.74°) / 36 = 118.35: the pinhole stretches its edge
//   equidistant: the edge at 1.8/2.8 rad = 36.83°; along 99.56 as on the axis, across
//     99.56 · 0.6429/sin(36.83°) = 106.76
class EdgeAndCentreTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeAndCentreTest, GivesTheEdgeBesideTheCentre) {
  const EdgeCase& c = GetParam();
  const EdgeAndCentre d = edgeAndCentreDensity(c.projection, 3.6, 1280, 2.8, 10);
  EXPECT_NEAR(d.centre, 99.5556, 1e-4);
  EXPECT_NEAR(d.edgeAngle, radians(c.edgeAngle), 1e-4);
  EXPECT_NEAR(d.edge.alongRadius, c.alongRadius, 1e-2);
  EXPECT_NEAR(d.edge.acrossRadius, c.acrossRadius, 1e-2);
  EXPECT_NEAR(d.edge.lower(), c.lower, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(
    WideLens, EdgeAndCentreTest,
    testing::Values(EdgeCase{"Equisolid", {Kind::Equisolid}, 37.4987, 94.27, 105.13, 94.27},
                    EdgeCase{"Rectilinear", {Kind::Rectilinear}, 32.7352, 140.70, 118.35, 118.35},
                    EdgeCase{"Equidistant", {Kind::Equidistant}, 36.8330, 99.56, 106.76, 99.56}),
    [](const testing::TestParamInfo<EdgeCase>& row) { return row.param.name; });

TEST(ProjectionFitTest, FitsAWideLensWithinADegree) {
  // A 2.8 mm lens on a 1/4-type active area, 3.6 × 2.7 mm (diagonal 4.5), is about 80° across
  // where the pinhole gives 65.5°. The down and diagonal angles, 58° and 106°, are assumed in
  // proportion for such a lens, not quoted from a datasheet.
  // By hand from the fit's k₁ = 2.7693, k₂ = −0.3936: at 40° = 0.6981 rad, r = 2.7693 · 0.6981
  // − 0.3936 · 0.6981³ = 1.9333 − 0.1339 = 1.7994 ≈ 1.8, half the width; the focal length the
  // angles imply is near the lens's 2.8.
  const ProjectionFitResult result = fitProjection({80, 58, 106, 3.6, 2.7});
  ASSERT_TRUE(result.fit);
  EXPECT_FALSE(result.error);
  const ProjectionFit& fit = *result.fit;
  EXPECT_NEAR(fit.k1, 2.7693, 1e-4);
  EXPECT_NEAR(fit.k2, -0.3936, 1e-4);
  EXPECT_EQ(fit.projection.kind, Kind::Fitted);
  EXPECT_NEAR(fit.projection.cubic, fit.k2 / fit.k1, 1e-12);
  EXPECT_NEAR(fit.fitted.across.degrees, 80, 1);
  EXPECT_NEAR(fit.fitted.down.degrees, 58, 1);
  EXPECT_NEAR(fit.fitted.diagonal.degrees, 106, 1);
  EXPECT_NEAR(fit.largestError, 0.031, 1e-3);
  // The fitted lens planned at its own focal length gives the same angles.
  EXPECT_NEAR(angleOfView(fit.projection, fit.k1, 3.6).degrees, fit.fitted.across.degrees, 1e-9);
}

TEST(ProjectionFitTest, FitsAPublishedWideLensWithinADegree) {
  // A maker's published figures: "OV7251", Luxonis hardware documentation (docs.luxonis.com),
  // https://docs.luxonis.com/projects/hardware/en/latest/pages/articles/sensors/ov7251/ (the page
  // carries no date; read 2027-01-04). The sensor is 640 × 480 pixels of 3.0 µm, an active area
  // of 1.92 × 1.44 mm (diagonal 2.40); its NFOV fixed-focus module PY013 gives 86° DFOV, 73°
  // HFOV, 58° VFOV with an EFL of 1.24 mm.
  // By hand from the fit's k₁ = 1.27456, k₂ = 0.57513: at 36.5° = 0.63705 rad, r = 1.27456 ·
  // 0.63705 + 0.57513 · 0.63705³ = 0.81196 + 0.14870 = 0.96066 ≈ 0.96, half the width; at 29°,
  // 0.71970 ≈ 0.72; at 43°, 1.19967 ≈ 1.20. The focal length the angles imply is near the
  // module's stated 1.24 mm.
  const ProjectionFitResult result = fitProjection({73, 58, 86, 1.92, 1.44});
  ASSERT_TRUE(result.fit);
  const ProjectionFit& fit = *result.fit;
  EXPECT_NEAR(fit.k1, 1.27456, 1e-5);
  EXPECT_NEAR(fit.k2, 0.57513, 1e-5);
  EXPECT_NEAR(fit.k1, 1.24, 0.05);
  EXPECT_NEAR(fit.fitted.across.degrees, 73, 1);
  EXPECT_NEAR(fit.fitted.down.degrees, 58, 1);
  EXPECT_NEAR(fit.fitted.diagonal.degrees, 86, 1);
  EXPECT_NEAR(fit.largestError, 0.037, 1e-3);
}

TEST(ProjectionFitTest, RecoversAnExactLensAndReportsItsMiss) {
  // 80°, 60°, 100° over 3.6, 2.7, 4.5 are in the sides' own proportion: an equidistant lens of
  // f = 1.8/(40° in radians) = 2.5783 mm with no cubic term, missing nothing.
  const ProjectionFitResult exact = fitProjection({80, 60, 100, 3.6, 2.7});
  ASSERT_TRUE(exact.fit);
  EXPECT_NEAR(exact.fit->k1, 2.5783, 1e-4);
  EXPECT_NEAR(exact.fit->k2, 0, 1e-9);
  EXPECT_NEAR(exact.fit->largestError, 0, 1e-9);
  // A diagonal 2° narrower than the other two allow: the fit spreads the miss and says so.
  const ProjectionFitResult off = fitProjection({80, 57, 104, 3.6, 2.7});
  ASSERT_TRUE(off.fit);
  EXPECT_GT(off.fit->largestError, 0.5);
  EXPECT_LT(off.fit->largestError, 1);
}

TEST(ProjectionFitTest, RefusesWhatNoLensGives) {
  const struct {
    std::string name;
    LensFitAngles datasheet;
    FitError error;
  } cases[] = {
      {"NoAngle", {0, 58, 106, 3.6, 2.7}, FitError::NotAnAngle},
      {"FullCircle", {80, 58, 360, 3.6, 2.7}, FitError::NotAnAngle},
      {"NotANumber",
       {80, std::numeric_limits<double>::quiet_NaN(), 106, 3.6, 2.7},
       FitError::NotAnAngle},
      {"NoWidth", {80, 58, 106, 0, 2.7}, FitError::NoArea},
      {"InfiniteHeight",
       {80, 58, 106, 3.6, std::numeric_limits<double>::infinity()},
       FitError::NoArea},
      {"DownWiderThanAcross", {58, 80, 106, 3.6, 2.7}, FitError::Inconsistent},
      {"DiagonalNarrowest", {80, 58, 70, 3.6, 2.7}, FitError::Inconsistent},
      {"FoldsBackBeforeTheDiagonal", {170, 20, 175, 3.6, 2.7}, FitError::Inconsistent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProjectionFitResult result = fitProjection(c.datasheet);
    EXPECT_FALSE(result.fit);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(*result.error, c.error);
  }
}

TEST(GroundRingsTest, CeilingFisheyeRingsForEachLevel) {
  // An equidistant lens of 1.6 mm on 5.12 mm of 2560 px (183.3° across), 3 m above the plane.
  // Under the camera 2560 · 1.6 / (5.12 · 3) = 266.67 px/m. θ off the axis meets the plane at
  // 3/cosθ m; along the radius dr/dθ = f, across it fθ/sinθ ≥ f, so the lower density is
  // 266.67·cosθ, and the ring of a level L lies where cosθ = L/266.67, at 3·tanθ:
  //   Monitor 12.5    cosθ = 0.046875  3·√(1 − 0.046875²)/0.046875 = 63.930 m
  //   Detect 25       cosθ = 0.09375   31.859 m
  //   Observe 62.5    cosθ = 0.234375  12.443 m
  //   Recognise 125   cosθ = 0.46875   5.6533 m
  //   Identify 250    cosθ = 0.9375    1.1136 m
  //   Inspect 1000    not reached under the camera
  const std::vector<double> levels{12.5, 25, 62.5, 125, 250, 1000};
  const std::vector<GroundRing> rings =
      groundRings({Kind::Equidistant}, 5.12, 2560, 1.6, 3, Pi / 2, levels);
  const std::array<std::optional<double>, 6> expected{63.930, 31.859, 12.443,
                                                      5.6533, 1.1136, std::nullopt};
  ASSERT_EQ(rings.size(), expected.size());
  for (std::size_t i = 0; i < rings.size(); ++i) {
    SCOPED_TRACE(levels[i]);
    ASSERT_EQ(rings[i].radius.has_value(), expected[i].has_value());
    if (expected[i]) {
      EXPECT_NEAR(*rings[i].radius, *expected[i], 1e-3);
    }
    EXPECT_FALSE(rings[i].toViewEdge);
  }
}

TEST(GroundRingsTest, AViewEndingFirstCutsTheRing) {
  // A rectilinear lens looking down holds 266.67 px/m over the whole plane (across the radius
  // f/cosθ over 3/cosθ m): every level it reaches fills the view, whose edge at 40° off the axis
  // lies 3·tan40° = 2.5173 m out.
  const std::vector<double> levels{125, 250, 1000};
  const std::vector<GroundRing> rings =
      groundRings({Kind::Rectilinear}, 5.12, 2560, 1.6, 3, radians(40), levels);
  ASSERT_EQ(rings.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(rings[i].radius);
    EXPECT_NEAR(*rings[i].radius, 2.5173, 1e-4);
    EXPECT_TRUE(rings[i].toViewEdge);
  }
  EXPECT_FALSE(rings[2].radius);
}

TEST(CircleSegmentsTest, KeepsThePolylineWithinTheTolerance) {
  for (const double radius : {0.5, 1.1136, 12.443, 63.93, 400.0}) {
    SCOPED_TRACE(radius);
    const int n = circleSegments(radius, 0.001);
    EXPECT_LE(radius * (1 - std::cos(Pi / n)), 0.001);
    // One piece fewer would miss it: the count is not wasteful.
    if (n > 8) {
      EXPECT_GT(radius * (1 - std::cos(Pi / (n - 1))), 0.001);
    }
  }
  // 10 m within 1 mm: acos(1 − 0.0001) = 0.014142, π over it 222.1, so 223 pieces.
  EXPECT_EQ(circleSegments(10, 0.001), 223);
  EXPECT_EQ(circleSegments(0.0005, 0.001), 8);
}

}  // namespace
}  // namespace tarvisk
