/*
 * Feeds texts through roffText and whole helps through manPage, and compares the roff that comes
 * out. The three tests go from small to large: single strings from a table, a two-section help
 * whose page is compared character for character, and the program's own help, checked by its
 * character range, header, headings and table counts. A changed escape rule thus shows in the
 * first, a changed macro or order in the second. Both pages get a fixed date as an argument, so
 * the result does not depend on the day of the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ManPage.h"
#include "help/HelpDocument.h"
#include "help/ProgramInfo.h"

namespace tarvisk {

namespace {

struct RoffCase {
  const char* name;
  const char* text;
  const char* roff;
};

// The roff column is itself a C++ literal: "a\\eb" is the four characters a\eb. Characters beyond
// ASCII come as their code point in hex: c3 97 gives 3 * 64 + 0x17 = 0xD7, hence \[u00D7].
const RoffCase RoffCases[] = {
    {"plain text stays", "Type 10 into L.", "Type 10 into L."},
    {"backslash is printed, not read as an escape", "a\\b", "a\\eb"},
    {"leading point is no request", ".5 is refused", "\\&.5 is refused"},
    {"leading apostrophe is no request", "'s", "\\&'s"},
    {"option is a minus sign", "such as -platform and -display",
     "such as \\-platform and \\-display"},
    {"option in parentheses", "(-platform)", "(\\-platform)"},
    {"both hyphens of a long option", "tarvisk --export-report", "tarvisk \\-\\-export-report"},
    {"hyphen inside a word stays", "1/3-type sensor", "1/3-type sensor"},
    {"bar is not the tables' separator", "a|b", "a\\(bab"},
    {"two-byte character", "0.5 \xc3\x97 2", "0.5 \\[u00D7] 2"},
    {"three-byte character", "Plan mounting\xe2\x80\xa6", "Plan mounting\\[u2026]"},
    {"four-byte character", "\xf0\x9f\x93\xb7", "\\[u1F4F7]"},
};

// getline drops the line ends, and a final one adds no empty line: "a\n\nb\n" gives "a", "" and
// "b". Empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(ManPageTest, TextIsWrittenSoThatGroffPrintsIt) {
  for (const RoffCase& c : RoffCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(roffText(c.text), c.roff);
  }
}

// A small help shows how each kind of block becomes man macros and a tbl table.
TEST(ManPageTest, BlocksBecomeManMacros) {
  // The bar in "see | tell" is also the separator the table declares with tab(|), so it has to
  // come out as \(ba or the row would gain a column.
  const HelpDocument help{
      "Tarvisk 9.9",
      {{"What it does", {HelpParagraph{"First."}}},
       {"Keys and levels",
        {HelpBullets{{"one", "two"}}, HelpTerms{{{"F1", "help"}}},
         HelpTable{"Levels", {"Level", "px/m", "Task"}, {{"Detect", "25", "see | tell"}}}}}}};
  // The first line asks man to run tbl. The first section is headed DESCRIPTION whatever its
  // title, the second by its title in capitals. In the table the last column alone is wrapped in
  // T{ and T}, in the header row too, so that its text can fill several lines.
  const std::string expected = std::string("'\\\" t\n") +
                               ".TH TARVISK 1 \"2026-12-31\" \"Tarvisk 9.9\" \"User Commands\"\n"
                               ".SH NAME\n"
                               "tarvisk \\- " +
                               std::string(program::Summary) +
                               "\n"
                               ".SH SYNOPSIS\n"
                               ".B tarvisk\n"
                               ".RI [ FILE ]\n"
                               ".br\n"
                               ".B tarvisk \\-\\-export\\-report\n"
                               ".I SITE REPORT\n"
                               ".br\n"
                               ".B tarvisk\n"
                               ".BR \\-\\-help \" | \" \\-\\-version\n"
                               ".SH \"DESCRIPTION\"\n"
                               ".PP\nFirst.\n"
                               ".SH \"KEYS AND LEVELS\"\n"
                               ".IP \\(bu 2\none\n"
                               ".IP \\(bu 2\ntwo\n"
                               ".TP\n\\fBF1\\fR\nhelp\n"
                               ".PP\n\\fILevels\\fR\n"
                               ".TS\nallbox tab(|);\nlb lb lb\nl l lx.\n"
                               "Level|px/m|T{\nTask\nT}\n"
                               "Detect|25|T{\nsee \\(ba tell\nT}\n"
                               ".TE\n";
  EXPECT_EQ(manPage(help, "2026-12-31"), expected);
}

// The page the package installs: ASCII only, every section of the help under its title, and a
// header naming the program's version.
TEST(ManPageTest, ThePageHoldsTheWholeHelp) {
  const HelpDocument help = helpDocument();
  const std::string page = manPage(help, "2026-12-31");
  // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
  // less than 0x80.
  EXPECT_TRUE(std::all_of(page.begin(), page.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));

  const std::vector<std::string> lines = linesOf(page);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], ".TH TARVISK 1 \"2026-12-31\" \"Tarvisk " + std::string(program::version()) +
                          "\" \"User Commands\"");
  std::vector<std::string> headings;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(headings),
               [](const std::string& line) { return line.starts_with(".SH "); });
  // NAME and SYNOPSIS come before the sections. Section 0 is headed DESCRIPTION, so the loop
  // starts at 1: with three sections there are five headings, and sections 1 and 2 are compared
  // with headings 3 and 4. The ASSERT keeps these indexes in range.
  ASSERT_EQ(headings.size(), help.sections.size() + 2);
  for (std::size_t i = 1; i < help.sections.size(); ++i) {
    std::string title = help.sections[i].title;
    std::transform(title.begin(), title.end(), title.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(headings[i + 2], ".SH \"" + title + "\"");
  }
  // Every table's rows, header included, are fed to tbl complete.
  std::size_t tables = 0;
  for (const HelpSection& section : help.sections) {
    tables += static_cast<std::size_t>(std::count_if(
        section.blocks.begin(), section.blocks.end(),
        [](const HelpBlock& block) { return std::holds_alternative<HelpTable>(block); }));
  }
  // Whole lines are compared, so a text that merely mentions .TS does not count. Both ends are
  // counted, so a table left open is noticed.
  EXPECT_EQ(static_cast<std::size_t>(std::count(lines.begin(), lines.end(), ".TS")), tables);
  EXPECT_EQ(static_cast<std::size_t>(std::count(lines.begin(), lines.end(), ".TE")), tables);
}

}  // namespace tarvisk
