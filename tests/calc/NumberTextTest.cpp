/*
 * Pins down how typed text becomes a number and how a number becomes text. parseStrict gives an
 * empty optional unless the whole text is a number in range, parseLenient reads what it can from
 * the front and otherwise gives 0, and both must treat 16-bit text like the same 8-bit text.
 * formatPattern writes a fixed count of decimals, numberText up to fifteen significant digits,
 * integerText a whole int. Many cases are table rows that a parameterised test runs one at a time;
 * the others probe long texts, foreign digits and the limits of double.
 */
#include "calculators/NumberText.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {
namespace {

// Each char becomes one 16-bit unit with the same value, which is right for ASCII only: bytes of a
// longer UTF-8 sequence would turn into separate, wrong units.
std::u16string widened(std::string_view ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// The constructor takes the count first. Parentheses matter: braces would build a two-character
// string from the two values.
std::string repeated(char c, std::size_t count) {
  return std::string(count, c);
}

// The exact decimal digits of the largest double, so that the boundary is not typed by hand.
std::string largestDoubleText() {
  // The largest double has 309 integer digits, so 400 characters leave room and the result needs
  // no error check.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                    std::numeric_limits<double>::max(), std::chars_format::fixed);
  // to_chars writes no terminating zero, so the length has to come from result.ptr.
  return std::string(buffer.data(), result.ptr);
}

struct StrictCase {
  std::string name;
  std::string text;
  // Empty means that the text must be refused, which is different from reading it as 0.
  std::optional<double> expected;
};

class ParseStrictTest : public testing::TestWithParam<StrictCase> {};

// The comparison is exact, without a tolerance: "0.1" has to give the very double that the literal
// 0.1 gives.
TEST_P(ParseStrictTest, ReadsOnlyDigitsWithOnePoint) {
  const StrictCase& c = GetParam();
  EXPECT_EQ(parseStrict(c.text), c.expected);
}

// Runs over the same rows as the test above, so a row added to the table covers both text widths.
TEST_P(ParseStrictTest, WideTextReadsTheSame) {
  const StrictCase& c = GetParam();
  EXPECT_EQ(parseStrict(widened(c.text)), c.expected);
}

// A point may stand first or last, but at least one digit is needed: "12." and ".5" pass, "." does
// not. Signs, blanks, exponents and commas refuse the whole text, even where a number could be
// read before them.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseStrictTest,
    testing::Values(
        StrictCase{"Whole", "12", 12.0}, StrictCase{"TrailingPoint", "12.", 12.0},
        StrictCase{"LeadingPoint", ".5", 0.5}, StrictCase{"Decimal", "12.5", 12.5},
        StrictCase{"Zero", "0", 0.0}, StrictCase{"LeadingZeros", "007.50", 7.5},
        StrictCase{"NearestDouble", "0.1", 0.1}, StrictCase{"FourDecimals", "2.0408", 2.0408},
        StrictCase{"LargestTyped", "1500", 1500.0}, StrictCase{"Empty", "", std::nullopt},
        StrictCase{"LonePoint", ".", std::nullopt}, StrictCase{"TwoPoints", "1.2.3", std::nullopt},
        StrictCase{"DoublePoint", "..5", std::nullopt},
        StrictCase{"LeadingBlank", " 5", std::nullopt},
        StrictCase{"TrailingBlank", "5 ", std::nullopt}, StrictCase{"Plus", "+5", std::nullopt},
        StrictCase{"Minus", "-5", std::nullopt}, StrictCase{"Exponent", "1e5", std::nullopt},
        StrictCase{"Comma", "1,5", std::nullopt},
        StrictCase{"GroupSeparator", "1,000", std::nullopt},
        StrictCase{"Hexadecimal", "0x10", std::nullopt},
        StrictCase{"TrailingLetter", "5a", std::nullopt},
        StrictCase{"Infinity", "inf", std::nullopt}, StrictCase{"NotANumber", "nan", std::nullopt},
        StrictCase{"Dash", "-", std::nullopt}),
    [](const testing::TestParamInfo<StrictCase>& row) { return row.param.name; });

struct LenientCase {
  std::string name;
  std::string text;
  // A plain double, since the lenient reading cannot report failure: a text with no number at its
  // start gives the same 0 as a typed zero.
  double expected;
};

class ParseLenientTest : public testing::TestWithParam<LenientCase> {};

TEST_P(ParseLenientTest, ReadsTheLongestLeadingNumber) {
  const LenientCase& c = GetParam();
  EXPECT_EQ(parseLenient(c.text), c.expected);
}

TEST_P(ParseLenientTest, WideTextReadsTheSame) {
  const LenientCase& c = GetParam();
  EXPECT_EQ(parseLenient(widened(c.text)), c.expected);
}

// Reading ends at the first character that cannot continue the number, and what follows is
// ignored: "1.2.3" gives 1.2 and "1e5" gives 1. A sign or blank in front ends it at once, so "-5"
// gives 0, not 5.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseLenientTest,
    testing::Values(
        LenientCase{"Empty", "", 0.0}, LenientCase{"LonePoint", ".", 0.0},
        LenientCase{"Whole", "3", 3.0}, LenientCase{"TrailingPoint", "5.", 5.0},
        LenientCase{"LeadingPoint", ".5", 0.5}, LenientCase{"TrailingLetters", "12.5abc", 12.5},
        LenientCase{"SecondPointEnds", "1.2.3", 1.2}, LenientCase{"PointAfterFraction", ".5.", 0.5},
        LenientCase{"TypedKeyAppended", "150\b", 150.0},
        LenientCase{"AboveTheLimit", "15001", 15001.0}, LenientCase{"LeadingLetter", "abc", 0.0},
        LenientCase{"Minus", "-5", 0.0}, LenientCase{"LeadingBlank", " 5", 0.0},
        LenientCase{"Dash", "-", 0.0}, LenientCase{"Exponent", "1e5", 1.0}),
    [](const testing::TestParamInfo<LenientCase>& row) { return row.param.name; });

