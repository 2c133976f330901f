#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "main/FrmMain.h"

namespace tarvisk {

// The command that shows the results as text to read, in the calculators' menus and for its key.
inline constexpr std::string_view ReadResultsCommand = "Read results";
// What a greyed-out row says in place of its figures.
inline constexpr std::string_view NotForTheCamera = "not for the chosen camera";

// A calculator frame's results as lines to read one by one, with a keyboard or a screen reader:
// the camera and lens chosen, the frame's caption, each box as "caption: text", then one line a
// result with its row's and column's captions ("1/3type, W[m]: 6.0"), rows from the top of the
// window down. A greyed-out row is one line that says it is not for the chosen camera; a cell's
// tip follows it, each of its lines indented. None for a frame that holds no calculator.
std::optional<std::string> resultsReading(const FrmMain& form, const Frame& frame);

// What the key reads: the calculator frame that holds the focus, and all four when the focus is
// anywhere else (`focused` null or a frame without a calculator).
std::string focusedReading(const FrmMain& form, const Frame* focused);

}  // namespace tarvisk
