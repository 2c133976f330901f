#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {

// Conversions between number texts and doubles. The decimal separator is always a point; no
// function here reads or writes the user's locale.

// A number is decimal digits with at most one point and at least one digit ("12", "12.", ".5").
// Anything else, a lone point included, is refused.
std::optional<double> parseStrict(std::string_view text);
std::optional<double> parseStrict(std::u16string_view text);

// The value of the longest leading part of the text that is a number; 0 when there is none.
double parseLenient(std::string_view text);
double parseLenient(std::u16string_view text);

enum class Pattern {
  OneDecimal,    // "##0.0"
  FourDecimals,  // "##0.0000"
};

// At least one digit before the point, no group separator, a fixed count of decimals. A value that
// reads exactly half-way between two shown values goes away from zero. A value that shows as zero
// never carries a sign.
std::string formatPattern(double value, Pattern pattern);

// As formatPattern, but the value is first cut down to the pattern's decimals (cutDownTo), so the
// text never shows more than the value: a farthest distance of 2.38 m shows as 2.3, a density
// of 129.99999999999997 px/m, exactly 130 in decimal, as 130.0. For values not below 0.
std::string formatCutDown(double value, Pattern pattern);

// As formatPattern, but the value is first rounded up to the pattern's decimals (roundUpTo), so
// the text never shows less than the value: a focal length of 15.957 mm needed shows as 16.0.
std::string formatRoundUp(double value, Pattern pattern);

// A planning figure to one decimal, cut down or rounded up as above.
inline std::string cutDownTenths(double value) {
  return formatCutDown(value, Pattern::OneDecimal);
}
inline std::string roundedUpTenths(double value) {
  return formatRoundUp(value, Pattern::OneDecimal);
}

// A whole number in decimal digits, with a minus sign when it is negative ("3", "-2").
std::string integerText(int value);

// The value rounded to 15 significant digits in plain decimal notation: no exponent, no trailing
// zeros, no point for a whole value ("3", "3.7", "102.7").
std::string numberText(double value);

// As numberText, but a whole value keeps one decimal, as the catalogue and the size tables write
// lengths ("8.0", "3.54", "3.375").
std::string lengthText(double value);

}  // namespace tarvisk
