/*
 * Checks rounding to a decimal step in a fixed direction, down for figures that must not be
 * overstated and up for those that must not fall short. The hard part is a value that is exactly
 * on a step on paper but whose double misses it by the last bit: it must stay on that step in both
 * directions. The table tests the numbers, and the last test checks that the text formatters agree
 * with them.
 */
#include "planning/PlanningRounding.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calculators/NumberText.h"

namespace tarvisk {
namespace {

// Picks the function under test, so that both directions share one table and the same kinds of
// value.
enum class Way { CutDown, RoundUp };

struct StepCase {
  std::string name;
  Way way;
  // The step is one unit of this decimal place: 0 means whole units, 1 tenths, 4 ten-thousandths.
  int decimals;
  double value;
  double expected;
};

class PlanningRoundingTest : public testing::TestWithParam<StepCase> {};

TEST_P(PlanningRoundingTest, KeepsAnExactStepWhereTheLastBitOfADoubleMissesIt) {
  const StepCase& c = GetParam();
  const double rounded =
      c.way == Way::CutDown ? cutDownTo(c.value, c.decimals) : roundUpTo(c.value, c.decimals);
  // An exact comparison: the result must be the very double that the literal gives, with no
  // leftover error from scaling.
  EXPECT_EQ(rounded, c.expected);
}

const double Infinity = std::numeric_limits<double>::infinity();

// A plain floor would turn 129.99999999999997 into 129.9, and a plain ceiling 2.4000000000000004
// into 2.5. The tolerance must stay tiny, as 2.39999 and 2.40001 still have to move. The largest
// double is a trap of its own: multiplied by 10 it overflows to infinity, so it has to come back
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Values, PlanningRoundingTest,
    testing::Values(
        // 752 px over (4.8 ÷ 3.9) × 4.7 m is 130 px/m exactly; the double is 129.99999999999997.
        StepCase{"DensityThatIsAWholeStep", Way::CutDown, 1, 752 / ((4.8 / 3.9) * 4.7), 130.0},
        // 80 × 4.8 × 4.7 ÷ 752 is 2.4 mm exactly; the double is 2.4000000000000004.
        StepCase{"FocalLengthThatIsAStep", Way::RoundUp, 1, 80 * 4.8 * 4.7 / 752, 2.4},
        // 250 × 4.8 × 10 ÷ 752 = 15.957: a shorter focal length would miss the level.
        StepCase{"FocalLengthBetweenSteps", Way::RoundUp, 1, 250 * 4.8 * 10 / 752.0, 16.0},
        // 752 × 8 ÷ (4.8 × 250) = 5.013.
        StepCase{"DistanceBetweenSteps", Way::CutDown, 1, 752 * 8 / (4.8 * 250), 5.0},
        StepCase{"JustBelowAStepStaysBelow", Way::CutDown, 1, 2.39999, 2.3},
        StepCase{"JustAboveAStepGoesUp", Way::RoundUp, 1, 2.40001, 2.5},
        StepCase{"HalfAStepDown", Way::CutDown, 1, 0.25, 0.2},
        StepCase{"HalfAStepUp", Way::RoundUp, 1, 0.25, 0.3},
        // 59.53 px/m over a face 0.16 m wide: 9.53 px, nine whole pixels.
        StepCase{"WholePixels", Way::CutDown, 0, 59.53333333333333 * 0.16, 9.0},
        StepCase{"WholePixelsOfAnExactCount", Way::CutDown, 0, 0.1 * 3 * 10, 3.0},
        StepCase{"WholeUnitsUp", Way::RoundUp, 0, 2.01, 3.0},
        StepCase{"WholeUnitsUpOfAnExactCount", Way::RoundUp, 0, 0.7 * 10, 7.0},
        StepCase{"Zero", Way::CutDown, 1, 0.0, 0.0},
        StepCase{"FourDecimals", Way::CutDown, 4, 0.88889, 0.8888},
        StepCase{"InfinityStays", Way::CutDown, 1, Infinity, Infinity},
        StepCase{"LargestDoubleStays", Way::RoundUp, 1, std::numeric_limits<double>::max(),
                 std::numeric_limits<double>::max()}),
    [](const testing::TestParamInfo<StepCase>& row) { return row.param.name; });

// The trailing zero is part of the result, as in 130.0. At four decimals 0.00001 is only a tenth
// of a step, yet rounding up must still take it to 0.0001.
TEST(PlanningRoundingTextTest, ShowsTheStepAsThePatternWritesIt) {
  EXPECT_EQ(formatCutDown(752 / ((4.8 / 3.9) * 4.7), Pattern::OneDecimal), "130.0");
  EXPECT_EQ(formatRoundUp(80 * 4.8 * 4.7 / 752, Pattern::OneDecimal), "2.4");
  EXPECT_EQ(formatRoundUp(250 * 4.8 * 10 / 752.0, Pattern::OneDecimal), "16.0");
  EXPECT_EQ(formatCutDown(0.99999, Pattern::FourDecimals), "0.9999");
  EXPECT_EQ(formatRoundUp(0.00001, Pattern::FourDecimals), "0.0001");
}

}  // namespace
}  // namespace tarvisk