// A wide unit is a digit or a point only when it is one; its low byte must not make it one.
TEST(WideTextTest, UnitsBeyondAsciiAreNotDigits) {
  struct Case {
    std::string_view name;
    std::u16string_view text;
    // Only the lenient result varies; the strict reading refuses every row, because each contains
    // a unit that is neither an ASCII digit nor the point.
    double lenient;
  };
  // U+0135 has the low byte 0x35, the code of '5', and U+012E has 0x2E, the code of the point.
  // Narrowing the units to bytes would read the second row as 1.5 instead of 1.
  const Case cases[] = {
      {"LowByteIsFive", u"\u0135", 0.0},
      {"LowByteIsPoint", u"1\u012E5", 1.0},
      {"ArabicIndicFive", u"\u0665", 0.0},
      {"FullwidthFive", u"\uFF15", 0.0},
      {"FullwidthPointAfterDigits", u"12\uFF0E5", 12.0},
      {"NoBreakSpace", u"12\u00A0", 12.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parseStrict(c.text), std::nullopt);
    EXPECT_EQ(parseLenient(c.text), c.lenient);
  }
}

// Pasted texts can be far longer than any box keeps; they are read exactly and quickly, and a
// value beyond the largest double never turns into an infinity.
TEST(LongTextTest, InRangeValuesAreReadExactly) {
  // Neither the length of the fraction nor leading zeros may cost precision: 40000 threes round to
  // the same double as 1.0 / 3.0.
  EXPECT_EQ(parseStrict("0." + repeated('3', 40000)), 1.0 / 3.0);
  EXPECT_EQ(parseStrict(repeated('0', 40000) + "1.5"), 1.5);
  EXPECT_EQ(parseStrict(largestDoubleText()), std::numeric_limits<double>::max());
}

TEST(LongTextTest, ValueTooSmallForADoubleReadsAsZero) {
  // This is 1e-401, far below the smallest double above zero (about 4.9e-324). Unlike a value that
  // is too large, it counts as a valid number.
  const std::string tiny = "0." + repeated('0', 400) + "1";
  const std::optional<double> strict = parseStrict(tiny);
  ASSERT_TRUE(strict.has_value());
  EXPECT_EQ(*strict, 0.0);
  // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
  EXPECT_FALSE(std::signbit(*strict));
  EXPECT_EQ(parseLenient(tiny), 0.0);
}

TEST(LongTextTest, StrictRefusesValuesBeyondTheLargestDouble) {
  // The appended zero multiplies the value by ten, to about 1.8e309.
  EXPECT_EQ(parseStrict(largestDoubleText() + "0"), std::nullopt);
  EXPECT_EQ(parseStrict(repeated('9', 40000)), std::nullopt);
  EXPECT_EQ(parseStrict(widened(repeated('9', 40000) + ".5")), std::nullopt);
}

// The lenient number ends before the digit that would take it beyond the largest double.
TEST(LongTextTest, LenientStopsWhereTheValueIsStillFinite) {
  // 309 nines exceed the largest double (about 1.8e308); 308 nines read as 1e308.
  EXPECT_EQ(parseLenient(repeated('9', 40000)), 1e308);
  // Digits stop being taken after the 308th, so the point and the 5 far behind them are never
  // reached and must not be added as a fraction.
  EXPECT_EQ(parseLenient(widened(repeated('9', 40000) + ".5")), 1e308);
  // "17" and 307 zeros, 309 digits, still fit: 1.7e308.
  EXPECT_EQ(parseLenient("17" + repeated('0', 40000)), 1.7e308);
  // Leading zeros do not use up the room: after 500 of them, 309 digits are still read.
  EXPECT_EQ(parseLenient(repeated('0', 500) + "17" + repeated('0', 40000)), 1.7e308);
  // Only the last zero is dropped, which leaves the largest double itself; a limit set by digit
  // count alone would not tell this from 309 nines.
  EXPECT_EQ(parseLenient(largestDoubleText() + "0"), std::numeric_limits<double>::max());
}

struct PatternCase {
  std::string name;
  double value;
  Pattern pattern;
  std::string expected;
};

class FormatPatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(FormatPatternTest, ShowsTheFixedDecimals) {
  const PatternCase& c = GetParam();
  // Compared as text, so the number of decimals, the sign and the trailing zeros all count.
  EXPECT_EQ(formatPattern(c.value, c.pattern), c.expected);
}

constexpr Pattern One = Pattern::OneDecimal;
constexpr Pattern Four = Pattern::FourDecimals;
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Rounding goes by the decimal digits the number reads as, half-way away from zero: the double for
// 0.15 lies just below it, yet gives 0.2, while 0.14999 gives 0.1. The sign is settled after
// rounding, so -0.04 shows "0.0". NaN and the infinities show as zero.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatPatternTest,
    testing::Values(
        PatternCase{"Zero", 0.0, One, "0.0"}, PatternCase{"ZeroFour", 0.0, Four, "0.0000"},
        PatternCase{"Half", 0.5, One, "0.5"}, PatternCase{"HalfFour", 0.5, Four, "0.5000"},
        PatternCase{"Whole", 16.0, One, "16.0"},
        PatternCase{"AllIntegerDigits", 1234.56, One, "1234.6"},
        PatternCase{"JustBelowAWholeValue", 7.999999999999999, One, "8.0"},
        PatternCase{"CutBeyondTheFirstDecimal", 0.675, One, "0.7"},
        // 1/3-type diagonal at f = 2.8: RoundTo(93.94995, 2) = 93.95, half-way under "##0.0".
        PatternCase{"HalfWayGoesUp", 93.95, One, "94.0"},
        PatternCase{"HalfWayJustAboveZero", 0.05, One, "0.1"},
        // The doubles nearest 0.15 and 1.45 lie just below them, but they read as 0.15 and 1.45.
        PatternCase{"HalfWayJustBelowInBinary", 0.15, One, "0.2"},
        PatternCase{"HalfWayJustBelowInBinaryAboveOne", 1.45, One, "1.5"},
        PatternCase{"BelowHalfWayIsCut", 0.14999, One, "0.1"},
        PatternCase{"KeepsFourDecimals", 2.0408, Four, "2.0408"},
        PatternCase{"HalfWayFour", 2.04075, Four, "2.0408"},
        PatternCase{"CarryIntoTheIntegerPart", 9.96, One, "10.0"},
        PatternCase{"CarryAddsADigit", 99.95, One, "100.0"},
        PatternCase{"CarryThroughFourDecimals", 0.99995, Four, "1.0000"},
        PatternCase{"Negative", -1.2, One, "-1.2"},
        PatternCase{"NegativeHalfWayGoesAwayFromZero", -93.95, One, "-94.0"},
        PatternCase{"NegativeShowingZeroHasNoSign", -0.04, One, "0.0"},
        PatternCase{"NegativeZero", -0.0, One, "0.0"},
        PatternCase{"NegativeShowingZeroFour", -0.00004, Four, "0.0000"},
        PatternCase{"SmallestDouble", std::numeric_limits<double>::denorm_min(), Four, "0.0000"},
        PatternCase{"NotANumberShowsZero", std::numeric_limits<double>::quiet_NaN(), One, "0.0"},
        PatternCase{"InfinityShowsZero", Infinity, Four, "0.0000"},
        PatternCase{"NegativeInfinityShowsZero", -Infinity, One, "0.0"}),
    [](const testing::TestParamInfo<PatternCase>& row) { return row.param.name; });

