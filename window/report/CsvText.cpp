#include "report/CsvText.h"

#include <algorithm>
#include <string_view>

namespace tarvisk {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// What is guarded by an apostrophe: what a spreadsheet takes for the start of a formula (a tab or
// a carriage return it drops first), and the apostrophe itself, so that the guard can be taken off
// again without taking a typed apostrophe with it.
constexpr std::string_view GuardedStarts = "=+-@\t\r'";

void appendCell(std::string& out, std::string_view text, char separator, bool asText) {
  // A text a spreadsheet would run as a formula ("=HYPERLINK(…)", "+1+2") is kept text by a
  // leading apostrophe, in quotes so that no reader takes the apostrophe for a quote of its own.
  const bool formula = asText && !text.empty() && GuardedStarts.find(text[0]) != text.npos;
  const bool quoted =
      formula || text.find_first_of(std::string{separator, '"', '\r', '\n'}) != text.npos;
  if (!quoted) {
    out += text;
    return;
  }
  out += '"';
  if (formula) out += '\'';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string decimalComma(std::string number) {
  std::replace(number.begin(), number.end(), '.', ',');
  return number;
}

}  // namespace

std::string_view unguardedText(std::string_view cell) {
  if (cell.size() > 1 && cell[0] == '\'' && GuardedStarts.find(cell[1]) != cell.npos) {
    cell.remove_prefix(1);
  }
  return cell;
}

std::string csvText(const CsvTable& table, CsvStyle style) {
  const bool european = style == CsvStyle::SemicolonDecimalComma;
  const char separator = european ? ';' : ',';
  // Both variants start with the byte-order mark: without it a spreadsheet's default import
  // takes the bytes for the system's 8-bit code page and garbles every letter beyond ASCII.
  std::string out(ByteOrderMark);
  auto endLine = [&out] { out += "\r\n"; };
  for (std::size_t column = 0; column < table.header.size(); ++column) {
    if (column > 0) out += separator;
    appendCell(out, table.header[column], separator, true);
  }
  endLine();
  for (const std::vector<CsvCell>& row : table.rows) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      if (column > 0) out += separator;
      const CsvCell& cell = row[column];
      const bool number = cell.kind == CsvCell::Kind::Number;
      appendCell(out, number && european ? decimalComma(cell.text) : cell.text, separator, !number);
    }
    endLine();
  }
  return out;
}

}  // namespace tarvisk
