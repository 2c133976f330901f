/*
 * Checks RoundTo, which scales a value by its decimals, adds 0.05 away from zero and cuts the
 * rest. It therefore moves up only when about 0.95 of a step is already there: 19.96 becomes 20,
 * but 8888.9 stays 8888. This is neither ordinary rounding nor the strict cut used for planning
 * figures, so the functions cannot be swapped.
 */
#include "calculators/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace tarvisk {
namespace {

struct RoundCase {
  std::string name;
  double value;
  std::int16_t digits;
  double expected;
};

class RoundToTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTest, KeepsTheDecimalsAndMovesUpOnlyFromNineTenthsOfAStep) {
  const RoundCase& c = GetParam();
  const double rounded = RoundTo(c.value, c.digits);
  EXPECT_EQ(rounded, c.expected);
  // Needed because -0.0 compares equal to 0.0, so the check above cannot see a stray sign, which
  // would appear in text as "-0.0".
  EXPECT_EQ(std::signbit(rounded), std::signbit(c.expected));
}

// Negative rows mirror the positive ones about zero. With no decimals the same 0.05 applies to the
// value itself: 2.96 + 0.05 = 3.01, cut to 3.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundToTest,
    testing::Values(
        // 67.5 + 0.05 = 67.55, floor 67: ordinary rounding would give 6.8.
        RoundCase{"HalfStepIsCut", 6.75, 1, 6.7},
        RoundCase{"HalfStepBelowAnOddDigitIsCut", 3.75, 1, 3.7},
        RoundCase{"TwoThirdsOfAStepIsCut", 2.6667, 1, 2.6},
        RoundCase{"SmallFractionIsCut", 1.26, 1, 1.2},
        // 19.96 + 0.05 = 20.01, floor 20.
        RoundCase{"NineTenthsOfAStepMovesUp", 1.996, 1, 2.0},
        RoundCase{"NegativeIsCutTowardZero", -1.26, 1, -1.2},
        // -19.96 - 0.05 = -20.01, truncated -20.
        RoundCase{"NegativeNineTenthsMovesAwayFromZero", -1.996, 1, -2.0},
        // 6192.75 + 0.05 = 6192.8, floor 6192.
        RoundCase{"TwoDecimals", 61.9275, 2, 61.92}, RoundCase{"FourDecimals", 0.88889, 4, 0.8888},
        RoundCase{"WholeValueStays", 16.0, 1, 16.0}, RoundCase{"NoDecimals", 2.96, 0, 3.0},
        RoundCase{"ZeroOneDecimal", 0.0, 1, 0.0}, RoundCase{"ZeroTwoDecimals", 0.0, 2, 0.0},
        RoundCase{"ZeroFourDecimals", 0.0, 4, 0.0},
        RoundCase{"NegativeZeroGivesUnsignedZero", -0.0, 1, 0.0},
        // -0.4 - 0.05 = -0.45, truncated -0: the result must lose its sign.
        RoundCase{"SmallNegativeGivesUnsignedZero", -0.04, 1, 0.0},
        RoundCase{"SmallPositiveGivesZero", 0.04, 1, 0.0}),
    [](const testing::TestParamInfo<RoundCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvisk
