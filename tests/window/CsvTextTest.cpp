#include "report/CsvText.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvisk {
namespace {

using Kind = CsvCell::Kind;

struct CsvCase {
  const char* name;
  CsvCell cell;
  const char* rfc;       // the cell as the comma style writes it
  const char* european;  // as the semicolon style writes it
};

// Only what would break a cell apart stands in quotes, and only in the style it would break.
const CsvCase Cells[] = {
    {"plain_text", {"Front door", Kind::Text}, "Front door", "Front door"},
    {"number_point_or_comma", {"1296.0", Kind::Number}, "1296.0", "1296,0"},
    {"whole_number", {"1920", Kind::Number}, "1920", "1920"},
    {"text_keeps_its_point", {"KT-VZ31/8S 2.8", Kind::Text}, "KT-VZ31/8S 2.8", "KT-VZ31/8S 2.8"},
    {"comma_quoted_in_rfc_only", {"Gate, north", Kind::Text}, "\"Gate, north\"", "Gate, north"},
    {"semicolon_quoted_in_european_only",
     {"Gate; north", Kind::Text},
     "Gate; north",
     "\"Gate; north\""},
    {"quotes_doubled",
     {"The \"big\" gate", Kind::Text},
     "\"The \"\"big\"\" gate\"",
     "\"The \"\"big\"\" gate\""},
    {"line_break_quoted", {"Gate\nnorth", Kind::Text}, "\"Gate\nnorth\"", "\"Gate\nnorth\""},
    {"carriage_return_quoted", {"Gate\rnorth", Kind::Text}, "\"Gate\rnorth\"", "\"Gate\rnorth\""},
    {"utf8_as_it_is", {"Überwachung ✓", Kind::Text}, "Überwachung ✓", "Überwachung ✓"},
    {"empty", {"", Kind::Text}, "", ""},
    // A name a spreadsheet would run: kept text by an apostrophe inside quotes.
    {"formula_hyperlink",
     {"=HYPERLINK(\"http://x.invalid\",\"click\")", Kind::Text},
     "\"'=HYPERLINK(\"\"http://x.invalid\"\",\"\"click\"\")\"",
     "\"'=HYPERLINK(\"\"http://x.invalid\"\",\"\"click\"\")\""},
    {"formula_command",
     {"=cmd|' /C calc'!A0", Kind::Text},
     "\"'=cmd|' /C calc'!A0\"",
     "\"'=cmd|' /C calc'!A0\""},
    {"formula_plus", {"+1+2", Kind::Text}, "\"'+1+2\"", "\"'+1+2\""},
    {"formula_minus", {"-1+2", Kind::Text}, "\"'-1+2\"", "\"'-1+2\""},
    {"formula_at", {"@SUM(A1:A2)", Kind::Text}, "\"'@SUM(A1:A2)\"", "\"'@SUM(A1:A2)\""},
    {"formula_after_tab", {"\t=1+2", Kind::Text}, "\"'\t=1+2\"", "\"'\t=1+2\""},
    {"formula_after_carriage_return", {"\r=1+2", Kind::Text}, "\"'\r=1+2\"", "\"'\r=1+2\""},
    {"equals_inside_is_plain", {"Gate =1", Kind::Text}, "Gate =1", "Gate =1"},
    // A typed apostrophe at the start is guarded too, so that taking the guard off gives it back.
    {"apostrophe_guarded", {"'=1 and more", Kind::Text}, "\"''=1 and more\"", "\"''=1 and more\""},
    {"apostrophe_inside_is_plain", {"Gate's", Kind::Text}, "Gate's", "Gate's"},
    {"negative_number_unchanged", {"-12.5", Kind::Number}, "-12.5", "-12,5"},
};

TEST(CsvText, EachCellInBothStyles) {
  for (const CsvCase& c : Cells) {
    SCOPED_TRACE(c.name);
    const CsvTable table{{"A", "B"}, {{c.cell, {"x", Kind::Text}}}};
    EXPECT_EQ(csvText(table, CsvStyle::Rfc4180), std::string("\xEF\xBB\xBF"
                                                             "A,B\r\n") +
                                                     c.rfc + ",x\r\n");
    EXPECT_EQ(csvText(table, CsvStyle::SemicolonDecimalComma), std::string("\xEF\xBB\xBF"
                                                                           "A;B\r\n") +
                                                                   c.european + ";x\r\n");
  }
}

// What a reader of the program's own tables gets back once quotes are undone: every text as typed.
TEST(CsvText, TakingTheGuardOffGivesTheTextAsItWas) {
  for (const CsvCase& c : Cells) {
    if (c.cell.kind != Kind::Text) continue;
    SCOPED_TRACE(c.name);
    const std::string guarded = csvText({{"A"}, {{c.cell}}}, CsvStyle::Rfc4180);
    std::string cell;  // the one cell after the mark and the heading, its quotes undone
    const std::string_view body(guarded.data() + 6, guarded.size() - 8);
    if (body.starts_with('"')) {
      for (std::size_t i = 1; i + 1 < body.size(); ++i) {
        cell += body[i];
        if (body[i] == '"') ++i;
      }
    } else {
      cell = body;
    }
    EXPECT_EQ(unguardedText(cell), c.cell.text);
  }
}

TEST(CsvText, HeadingsAreQuotedAsCellsAndEveryLineEndsInCrLf) {
  const CsvTable table{{"Name", "Storage [GB]", "Far edge, at target height [m]"},
                       {{{"Front door", Kind::Text}, {"1296.0", Kind::Number}, {"", Kind::Text}},
                        {{"Gate", Kind::Text}, {"6635.6", Kind::Number}, {"26.8", Kind::Number}}}};
  EXPECT_EQ(csvText(table, CsvStyle::Rfc4180),
            "\xEF\xBB\xBF"
            "Name,Storage [GB],\"Far edge, at target height [m]\"\r\n"
            "Front door,1296.0,\r\n"
            "Gate,6635.6,26.8\r\n");
  EXPECT_EQ(csvText(table, CsvStyle::SemicolonDecimalComma),
            "\xEF\xBB\xBF"
            "Name;Storage [GB];Far edge, at target height [m]\r\n"
            "Front door;1296,0;\r\n"
            "Gate;6635,6;26,8\r\n");
}

// Both styles start with the byte-order mark and no "sep=" line, so a spreadsheet's default
// import reads UTF-8 and takes the first line for the header.
TEST(CsvText, ATableWithoutRowsIsItsHeader) {
  EXPECT_EQ(csvText(CsvTable{{"Name"}, {}}, CsvStyle::Rfc4180), "\xEF\xBB\xBFName\r\n");
  EXPECT_EQ(csvText(CsvTable{{"Name"}, {}}, CsvStyle::SemicolonDecimalComma),
            "\xEF\xBB\xBFName\r\n");
}

}  // namespace
}  // namespace tarvisk
