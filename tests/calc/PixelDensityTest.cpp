#include "PixelDensity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "NumberText.h"

namespace tarvisk {
namespace {

std::string_view nameOf(const DensityLevel* level) {
  return level ? level->name : "none";
}

struct LevelCase {
  std::string name;
  double density;
  std::string_view reached;
  std::string_view next;
};

class LevelReachedTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelReachedTest, GivesTheHighestLevelAtOrBelowTheDensityAndTheOneAfter) {
  const LevelCase& c = GetParam();
  const DensityLevel* reached = levelReached(En2015Edition, c.density);
  EXPECT_EQ(nameOf(reached), c.reached);
  EXPECT_EQ(nameOf(nextLevel(En2015Edition, reached)), c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, LevelReachedTest,
    testing::Values(LevelCase{"Zero", 0, "none", "Monitor"},
                    LevelCase{"JustBelowMonitor", 12.49, "none", "Monitor"},
                    LevelCase{"ExactlyMonitor", 12.5, "Monitor", "Detect"},
                    LevelCase{"JustBelowDetect", 24.99, "Monitor", "Detect"},
                    LevelCase{"ExactlyDetect", 25, "Detect", "Observe"},
                    LevelCase{"TypicalRoad", 59.53, "Detect", "Observe"},
                    LevelCase{"ExactlyObserve", 62.5, "Observe", "Recognise"},
                    LevelCase{"ExactlyRecognise", 125, "Recognise", "Identify"},
                    LevelCase{"JustBelowIdentify", 249.999, "Recognise", "Identify"},
                    LevelCase{"ExactlyIdentify", 250, "Identify", "Inspect"},
                    LevelCase{"ExactlyInspect", 1000, "Inspect", "none"},
                    LevelCase{"FarAboveInspect", 1e300, "Inspect", "none"},
                    LevelCase{"Infinite", std::numeric_limits<double>::infinity(), "Inspect",
                              "none"}),
    [](const testing::TestParamInfo<LevelCase>& row) { return row.param.name; });

TEST(PixelDensityTest, DividesThePixelsByTheUnroundedWidth) {
  // The typical road: 752 pixels over 4.8 × 10 / 3.8 = 12.63 m, not over the shown 12.6 m.
  const std::optional<double> density = pixelDensity(752, 4.8 * 10 / 3.8);
  ASSERT_TRUE(density);
  EXPECT_NEAR(*density, 59.5333, 1e-4);
  EXPECT_EQ(formatCutDown(*density, Pattern::OneDecimal), "59.5");
}

TEST(PixelDensityTest, GivesNoneWithoutPixelsOrWidth) {
  EXPECT_FALSE(pixelDensity(0, 12.6));
  EXPECT_FALSE(pixelDensity(752, 0));
  EXPECT_FALSE(pixelDensity(-1, 12.6));
  EXPECT_FALSE(pixelDensity(752, -3));
  EXPECT_FALSE(pixelDensity(752, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(pixelDensity(752, std::numeric_limits<double>::infinity()));
  // A width so small that the density overflows has no finite density to judge.
  EXPECT_FALSE(pixelDensity(752, std::numeric_limits<double>::denorm_min()));
}

struct DistanceCase {
  std::string name;
  double sensorWidth;
  int pixels;
  double focalLength;
  std::size_t level;
  std::string shown;
};

class FarthestDistanceTest : public testing::TestWithParam<DistanceCase> {};

TEST_P(FarthestDistanceTest, IsCutDownSoThatTheLevelHoldsAtTheDistanceShown) {
  const DistanceCase& c = GetParam();
  const std::optional<double> distance =
      farthestDistance(c.sensorWidth, c.pixels, c.focalLength, En2015Levels[c.level]);
  ASSERT_TRUE(distance);
  const std::string shown = formatCutDown(*distance, Pattern::OneDecimal);
  EXPECT_EQ(shown, c.shown);
  // At the distance shown the scene is no wider than the level allows.
  const double widthThere = c.sensorWidth * parseStrict(shown).value() / c.focalLength;
  if (widthThere > 0) {
    EXPECT_GE(c.pixels / widthThere, En2015Levels[c.level].pixelsPerMetre);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, FarthestDistanceTest,
                         testing::Values(
                             // 3.8 × 752 / (4.8 × 250) = 2.3813: cut to 2.3, never rounded to 2.4.
                             DistanceCase{"IdentifyAtWideEnd", 4.8, 752, 3.8, 4, "2.3"},
                             // 8.0 × 752 / (4.8 × 250) = 5.0133.
                             DistanceCase{"IdentifyAtTeleEnd", 4.8, 752, 8.0, 4, "5.0"},
                             // 3.8 × 752 / (4.8 × 12.5) = 47.6266.
                             DistanceCase{"MonitorAtWideEnd", 4.8, 752, 3.8, 0, "47.6"},
                             // 3.8 × 752 / (4.8 × 1000) = 0.5953.
                             DistanceCase{"InspectAtWideEnd", 4.8, 752, 3.8, 5, "0.5"},
                             // 6.4 × 1000 / (6.4 × 25) = 40 exactly: a whole distance stays whole.
                             DistanceCase{"ExactlyWhole", 6.4, 1000, 6.4, 1, "40.0"},
                             // 4.8 × 768 / (3.6 × 62.5) = 16.384; 0.99 of a step is still dropped.
                             DistanceCase{"NineteenHundredthsDropped", 3.6, 768, 4.8, 2, "16.3"},
                             // 2.7 × 1 / (2.7 × 1000) = 0.001: closer than a tenth shows 0.0.
                             DistanceCase{"BelowATenth", 2.7, 1, 2.7, 5, "0.0"}),
                         [](const testing::TestParamInfo<DistanceCase>& row) {
                           return row.param.name;
                         });

TEST(FarthestDistanceTest, GivesNoneForAnInputNotAboveZero) {
  const DensityLevel& detect = En2015Levels[1];
  EXPECT_FALSE(farthestDistance(0, 752, 3.8, detect));
  EXPECT_FALSE(farthestDistance(4.8, 0, 3.8, detect));
  EXPECT_FALSE(farthestDistance(4.8, 752, 0, detect));
  EXPECT_FALSE(farthestDistance(4.8, -752, 3.8, detect));
}

struct CutDownCase {
  std::string name;
  double value;
  std::string shown;
};

class FormatCutDownTest : public testing::TestWithParam<CutDownCase> {};

TEST_P(FormatCutDownTest, DropsTheDigitsBeyondOneDecimal) {
  EXPECT_EQ(formatCutDown(GetParam().value, Pattern::OneDecimal), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatCutDownTest,
    testing::Values(CutDownCase{"Zero", 0, "0.0"}, CutDownCase{"AlmostAStep", 2.39999, "2.3"},
                    CutDownCase{"HalfWay", 0.25, "0.2"},
                    // The double nearest 2.3 lies below it; it still reads as 2.3.
                    CutDownCase{"NearestDoubleBelow", 2.3, "2.3"},
                    CutDownCase{"SumJustAboveItsText", 0.1 + 0.2, "0.3"},
                    CutDownCase{"Large", 123456.789, "123456.7"},
                    CutDownCase{"Infinite", std::numeric_limits<double>::infinity(), "0.0"}),
    [](const testing::TestParamInfo<CutDownCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvisk
