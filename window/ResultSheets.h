#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "FrmMain.h"

namespace tarvisk {

// The command that copies a calculator frame's results, in its menu and for its shortcut.
inline constexpr std::string_view CopyResultsCommand = "Copy results";

// A calculator frame as tab-separated lines, ready to paste into a spreadsheet: the frame's
// caption, each input box as its caption and text, then the table with its header row, every
// caption and value as the window shows it. The illumination converter has no table header: its
// two lines read across as the window does. None for a frame that holds no calculator.
std::optional<std::string> resultsSheet(const FrmMain& form, const Frame& frame);

// Whether the frame holds one of the four calculators, and so has a sheet.
bool holdsCalculator(const FrmMain& form, const Frame& frame);

}  // namespace tarvisk
