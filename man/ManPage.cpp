#include "ManPage.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <variant>

#include "help/ProgramInfo.h"

namespace tarvisk {

namespace {

// The code point of the UTF-8 sequence at `at`, and how many bytes it takes. The help is written
// in valid UTF-8; a stray byte stands for itself.
std::pair<std::uint32_t, std::size_t> codePointAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 1 || at + length > text.size()) return {lead, 1};
  std::uint32_t point = lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
  }
  return {point, length};
}

std::string unicodeEscape(std::uint32_t point) {
  std::array<char, 16> escape{};
  std::snprintf(escape.data(), escape.size(), "\\[u%04X]", static_cast<unsigned>(point));
  return escape.data();
}

std::string upperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// A title as the one argument of a macro line.
std::string macroArgument(std::string_view text) {
  return "\"" + roffText(text) + "\"";
}

void appendBlock(std::string& page, const HelpParagraph& paragraph) {
  page += ".PP\n" + roffText(paragraph.text) + "\n";
}

void appendBlock(std::string& page, const HelpBullets& bullets) {
  for (const std::string& item : bullets.items) page += ".IP \\(bu 2\n" + roffText(item) + "\n";
}

void appendBlock(std::string& page, const HelpTerms& terms) {
  for (const HelpTerm& term : terms.terms) {
    page += ".TP\n\\fB" + roffText(term.term) + "\\fR\n" + roffText(term.text) + "\n";
  }
}

// A boxed table whose last column wraps to the line's width.
void appendBlock(std::string& page, const HelpTable& table) {
  page += ".PP\n\\fI" + roffText(table.caption) + "\\fR\n.TS\nallbox tab(|);\n";
  for (std::size_t i = 0; i < table.header.size(); ++i) page += i ? " lb" : "lb";
  page += "\n";
  for (std::size_t i = 0; i < table.header.size(); ++i) {
    page += i == 0 ? "l" : i + 1 == table.header.size() ? " lx" : " l";
  }
  page += ".\n";
  const auto appendRow = [&page](const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i) page += "|";
      // A text block lets a long cell wrap inside its column.
      page += i + 1 == cells.size() ? "T{\n" + roffText(cells[i]) + "\nT}" : roffText(cells[i]);
    }
    page += "\n";
  };
  appendRow(table.header);
  for (const auto& row : table.rows) appendRow(row);
  page += ".TE\n";
}

}  // namespace

std::string roffText(std::string_view utf8) {
  std::string line;
  bool wordStart = true;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [point, length] = codePointAt(utf8, at);
    at += length;
    if (point == '\\') {
      line += "\\e";
    } else if (point == '-' && wordStart) {
      // An option such as -display: a minus sign, not a hyphen.
      line += "\\-";
    } else if (point == '|') {
      // The tables' column separator.
      line += "\\(ba";
    } else if (point >= 0x80) {
      line += unicodeEscape(point);
    } else {
      line += static_cast<char>(point);
    }
    // Both hyphens of a long option such as --help are minus signs.
    wordStart = point == ' ' || point == '(' || (point == '-' && wordStart);
  }
  if (!line.empty() && (line.front() == '.' || line.front() == '\'')) line.insert(0, "\\&");
  return line;
}

std::string manPage(const HelpDocument& help, std::string_view date) {
  const std::string name(program::Name);
  // The first line asks man to run the page through tbl.
  std::string page = "'\\\" t\n.TH " + upperCase(name) + " 1 " + macroArgument(date) + " " +
                     macroArgument(help.title) + " \"User Commands\"\n";
  const std::string command = roffText(program::Command);
  page += ".SH NAME\n" + command + " \\- " + roffText(program::Summary) + "\n";
  // The forms of the command, as --help gives them.
  page += ".SH SYNOPSIS\n.B " + command + "\n.RI [ FILE ]\n.br\n.B " + command +
          " \\-\\-export\\-report\n.I SITE REPORT\n.br\n.B " + command +
          "\n.BR \\-\\-help \" | \" \\-\\-version\n";
  for (std::size_t i = 0; i < help.sections.size(); ++i) {
    const HelpSection& section = help.sections[i];
    // The first section says what the program is: the page's description.
    page += ".SH " + macroArgument(i == 0 ? "DESCRIPTION" : upperCase(section.title)) + "\n";
    for (const HelpBlock& block : section.blocks) {
      std::visit([&page](const auto& content) { appendBlock(page, content); }, block);
    }
  }
  return page;
}

}  // namespace tarvisk
