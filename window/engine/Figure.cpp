/*
 * Makes the numbers that figures are built from, pairing each value with the digits that show it.
 * Units and parts are kept as views, so the text behind them must outlive the figure.
 */
#include "engine/Figure.h"

#include <array>
#include <charconv>

#include "calculators/NumberText.h"
#include "planning/PlanningRounding.h"

namespace tarvisk {

// Empty for a figure of words, so a caller can tell "no number" from 0.
std::optional<double> Figure::value() const {
  if (numbers.empty()) return std::nullopt;
  return numbers.front().value;
}

std::string_view Figure::unit() const {
  return numbers.empty() ? std::string_view() : numbers.front().unit;
}

Figure wordsFigure(std::string_view text) {
  return {std::string(text), {}, {}};
}

FigureNumber tenths(double value, Rounding rounding, std::string_view unit, std::string_view part) {
  switch (rounding) {
    case Rounding::CutDown: return {cutDownToTenth(value), cutDownTenths(value), unit, part};
    case Rounding::RoundUp: return {roundUpToTenth(value), roundedUpTenths(value), unit, part};
    case Rounding::Nearest: break;
  }
  // Only the digits are rounded here: 33.44 keeps its full value beside the text "33.4".
  return {value, formatPattern(value, Pattern::OneDecimal), unit, part};
}

// A zero rounded up from below shows without a sign.
FigureNumber fixedNumber(double value, int decimals, std::string_view unit, std::string_view part) {
  std::array<char, 64> buffer{};
  // Adding 0.0 turns -0.0 into 0.0 and leaves other values as they are; without it the text would
  // read "-0.0".
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0,
                                     std::chars_format::fixed, decimals);
  return {value, std::string(buffer.data(), written.ptr), unit, part};
}

FigureNumber countNumber(double value, std::string_view unit, std::string_view part) {
  return {value, numberText(value), unit, part};
}

}  // namespace tarvisk
