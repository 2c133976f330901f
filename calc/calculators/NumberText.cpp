#include "calculators/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

#include "calculators/CodeUnits.h"
#include "planning/PlanningRounding.h"

namespace tarvisk {

namespace {

// A double has at most 309 digits before the point; a longer run of significant digits cannot be
// a finite value.
constexpr std::size_t MaxIntegerDigits = 309;

// Length of the longest leading part of the text that is a number: digits with at most one
// point and at least one digit. 0 when the text does not begin with a number.
template <typename Char>
std::size_t numberLength(std::basic_string_view<Char> text) {
  bool seenDigit = false;
  bool seenPoint = false;
  std::size_t length = 0;
  for (const Char c : text) {
    if (isDigit(c)) {
      seenDigit = true;
    } else if (c == Char('.') && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
    ++length;
  }
  return seenDigit ? length : 0;
}

// The first `length` units, which numberLength has found to be ASCII digits and a point. Only
// then is a unit narrowed, so a wide unit never passes for the digit of its low byte.
template <typename Char>
std::string asciiNumber(std::basic_string_view<Char> text, std::size_t length) {
  std::string ascii(length, '0');
  std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), ascii.begin(),
                 [](Char c) { return static_cast<char>(c); });
  return ascii;
}

// The nearest double to a number text; none when it lies beyond the largest double. A text too
// small for a double reads as 0, its nearest value.
std::optional<double> valueOf(std::string_view number) {
  double value = 0.0;
  const std::from_chars_result read = std::from_chars(number.data(), number.data() + number.size(),
                                                      value, std::chars_format::fixed);
  if (read.ec != std::errc::result_out_of_range) return value;
  const std::string_view integerPart = number.substr(0, number.find('.'));
  const bool tooLarge = integerPart.find_first_not_of('0') != std::string_view::npos;
  if (tooLarge) return std::nullopt;
  return 0.0;
}

template <typename Char>
std::optional<double> parseStrictText(std::basic_string_view<Char> text) {
  const std::size_t length = numberLength(text);
  if (length == 0 || length != text.size()) return std::nullopt;
  return valueOf(asciiNumber(text, length));
}

// A number too large for a double ends where its leading digits still make a finite value, so
// that a pasted run of digits reads as very large rather than as infinite or as 0.
template <typename Char>
double parseLenientText(std::basic_string_view<Char> text) {
  const std::size_t length = numberLength(text);
  if (length == 0) return 0.0;
  std::string number = asciiNumber(text, length);
  std::optional<double> value = valueOf(number);
  if (value) return *value;
  const std::size_t firstSignificant = number.find_first_not_of('0');
  number.resize(firstSignificant + MaxIntegerDigits);
  for (value = valueOf(number); !value; value = valueOf(number)) number.pop_back();
  return *value;
}

int decimalsOf(Pattern pattern) {
  return pattern == Pattern::OneDecimal ? 1 : 4;
}

// Adds one unit in the last place to a run of decimal digits; "99" becomes "100".
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<double> parseStrict(std::string_view text) {
  return parseStrictText(text);
}
std::optional<double> parseStrict(std::u16string_view text) {
  return parseStrictText(text);
}

double parseLenient(std::string_view text) {
  return parseLenientText(text);
}
double parseLenient(std::u16string_view text) {
  return parseLenientText(text);
}

namespace {

// The value is judged as the decimal text it reads as, its shortest round-trip text, so that 0.15
// shows as 0.2 although the double nearest 0.15 lies just below it.
// Callers pass finite values; an infinity or a NaN shows as zero rather than ending the program.
std::string formatDecimals(double value, Pattern pattern) {
  const auto decimals = static_cast<std::size_t>(decimalsOf(pattern));
  if (!std::isfinite(value)) value = 0.0;

  // Room for the 309 integer digits of the largest double or the 324 decimals of the smallest.
  std::array<char, 400> buffer{};
  const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                     std::abs(value), std::chars_format::fixed);
  const std::string_view shortest(buffer.data(),
                                  static_cast<std::size_t>(written.ptr - buffer.data()));

  const std::size_t point = shortest.find('.');
  const std::string_view integerPart = shortest.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : shortest.substr(point + 1);

  std::string digits(integerPart);
  digits += fraction.substr(0, decimals);
  digits.append(decimals - std::min(decimals, fraction.size()), '0');
  if (fraction.size() > decimals && fraction[decimals] >= '5') incrementDigits(digits);

  const bool showsZero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !showsZero) ? "-" : "";
  text.append(digits, 0, digits.size() - decimals);
  text += '.';
  text.append(digits, digits.size() - decimals, decimals);
  return text;
}

}  // namespace

std::string formatPattern(double value, Pattern pattern) {
  return formatDecimals(value, pattern);
}

// A value already on a step of the pattern reads as that step's text, so the pattern keeps it.
std::string formatCutDown(double value, Pattern pattern) {
  return formatDecimals(cutDownTo(value, decimalsOf(pattern)), pattern);
}

std::string formatRoundUp(double value, Pattern pattern) {
  return formatDecimals(roundUpTo(value, decimalsOf(pattern)), pattern);
}

// Callers pass finite values; an infinity or a NaN gives "0" rather than ending the program.
std::string numberText(double value) {
  if (!std::isfinite(value) || value == 0.0) return "0";

  // 15 significant digits as d.dddddddddddddde±x, correctly rounded.
  std::array<char, 32> buffer{};
  const std::to_chars_result written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                    std::chars_format::scientific, 14);
  const std::string_view scientific(buffer.data(),
                                    static_cast<std::size_t>(written.ptr - buffer.data()));
  const std::size_t exponentMark = scientific.find('e');

  std::string digits(1, scientific[0]);
  digits += scientific.substr(2, exponentMark - 2);
  digits.erase(digits.find_last_not_of('0') + 1);

  // from_chars reads no leading '+', which to_chars always writes for a positive exponent.
  std::string_view exponentText = scientific.substr(exponentMark + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  std::string text = value < 0 ? "-" : "";
  if (exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
    return text;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    text += digits;
    text.append(integerDigits - digits.size(), '0');
    return text;
  }
  text.append(digits, 0, integerDigits);
  text += '.';
  text.append(digits, integerDigits);
  return text;
}

std::string lengthText(double value) {
  std::string text = numberText(value);
  if (std::find(text.begin(), text.end(), '.') == text.end()) text += ".0";
  return text;
}

std::string integerText(int value) {
  std::array<char, 12> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return std::string(digits.data(), error == std::errc() ? end : digits.data());
}

}  // namespace tarvisk
