#pragma once

#include <string>
#include <vector>

namespace tarvisk {

// How a sheet writes the numbers in its cells. The windows always show a point; a comma is for
// spreadsheets in locales that read "12.6" as text.
enum class DecimalMark { Point, Comma };

// A sheet as its lines of cells, UTF-8 without tabs or line breaks; the decimal mark is chosen
// only when it is written out, in number cells alone.
using SheetLine = std::vector<std::string>;
using Sheet = std::vector<SheetLine>;

// Tab-separated lines, each ending in a line break: what a spreadsheet reads from plain text.
std::string sheetText(const Sheet& sheet, DecimalMark mark);
// The same as an HTML table, one row a line, as spreadsheets put on the clipboard themselves, so
// that a word processor or spreadsheet keeps the cells.
std::string sheetHtml(const Sheet& sheet, DecimalMark mark);

}  // namespace tarvisk
