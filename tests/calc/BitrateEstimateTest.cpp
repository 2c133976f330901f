#include "storage/BitrateEstimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace tarvisk {
namespace {

constexpr double Tolerance = 5e-4;  // Mbit/s: the hand figures are to four places

struct EstimateCase {
  std::string name;
  EncodingSettings settings;
  BitrateRange expected;            // worked by hand from the factors
  std::optional<double> published;  // the published figure the case stands beside
  bool publishedInRange;            // whether the range reaches it
};

class BitrateEstimateTest : public testing::TestWithParam<EstimateCase> {};

TEST_P(BitrateEstimateTest, GivesTheWorkedFiguresAndReachesThePublishedOnes) {
  const EstimateCase& c = GetParam();
  const BitrateRange got = estimateBitrate(c.settings);
  EXPECT_NEAR(got.low, c.expected.low, Tolerance);
  EXPECT_NEAR(got.typical, c.expected.typical, Tolerance);
  EXPECT_NEAR(got.high, c.expected.high, Tolerance);
  EXPECT_LE(got.low, got.typical);
  EXPECT_LE(got.typical, got.high);
  if (c.published) {
    EXPECT_EQ(got.low <= *c.published && *c.published <= got.high, c.publishedInRange);
  }
}

EncodingSettings hd(double fps, Codec codec = Codec::H264, Scene scene = Scene::Typical,
                    bool smart = false) {
  return {1920, 1080, fps, codec, scene, smart};
}

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, BitrateEstimateTest,
    testing::Values(
        // The reference itself. A bitrate guide: 4 Mbit/s for 1080p at 30 fps.
        EstimateCase{"Hd30", hd(30), {2.8284, 4.0, 5.6569}, 4.0, true},
        // 4 × 0.5^0.75. The same guide: 3 Mbit/s at 15 fps.
        EstimateCase{"Hd15", hd(15), {1.6818, 2.3784, 3.3636}, 3.0, true},
        // 4 × (1/3)^0.75. The guide: 2 Mbit/s at 10 fps.
        EstimateCase{"Hd10", hd(10), {1.2408, 1.7548, 2.4816}, 2.0, true},
        // 4 × (1/6)^0.75. The guide: 1 Mbit/s at 5 fps.
        EstimateCase{"Hd5", hd(5), {0.7378, 1.0434, 1.4756}, 1.0, true},
        // 4 × (1/30)^0.75. The guide: 0.5 Mbit/s at 1 fps, out of reach: at 1 fps nearly every
        // frame is a key frame, which the power law of the makers' tables does not follow.
        EstimateCase{"Hd1BelowTheGuide", hd(1), {0.2207, 0.3120, 0.4413}, 0.5, false},
        // × 0.5 and × 2: the complex scene four times the simple one ("300 % more" for one
        // camera, parking lot against plain room); both inside the makers' 1.5 to 9 Mbit/s.
        EstimateCase{
            "HdSimple", hd(30, Codec::H264, Scene::Simple), {1.4142, 2.0, 2.8284}, 1.5, true},
        EstimateCase{
            "HdComplex", hd(30, Codec::H264, Scene::Complex), {5.6569, 8.0, 11.3137}, 9.0, true},
        // × 0.825, range 0.80 to 0.85: independent tests put H.265 15–20 % below H.264.
        EstimateCase{"HdH265", hd(30, Codec::H265), {2.2627, 3.3, 4.8083}, 4.0 * 0.8, true},
        // × 0.35, range 0.10 to 0.60: smart codecs measured 40–90 % below.
        EstimateCase{"HdSmart",
                     hd(30, Codec::H264, Scene::Typical, true),
                     {0.2828, 1.4, 3.3941},
                     4.0 * 0.1,
                     true},
        // (3 686 400 ÷ 2 073 600)^0.9 = 1.6784; a storage calculator's 4 MP against 2 MP is
        // 2.5 ÷ 1.5 = 1.667.
        EstimateCase{
            "FourMegapixels", {2560, 1440, 30}, {4.6125, 6.7135, 10.0566}, std::nullopt, true},
        // 4^0.9 = 3.482, range 4^0.85 to 4; the calculator's 8 MP against 2 MP is 6 ÷ 1.5 = 4.
        EstimateCase{
            "EightMegapixels", {3840, 2160, 30}, {9.1896, 13.9288, 22.6274}, std::nullopt, true},
        // A camera maker's storage guide: 40 KB a 4CIF frame: 40 000 × 8 × 25 = 8 Mbit/s.
        EstimateCase{"Mjpeg4Cif", {704, 576, 25, Codec::Mjpeg}, {5.6569, 8.0, 11.3137}, 8.0, true},
        // The same guide: 13 KB a CIF frame, which the exponent 0.81 joins to the 4CIF figure.
        EstimateCase{"MjpegCif", {352, 288, 25, Codec::Mjpeg}, {1.8385, 2.6, 3.6770}, 2.6, true},
        // 40 KB × (2 073 600 ÷ 405 504)^0.8108 × 8 × 25.
        EstimateCase{"MjpegHd",
                     {1920, 1080, 25, Codec::Mjpeg},
                     {21.2409, 30.0392, 42.4819},
                     std::nullopt,
                     true},
        // MJPEG has no smart codec: the box changes nothing.
        EstimateCase{"MjpegIgnoresSmart",
                     {704, 576, 25, Codec::Mjpeg, Scene::Typical, true},
                     {5.6569, 8.0, 11.3137},
                     std::nullopt,
                     true}),
    [](const testing::TestParamInfo<EstimateCase>& row) { return row.param.name; });

TEST(BitrateRescaleTest, AMeasuredRatioScalesTheWholeRange) {
  const BitrateRange estimate = estimateBitrate(hd(30));
  // Measured 6 Mbit/s where the estimate said 4: × 1.5.
  const BitrateRange scaled = rescaled(estimate, 6.0 / 4.0);
  EXPECT_NEAR(scaled.typical, 6.0, 1e-12);
  EXPECT_NEAR(scaled.low, estimate.low * 1.5, 1e-12);
  EXPECT_NEAR(scaled.high, estimate.high * 1.5, 1e-12);
  for (double ratio : {0.0, -1.0, std::nan("")}) {
    SCOPED_TRACE(ratio);
    EXPECT_EQ(rescaled(estimate, ratio), estimate);
  }
}

TEST(PixelsDownTest, FollowTheSensorsShape) {
  EXPECT_EQ(pixelsDownOf(1920, 5.6, 3.15), 1080);  // 16:9
  EXPECT_EQ(pixelsDownOf(752, 4.8, 3.6), 564);     // 4:3
  EXPECT_EQ(pixelsDownOf(1, 4.8, 0.001), 1);
  EXPECT_EQ(pixelsDownOf(1920, 0, 3.6), 1);
}

TEST(BitrateFactorsTest, EveryFactorSaysWhatItRestsOn) {
  for (const BitrateFactor& factor : bitrateFactors()) {
    SCOPED_TRACE(std::string(factor.factor));
    EXPECT_FALSE(factor.value.empty());
    EXPECT_FALSE(factor.basis.empty());
  }
}

}  // namespace
}  // namespace tarvisk
