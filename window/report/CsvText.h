#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvisk {

// A table for a spreadsheet: numbers stand alone in their cells, written with a point as the
// program writes every number ("1296.0"), their units in the column's heading ("Storage [GB]").
struct CsvCell {
  enum class Kind { Text, Number };
  std::string text;
  Kind kind = Kind::Text;
};

struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<CsvCell>> rows;
};

enum class CsvStyle {
  // RFC 4180: commas, the decimal point.
  Rfc4180,
  // As spreadsheets set to a European language read a file opened from disk: semicolons between
  // cells and the decimal comma.
  SemicolonDecimalComma,
};

// The table as UTF-8 text after a byte-order mark (without which spreadsheets take the bytes for
// the system's 8-bit code page), with no "sep=" line, every line ended by CR LF. A cell holding the
// separator, a quote or a line break stands in quotes, with its quotes doubled. A text cell that
// starts as a formula does
// (= + - @, a tab, a carriage return) stands in quotes after an apostrophe, so that a spreadsheet
// shows it as text and runs nothing; a number cell is written as it is, a minus and all. A text
// that starts with an apostrophe gets one more, so that reading a table back (unguardedText)
// gives every text as it was.
std::string csvText(const CsvTable& table, CsvStyle style);

// A text cell as it was before csvText guarded it: without the one apostrophe it put before a
// text that starts as a formula or with an apostrophe.
std::string_view unguardedText(std::string_view cell);

}  // namespace tarvisk
