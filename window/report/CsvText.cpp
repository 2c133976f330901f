#include "report/CsvText.h"

#include <algorithm>
#include <string_view>

namespace tarvisk {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void appendCell(std::string& out, std::string_view text, char separator) {
  const bool quoted = text.find_first_of(std::string{separator, '"', '\r', '\n'}) != text.npos;
  if (!quoted) {
    out += text;
    return;
  }
  out += '"';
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

std::string csvText(const CsvTable& table, CsvStyle style) {
  const bool european = style == CsvStyle::SemicolonDecimalComma;
  const char separator = european ? ';' : ',';
  std::string out(european ? ByteOrderMark : std::string_view());
  auto endLine = [&out] { out += "\r\n"; };
  for (std::size_t column = 0; column < table.header.size(); ++column) {
    if (column > 0) out += separator;
    appendCell(out, table.header[column], separator);
  }
  endLine();
  for (const std::vector<CsvCell>& row : table.rows) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      if (column > 0) out += separator;
      const CsvCell& cell = row[column];
      const bool number = cell.kind == CsvCell::Kind::Number;
      appendCell(out, number && european ? decimalComma(cell.text) : cell.text, separator);
    }
    endLine();
  }
  return out;
}

}  // namespace tarvisk