TEST(FormatPatternLargeTest, ShowsEveryIntegerDigitWithoutExponent) {
  const std::string shown = formatPattern(1e300, Pattern::OneDecimal);
  // 1e300 has 301 integer digits; the point and one decimal add two characters.
  EXPECT_EQ(shown.size(), 301u + 2u);
  EXPECT_EQ(shown.rfind("1000000000000000052504", 0), 0u);  // the exact value of the double
  // An exponent would bring in an 'e', which this search would find.
  EXPECT_EQ(shown.find_first_not_of("0123456789."), std::string::npos);
  EXPECT_EQ(shown.substr(shown.size() - 2), ".0");

  const std::string largest =
      formatPattern(-std::numeric_limits<double>::max(), Pattern::FourDecimals);
  EXPECT_EQ(largest.substr(0, 1), "-");
  // The middle part leaves out six characters, the sign in front and ".0000" behind, and must
  // match every digit of the largest double.
  EXPECT_EQ(largest.substr(1, largest.size() - 6), largestDoubleText());
  EXPECT_EQ(largest.substr(largest.size() - 5), ".0000");
}

struct NumberTextCase {
  std::string name;
  double value;
  std::string expected;
};

class NumberTextTest : public testing::TestWithParam<NumberTextCase> {};

TEST_P(NumberTextTest, WritesPlainDecimalsToFifteenDigits) {
  const NumberTextCase& c = GetParam();
  EXPECT_EQ(numberText(c.value), c.expected);
}

// Digits after the fifteenth are rounded away, and whole numbers are filled up with zeros to keep
// their size: 1234567890123456 becomes 1234567890123460. Trailing zeros of a fraction are not
// written, exponents are never used, and NaN, infinity and -0.0 all give "0".
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(NumberTextCase{"Whole", 3.0, "3"}, NumberTextCase{"OneDecimal", 3.7, "3.7"},
                    NumberTextCase{"BelowOne", 0.5, "0.5"},
                    NumberTextCase{"CoupledHeight", 102.7, "102.7"},
                    NumberTextCase{"Zero", 0.0, "0"}, NumberTextCase{"NegativeZero", -0.0, "0"},
                    NumberTextCase{"WholeWithZeros", 1500.0, "1500"},
                    // 666.6666666666666288... to 15 significant digits.
                    NumberTextCase{"RoundedToFifteenDigits", 2000.0 / 3, "666.666666666667"},
                    // 0.1 + 0.2 is 0.30000000000000004, which 15 digits bring back to 0.3.
                    NumberTextCase{"DropsBinaryNoise", 0.1 + 0.2, "0.3"},
                    NumberTextCase{"SixteenDigitWhole", 1234567890123456.0, "1234567890123460"},
                    NumberTextCase{"LargeWithoutExponent", 1e20, "100000000000000000000"},
                    NumberTextCase{"SmallWithoutExponent", 1e-5, "0.00001"},
                    NumberTextCase{"Negative", -2.5, "-2.5"},
                    NumberTextCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "0"},
                    NumberTextCase{"Infinity", Infinity, "0"}),
    [](const testing::TestParamInfo<NumberTextCase>& row) { return row.param.name; });

// The text written back into a box must read back as the same value.
TEST(NumberTextRoundTripTest, StrictReadsBackTheWrittenValue) {
  // These values have at most fifteen significant digits, so the text names the same double again.
  // That would not hold for 2000.0 / 3, whose text is already rounded.
  for (const double value : {0.0, 0.5, 2.6, 3.7, 102.7, 133.3, 1500.0}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(parseStrict(numberText(value)), value);
  }
}

// The sensor types and pixel counts of the specification labels; the widest int still fits.
TEST(IntegerTextTest, WritesEveryDigitAndTheSign) {
  EXPECT_EQ(integerText(3), "3");
  EXPECT_EQ(integerText(0), "0");
  EXPECT_EQ(integerText(-2), "-2");
  // The smallest int has no positive counterpart, since 2147483648 does not fit an int; negating
  // it before writing the digits would overflow.
  EXPECT_EQ(integerText(std::numeric_limits<int>::min()), "-2147483648");
}

}  // namespace
}  // namespace tarvisk
