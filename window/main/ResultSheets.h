#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "main/FrmMain.h"
#include "sheet/SheetText.h"

namespace tarvisk {

// The commands that copy results, in the calculator frames' menus and for the copy key.
inline constexpr std::string_view CopyResultsCommand = "Copy results";
inline constexpr std::string_view CopyAllCommand = "Copy all";
inline constexpr std::string_view CopyAllDecimalCommaCommand = "Copy all (decimal comma)";
// The short sign a copy gives near where it was asked for.
inline constexpr std::string_view CopiedSign = "Copied";

// A box's text as one line of UTF-8. A paste may have put any text into a box: a tab or a line
// break would split a sheet's rows and columns, so control characters become blanks, and half a
// surrogate pair becomes the replacement character.
std::string oneLineText(std::u16string_view text);

// The captions of the camera and lens chosen, at the start of every sheet and reading.
inline constexpr std::string_view CameraCaption = "Camera";
inline constexpr std::string_view LensCaption = "Lens";

// The camera chosen, or "none"; the lens chosen, "built-in" for a camera's own lens, or "none".
std::string chosenCameraText(const FrmMain& form);
std::string chosenLensText(const FrmMain& form);

// A calculator frame as tab-separated lines, ready to paste into a spreadsheet: the camera and
// lens chosen ("none" for neither, "built-in" for a camera's own lens), the frame's caption, each
// input box as its caption and text, then the table with its header row, every caption and value
// as the window shows it. A greyed-out row keeps its caption and leaves its values empty, so that
// nobody takes them for results. The angle table adds the chosen camera's pixel density over the
// scene width in its row. The illumination converter has no table header: its two lines read
// across as the window does. None for a frame that holds no calculator.
std::optional<std::string> resultsSheet(const FrmMain& form, const Frame& frame);

// Everything in one sheet: the camera type, camera and lens chosen with the figures of the
// Camera/Lens Specification panel, then the four calculators' sheets, a blank line between them.
std::string allResultsSheet(const FrmMain& form, DecimalMark mark);

// What the copy key copies: the sheet of the calculator frame that holds the focus, and
// everything when the focus is anywhere else (`focused` null or a frame without a calculator).
std::string copyKeySheet(const FrmMain& form, const Frame* focused);

// Whether the frame holds one of the four calculators, and so has a sheet.
bool holdsCalculator(const FrmMain& form, const Frame& frame);

}  // namespace tarvisk
