/*
 * Checks the scene, side-coupling, focal length, distance and illumination calculators against
 * figures worked out by hand. Tables of cases feed the parameterised suites, which format a result
 * with formatPattern or numberText and compare the text. Plain tests compare raw doubles where the
 * order of operations, the cut decimals or the value of π decides the last digit. Sensor sizes
 * come from the shared SensorFormats table, read through formatOf.
 */
#include "calculators/Calculators.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "calculators/NumberText.h"

namespace tarvisk {
namespace {

// The type minus 2 is the index, so the table must hold the types in rising order from 2: type 5
// reads entry 3. A type below 2 would become a huge index in the cast to size_t.
const SensorFormat& formatOf(std::int16_t sensorType) {
  return SensorFormats[static_cast<std::size_t>(sensorType - 2)];
}

// Sizes come first, then angles, both as width, height, diagonal; the six strings in a SceneCase
// follow this order.
std::array<std::string, 6> shownCells(const SceneView& view) {
  const std::array<double, 6> cells{view.sizeW,  view.sizeH,  view.sizeD,
                                    view.angleW, view.angleH, view.angleD};
  std::array<std::string, 6> shown;
  for (std::size_t i = 0; i < cells.size(); ++i)
    shown[i] = formatPattern(cells[i], Pattern::OneDecimal);
  return shown;
}

struct SceneCase {
  std::string name;
  std::int16_t sensorType;
  double f;
  double workingDistance;
  std::array<std::string, 6> shown;
};

class SceneViewTest : public testing::TestWithParam<SceneCase> {};

TEST_P(SceneViewTest, ShowsSizesAndAnglesOfItsOwnFormat) {
  const SceneCase& c = GetParam();
  EXPECT_EQ(shownCells(sceneView(formatOf(c.sensorType), c.f, c.workingDistance)), c.shown);
}

// The one-decimal pattern rounds to nearest: type 2 gives 6.4 / 6 * 10 = 10.6667, shown as 10.7.
// Where a later test expects 6.7 for 6.75, the calculator has cut the value before it is
// formatted.
INSTANTIATE_TEST_SUITE_P(
    Rows, SceneViewTest,
    testing::Values(
        SceneCase{"Type5F6L10", 5, 6, 10, {"4.5", "3.3", "5.6", "25.4", "18.9", "31.4"}},
        SceneCase{"Type4F6L10", 4, 6, 10, {"6.0", "4.5", "7.5", "33.4", "25.4", "41.1"}},
        SceneCase{"Type3F6L10", 3, 6, 10, {"8.0", "6.0", "10.0", "43.6", "33.4", "53.1"}},
        SceneCase{"Type2F6L10", 2, 6, 10, {"10.7", "8.0", "13.3", "56.1", "43.6", "67.4"}},
        // Sizes below 0.05 m show as 0.0; the angles still come from them.
        SceneCase{"Type5F100L1", 5, 100, 1, {"0.0", "0.0", "0.0", "1.5", "1.1", "1.9"}}),
    [](const testing::TestParamInfo<SceneCase>& row) { return row.param.name; });

TEST(SceneViewValuesTest, SizesAreNotRoundedAndAnglesKeepTwoDecimals) {
  const SceneView view = sceneView(formatOf(2), 6, 10);
  // Exact equality holds because the expected value repeats the calculator's order, division
  // first; multiplying first could differ in the last bit.
  EXPECT_EQ(view.sizeW, (6.4 / 6) * 10);
  EXPECT_EQ(view.sizeH, (4.8 / 6) * 10);
  EXPECT_EQ(view.sizeD, (8.0 / 6) * 10);
  // atan(10.6667 / 2 / 10) * 180 / 3.14159 * 2 = 56.1450: RoundTo cuts it to 56.14, not 56.15.
  EXPECT_EQ(view.angleW, 56.14);
  // atan(0.4) * 180 / 3.14159 * 2 = 43.6029.
  EXPECT_EQ(view.angleH, 43.6);
}

TEST(SceneViewValuesTest, PiIsTakenAsThreePointOneFourOneFiveNine) {
  // atan(2.7 / 2.6 / 2) * 180 / 3.14159 * 2 = 54.87950, which RoundTo keeps as 54.88; with π to
  // full precision it would be 54.87945 and give 54.87.
  EXPECT_EQ(sceneView(formatOf(5), 2.6, 10).angleW, 54.88);
}

TEST(SceneViewValuesTest, AnglesDependOnTheFocalLengthAlone) {
  for (const SensorFormat& format : SensorFormats) {
    SCOPED_TRACE(format.SensorType);
    // The size grows in step with the distance, so size / 2 / distance, and with it the angle, is
    // the same at 2 m and at 10 m.
    const SceneView near = sceneView(format, 6, 2);
    const SceneView far = sceneView(format, 6, 10);
    EXPECT_EQ(near.angleW, far.angleW);
    EXPECT_EQ(near.angleH, far.angleH);
    EXPECT_EQ(near.angleD, far.angleD);
  }
}

struct CouplingCase {
  std::string name;
  // A function pointer lets one table run both directions, height from width and width from
  // height.
  double (*couple)(double);
  double typed;
  std::string written;
};

class CouplingTest : public testing::TestWithParam<CouplingCase> {};

TEST_P(CouplingTest, DerivedSideIsCutToOneDecimal) {
  const CouplingCase& c = GetParam();
  // numberText leaves out a trailing zero, so a whole result reads 3 and not 3.0.
  EXPECT_EQ(numberText(c.couple(c.typed)), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CouplingTest,
    testing::Values(CouplingCase{"WidthFourGivesHeightThree", heightFromWidth, 4, "3"},
                    // 5 * 0.75 = 3.75, cut to 3.7.
                    CouplingCase{"WidthFiveGivesHeightThreePointSeven", heightFromWidth, 5, "3.7"},
                    CouplingCase{"WidthTwoGivesHeightOnePointFive", heightFromWidth, 2, "1.5"},
                    // 137 * 0.75 = 102.75, cut to 102.7.
                    CouplingCase{"WidthLongerThanTheBox", heightFromWidth, 137, "102.7"},
                    CouplingCase{"WidthZeroGivesZero", heightFromWidth, 0, "0"},
                    // 2 * 4 / 3 = 2.6667, cut to 2.6.
                    CouplingCase{"HeightTwoGivesWidthTwoPointSix", widthFromHeight, 2, "2.6"},
                    CouplingCase{"HeightThreeGivesWidthFour", widthFromHeight, 3, "4"},
                    // 0.05 * 4 / 3 = 0.0667, cut to 0: a small height leaves the width at 0.
                    CouplingCase{"SmallHeightGivesWidthZero", widthFromHeight, 0.05, "0"},
                    CouplingCase{"HeightHundredGivesWidth133", widthFromHeight, 100, "133.3"}),
    [](const testing::TestParamInfo<CouplingCase>& row) { return row.param.name; });

TEST(CouplingZeroTest, ZeroCarriesNoSign) {
  // Equality can't show this, since -0.0 == 0.0; only the sign bit tells the two apart.
  EXPECT_FALSE(std::signbit(heightFromWidth(0)));
  EXPECT_FALSE(std::signbit(widthFromHeight(0)));
}

struct PerFormatCase {
  std::int16_t sensorType;
  std::string shown;
};

TEST(FocalLengthTest, ObjectFourMetresWideAtTenMetres) {
  // 2.7 / 4 * 10 = 6.75, which RoundTo cuts to 6.7.
  const PerFormatCase cases[] = {{5, "6.7"}, {4, "9.0"}, {3, "12.0"}, {2, "16.0"}};
  for (const PerFormatCase& c : cases) {
    SCOPED_TRACE(c.sensorType);
    const std::optional<double> f = focalLengthFor(formatOf(c.sensorType).Width, 4, 10);
    // Ends the test before *f would read an empty optional, which is undefined behaviour.
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(formatPattern(*f, Pattern::OneDecimal), c.shown);
  }
}

TEST(FocalLengthTest, DividesBeforeMultiplying) {
  // (2.7 / 6) * 13.1 comes out just below 5.895 and is cut to 5.8; 2.7 * 13.1 / 6 would give 5.9.
  EXPECT_EQ(focalLengthFor(2.7, 6, 13.1), 5.8);
}

TEST(FocalLengthTest, NoneWithoutAPositiveWidth) {
  // Dividing by these widths would give infinity, minus infinity and a focal length of -48. As
  // -0.0 compares equal to 0, a single test for a width above 0 turns away all three.
  EXPECT_EQ(focalLengthFor(4.8, 0, 10), std::nullopt);
  EXPECT_EQ(focalLengthFor(4.8, -0.0, 10), std::nullopt);
  EXPECT_EQ(focalLengthFor(4.8, -1, 10), std::nullopt);
}

TEST(DistanceTest, FocalLengthEightObjectTwoMetresWide) {
  // 8 / 2.7 * 2 = 5.926, cut to 5.9; 8 / 3.6 * 2 = 4.444; 8 / 4.8 * 2 = 3.333; 8 / 6.4 * 2 = 2.5.
  const PerFormatCase cases[] = {{5, "5.9"}, {4, "4.4"}, {3, "3.3"}, {2, "2.5"}};
  for (const PerFormatCase& c : cases) {
    SCOPED_TRACE(c.sensorType);
    EXPECT_EQ(formatPattern(distanceFor(formatOf(c.sensorType).Width, 8, 2), Pattern::OneDecimal),
              c.shown);
  }
}

TEST(DistanceTest, NoFocalLengthOrNoWidthGivesUnsignedZero) {
  // Unlike focalLengthFor, distanceFor returns a plain double, so a zero focal length or object
  // width has to come out as 0.
  for (const double distance : {distanceFor(4.8, 0, 2), distanceFor(4.8, 8, 0)}) {
    EXPECT_EQ(distance, 0.0);
    EXPECT_FALSE(std::signbit(distance));
  }
}

struct IlluminationCase {
  std::string name;
  double m0;
  double f0;
  double f1;
  // Empty where illuminationAt must give no result, which is distinct from 0.0000, the valid
  // answer when m0 or f1 is 0.
  std::optional<std::string> shown;
};

class IlluminationTest : public testing::TestWithParam<IlluminationCase> {};

TEST_P(IlluminationTest, ConvertsWithTheSquareOfTheFNumber) {
  const IlluminationCase& c = GetParam();
  const std::optional<double> m1 = illuminationAt(c.m0, c.f0, c.f1);
  // Presence is compared first, so past the return below both optionals hold a value.
  ASSERT_EQ(m1.has_value(), c.shown.has_value());
  if (!m1) return;
  EXPECT_EQ(formatPattern(*m1, Pattern::FourDecimals), *c.shown);
  EXPECT_FALSE(std::signbit(*m1));
}

constexpr double Largest = std::numeric_limits<double>::max();

// The overflow rows fail at different steps. 1e300 / 1e-300 is already infinite; (2 / 1)^2 times
// Largest overflows in the product; with equal f-numbers the product is Largest itself, still
// finite, and overflows only when scaled for the cut. In OverflowTimesZero, infinity times 0 gives
// NaN, which a check for infinity alone would miss.
INSTANTIATE_TEST_SUITE_P(Values, IlluminationTest,
                         testing::Values(
                             // (2 / 1.4)^2 * 1 = 2.040816.
                             IlluminationCase{"BrighterLens", 1, 1.4, 2, "2.0408"},
                             // (1.6 / 1.2)^2 * 0.5 = 0.888889, cut rather than brought to 0.8889.
                             IlluminationCase{"CutToFourDecimals", 0.5, 1.2, 1.6, "0.8888"},
                             IlluminationCase{"SameFNumber", 0.5, 1.4, 1.4, "0.5000"},
                             IlluminationCase{"DarkerLens", 2, 2, 1, "0.5000"},
                             IlluminationCase{"FOneZero", 2, 1.4, 0, "0.0000"},
                             IlluminationCase{"NoIllumination", 0, 1.4, 2, "0.0000"},
                             IlluminationCase{"FZeroZero", 1, 0, 2, std::nullopt},
                             IlluminationCase{"BothFNumbersZero", 1, 0, 0, std::nullopt},
                             IlluminationCase{"QuotientOverflows", 1, 1e-300, 1e300, std::nullopt},
                             IlluminationCase{"ProductOverflows", Largest, 1, 2, std::nullopt},
                             IlluminationCase{"ScalingOverflows", Largest, 1, 1, std::nullopt},
                             IlluminationCase{"OverflowTimesZero", 0, 1e-300, 1e300, std::nullopt}),
                         [](const testing::TestParamInfo<IlluminationCase>& row) {
                           return row.param.name;
                         });

}  // namespace
}  // namespace tarvisk
