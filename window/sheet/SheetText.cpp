/*
 * Writes a sheet as tab-separated text or as an HTML table. Both forms send each cell through the
 * same step for the decimal mark, so they show the same numbers, and the HTML form escapes the
 * result afterwards. The sheet itself is left unchanged.
 */
#include "sheet/SheetText.h"

#include <string_view>

namespace tarvisk {

namespace {

// "12.6", "-0.5", "3.": a number as the windows write one, and nothing else (not "1/3", "F1.4").
bool isDecimalNumber(std::string_view cell) {
  // One minus is taken off the front; a second, or one further in, fails below as no digit.
  if (!cell.empty() && cell.front() == '-') cell.remove_prefix(1);
  bool digit = false;
  int points = 0;
  for (char c : cell) {
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      digit = true;
    } else {
      return false;
    }
  }
  // "12" has no point to change and "1.2.3" is no number, so both stay as they are.
  return digit && points == 1;
}

std::string cellText(const std::string& cell, DecimalMark mark) {
  std::string text = cell;
  // isDecimalNumber has made sure of exactly one point, so find cannot miss: "12.6" becomes
  // "12,6".
  if (mark == DecimalMark::Comma && isDecimalNumber(cell)) text[cell.find('.')] = ',';
  return text;
}

void appendEscaped(std::string& html, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      default: html += c; break;
    }
  }
}

}  // namespace

std::string sheetText(const Sheet& sheet, DecimalMark mark) {
  std::string text;
  for (const SheetLine& line : sheet) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Tabs stand between cells and not after the last, which would read as one more empty cell.
      if (i > 0) text += '\t';
      text += cellText(line[i], mark);
    }
    text += '\n';
  }
  return text;
}

std::string sheetHtml(const Sheet& sheet, DecimalMark mark) {
  std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
  for (const SheetLine& line : sheet) {
    html += "<tr>";
    for (const std::string& cell : line) {
      html += "<td>";
      appendEscaped(html, cellText(cell, mark));
      html += "</td>";
    }
    html += "</tr>\n";
  }
  html += "</table></body></html>\n";
  return html;
}

}  // namespace tarvisk
