#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvisk {

// A figure of a plan, made once where its text is made: the text every window shows, and the
// numbers in it as values with their units, which copies, cells, sorting and descriptions read.
// Nothing downstream reads a number back out of a text the program wrote.
//
// The rounding is here, in one place: what a plan promises (a far edge, a density, a pixel count,
// where a level still holds) is cut down, what it needs or does not see (a focal length, a blur,
// a near edge, the blind zone) is rounded up, and what is neither goes to the nearest tenth.

enum class Rounding {
  Nearest,  // to the nearest tenth, half-way away from zero
  CutDown,  // promised: never more than it is
  RoundUp,  // needed or unseen: never less than it is
};

struct FigureNumber {
  double value;           // as the digits show it (full precision for Nearest)
  std::string digits;     // as the text writes it: "3.5", "1.02", "1920"
  std::string_view unit;  // "m", "px/m", "°", "frames"
  // Which of a figure's numbers: "horizontal", "vertical", "from", "to"; empty for a figure's
  // only number, or for numbers told apart by their units.
  std::string_view part;
};

struct Figure {
  std::string text;                   // "3.5 to 14.9 m, the far edge"
  std::vector<FigureNumber> numbers;  // none for words: "–", "below Overview", "beyond 10 km"
  std::string remark;                 // what the text says after its numbers: "the far edge"

  // The first number's value and unit; none for words.
  std::optional<double> value() const;
  std::string_view unit() const;
};

// A figure without a number.
Figure wordsFigure(std::string_view text);

// A value to tenths by its rounding.
FigureNumber tenths(double value, Rounding rounding, std::string_view unit,
                    std::string_view part = {});
// A value already on its step, written with `decimals` decimals.
FigureNumber fixedNumber(double value, int decimals, std::string_view unit,
                         std::string_view part = {});
// A whole or counted value written as numberText writes it ("31", "15").
FigureNumber countNumber(double value, std::string_view unit, std::string_view part = {});

}  // namespace tarvisk
