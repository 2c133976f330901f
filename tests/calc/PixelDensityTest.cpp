/*
 * Checks the planning arithmetic that links a camera's pixels, sensor width, focal length and
 * distance to the pixels per metre on a scene, and the levels two editions of a standard attach to
 * that figure. The first group turns a density into a level and the one after it. Later groups go
 * the other way, from a level to the farthest distance or the focal length needed, then put the
 * shown, rounded figure back in to see that the level still holds. Distances and densities are
 * therefore cut down while focal lengths are rounded up.
 */
#include "planning/PixelDensity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "calculators/NumberText.h"
#include "planning/PlanningRounding.h"

namespace tarvisk {
namespace {

// Turns a missing level into text, so that no level reached and no level left can both be written
// in a row, and a failure prints names instead of pointers.
std::string_view nameOf(const DensityLevel* level) {
  return level ? level->name : "none";
}

// One row of the level table. The name becomes part of the test's name in GoogleTest, so it must
// be unique in its suite and hold only letters, digits or underscores.
struct LevelCase {
  std::string name;
  DensityStandard standard;
  double density;
  // Both views point at string literals, which outlive every test; a view of a temporary string
  // would dangle by the time the row is read.
  std::string_view reached;
  std::string_view next;
};

class LevelReachedTest : public testing::TestWithParam<LevelCase> {};

TEST_P(LevelReachedTest, GivesTheHighestLevelAtOrBelowTheDensityAndTheOneAfter) {
  const LevelCase& c = GetParam();
  const DensityEdition& edition = densityEdition(c.standard);
  const DensityLevel* reached = levelReached(edition, c.density);
  EXPECT_EQ(nameOf(reached), c.reached);
  // The level reached may be null here. A density below the lowest threshold must then give the
  // lowest level as the next one: 12.49 reaches none, and Monitor follows.
  EXPECT_EQ(nameOf(nextLevel(edition, reached)), c.next);
}

constexpr DensityStandard En2015 = DensityStandard::En2015;
constexpr DensityStandard Iec2025 = DensityStandard::Iec2025;
const double Infinity = std::numeric_limits<double>::infinity();

// Rows pair a value just under a threshold with the threshold itself, because a level is reached
// at equality: 24.99 is still Monitor, 25 is Detect. The same density can read differently in each
// edition: 1000 reaches Inspect in one, but stays at Validate in the other because Scrutinise
// starts at 1500. Infinity must stop at the top level and not run past the end of the list.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, LevelReachedTest,
    testing::Values(LevelCase{"Zero", En2015, 0, "none", "Monitor"},
                    LevelCase{"JustBelowMonitor", En2015, 12.49, "none", "Monitor"},
                    LevelCase{"ExactlyMonitor", En2015, 12.5, "Monitor", "Detect"},
                    LevelCase{"JustBelowDetect", En2015, 24.99, "Monitor", "Detect"},
                    LevelCase{"ExactlyDetect", En2015, 25, "Detect", "Observe"},
                    LevelCase{"TypicalRoad", En2015, 59.53, "Detect", "Observe"},
                    LevelCase{"ExactlyObserve", En2015, 62.5, "Observe", "Recognise"},
                    LevelCase{"ExactlyRecognise", En2015, 125, "Recognise", "Identify"},
                    LevelCase{"JustBelowIdentify", En2015, 249.999, "Recognise", "Identify"},
                    LevelCase{"ExactlyIdentify", En2015, 250, "Identify", "Inspect"},
                    LevelCase{"ExactlyInspect", En2015, 1000, "Inspect", "none"},
                    LevelCase{"FarAboveInspect", En2015, 1e300, "Inspect", "none"},
                    LevelCase{"Infinite", En2015, Infinity, "Inspect", "none"},
                    // Monitor in the older edition is below every level of the newer.
                    LevelCase{"MonitorBelowOverview", Iec2025, 12.5, "none", "Overview"},
                    LevelCase{"JustBelowOverview", Iec2025, 19.99, "none", "Overview"},
                    LevelCase{"ExactlyOverview", Iec2025, 20, "Overview", "Outline"},
                    LevelCase{"TypicalRoadNewest", Iec2025, 59.53, "Outline", "Discern"},
                    LevelCase{"ExactlyDiscern", Iec2025, 80, "Discern", "Perceive"},
                    LevelCase{"ExactlyPerceive", Iec2025, 125, "Perceive", "Characterise"},
                    LevelCase{"ExactlyValidate", Iec2025, 500, "Validate", "Scrutinise"},
                    LevelCase{"InspectBelowScrutinise", Iec2025, 1000, "Validate", "Scrutinise"},
                    LevelCase{"ExactlyScrutinise", Iec2025, 1500, "Scrutinise", "none"},
                    LevelCase{"InfiniteNewest", Iec2025, Infinity, "Scrutinise", "none"}),
    [](const testing::TestParamInfo<LevelCase>& row) { return row.param.name; });

TEST(PixelDensityTest, DividesThePixelsByTheUnroundedWidth) {
  // The typical road: 752 pixels over 4.8 × 10 / 3.8 = 12.63 m, not over the shown 12.6 m.
  const std::optional<double> density = pixelDensity(752, 4.8 * 10 / 3.8);
  // Stops the test here when there is no value, since reading an empty optional below would be
  // undefined.
  ASSERT_TRUE(density);
  EXPECT_NEAR(*density, 59.5333, 1e-4);
  // This also tells the two widths apart: 752 / 12.6 = 59.68 would be shown as 59.6.
  EXPECT_EQ(formatCutDown(*density, Pattern::OneDecimal), "59.5");
}

// The result is empty, not zero, whenever no density can be judged. An infinite width needs its
// own row because 752 divided by infinity is a harmless-looking 0, and NaN needs one because every
// ordering comparison with it is false, so a test for "zero or less" alone would let it through.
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
  // An index into En2015Levels, lowest level first: 0 is 12.5 px/m, 1 is 25, 2 is 62.5, 4 is 250
  // and 5 is 1000. Inserting a level in that table shifts the meaning of every row.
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
  // A distance shown as 0.0 gives a width of zero, over which there is no density to compare.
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

// Each call spoils one input and leaves the others usable, so a missing check on any single one
// shows. The suite name may be shared with the parameterised tests because those are registered
// under the Levels prefix.
TEST(FarthestDistanceTest, GivesNoneForAnInputNotAboveZero) {
  const DensityLevel& detect = En2015Levels[1];
  EXPECT_FALSE(farthestDistance(0, 752, 3.8, detect));
  EXPECT_FALSE(farthestDistance(4.8, 0, 3.8, detect));
  EXPECT_FALSE(farthestDistance(4.8, 752, 0, detect));
  EXPECT_FALSE(farthestDistance(4.8, -752, 3.8, detect));
}

// The worked figures of KT-B610: 752 px across a 1/3-type sensor 4.8 mm wide.
TEST(ObjectDensityTest, IsThePixelsOverThePictureWidthAtTheDistance) {
  // 752 × 12 / (4.8 × 10) = 188 exactly.
  EXPECT_EQ(densityAt(4.8, 752, 12, 10), 188.0);
  // 752 × 8 / (4.8 × 6.6) = 189.89.
  EXPECT_EQ(formatCutDown(densityAt(4.8, 752, 8, 6.6).value(), Pattern::OneDecimal), "189.8");
  // Each tuple sets one of the three lengths to zero, and the last makes one negative; the
  // streamed values tell which combination failed.
  for (const auto& [w, f, L] : {std::tuple{0.0, 12.0, 10.0}, std::tuple{4.8, 0.0, 10.0},
                                std::tuple{4.8, 12.0, 0.0}, std::tuple{4.8, 12.0, -1.0}}) {
    EXPECT_FALSE(densityAt(w, 752, f, L)) << w << " " << f << " " << L;
  }
  // Zero pixels would divide cleanly to a density of 0, yet the answer must be none, as it is for
  // pixelDensity.
  EXPECT_FALSE(densityAt(4.8, 0, 12, 10));
}

// Shows that the rounded-up focal length is both enough and the smallest tenth that is enough. For
// the first row 16.0 mm gives 752 × 16 / 48 = 250.67 px/m, while 15.9 mm gives 249.1 and falls
// short of 250.
TEST(FocalLengthNeededTest, RoundedUpGivesTheLevelAndAShorterOneMissesIt) {
  struct Case {
    double distance;
    // An index into Iec2025Levels, not the list used for the distances: 0 is 20 px/m, 2 is 80 and
    // 4 is 250.
    std::size_t level;
    const char* shown;
  };
  // 250 × 4.8 × 10 / 752 = 15.96; 80 × 4.8 × 4.7 / 752 = 2.4, whose double is 2.4000000000000004;
  // 20 × 4.8 × 29.7 / 752 = 3.79.
  for (const Case& c : {Case{10, 4, "16.0"}, Case{4.7, 2, "2.4"}, Case{29.7, 0, "3.8"}}) {
    const DensityLevel& level = Iec2025Levels[c.level];
    SCOPED_TRACE(level.name);
    const std::optional<double> needed = focalLengthNeeded(4.8, 752, c.distance, level);
    ASSERT_TRUE(needed);
    const std::string shown = formatRoundUp(*needed, Pattern::OneDecimal);
    EXPECT_EQ(shown, c.shown);
    const double f = parseStrict(shown).value();
    // The density is cut down as it would be for display before it is compared. In the second row
    // 752 × 2.4 / (4.8 × 4.7) is exactly 80 on paper, but a double may land a bit to either side;
    // the cut puts it back on 80.0, where a bare comparison could fail.
    EXPECT_GE(cutDownToTenth(densityAt(4.8, 752, f, c.distance).value()), level.pixelsPerMetre);
    EXPECT_LT(densityAt(4.8, 752, f - 0.1, c.distance).value(), level.pixelsPerMetre);
  }
  EXPECT_FALSE(focalLengthNeeded(4.8, 752, 0, Iec2025Levels[0]));
  EXPECT_FALSE(focalLengthNeeded(0, 752, 10, Iec2025Levels[0]));
  EXPECT_FALSE(focalLengthNeeded(4.8, 0, 10, Iec2025Levels[0]));
}

// Partial pixels are dropped, not rounded: 30.96 counts as 30. The count starts from the unrounded
// density, so no earlier cut for display adds to the loss.
TEST(PixelsAcrossTest, CountsWholePixelsOfTheExactDensity) {
  // The typical road: 59.53 px/m gives a face 9.52 px, an EU plate 30.96, a US plate 18.16, and
  // 18.15 px/ft.
  const double density = pixelDensity(752, 4.8 * 10 / 3.8).value();
  EXPECT_EQ(pixelsAcross(density, FaceWidth), 9);
  EXPECT_EQ(pixelsAcross(density, EuPlateWidth), 30);
  EXPECT_EQ(pixelsAcross(density, UsPlateWidth), 18);
  EXPECT_EQ(formatCutDown(pixelsPerFoot(density), Pattern::OneDecimal), "18.1");
  // 125 px/m over 0.16 m is 20 px exactly; 0.52 m gives 65, 0.305 m 38.125.
  EXPECT_EQ(pixelsAcross(125, FaceWidth), 20);
  // A product that is whole on paper must stay whole, even if its double falls a bit short of it.
  EXPECT_EQ(pixelsAcross(125, EuPlateWidth), 65);
  EXPECT_EQ(pixelsAcross(125, UsPlateWidth), 38);
  // Here a density of zero is valid input and gives no pixels.
  EXPECT_EQ(pixelsAcross(0, FaceWidth), 0);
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

// These rows fix how far the cut may forgive. An error in the last bit of a double is absorbed, so
// 0.1 + 0.2, stored as 0.30000000000000004, reads 0.3. A real shortfall is not: 2.39999 stays at
// 2.3. Infinity is written as 0.0, whereas cutDownTo returns it unchanged.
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
