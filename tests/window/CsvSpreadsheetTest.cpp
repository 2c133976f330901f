#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "report/CsvText.h"

namespace tarvisk {
namespace {

namespace fs = std::filesystem;
using Kind = CsvCell::Kind;

// A cell as LibreOffice read it: whether it runs a formula, its type and the text it shows.
struct ReadCell {
  bool formula = false;
  std::string type;
  std::string text;
  std::string value;  // a number's own value, whatever it shows
};

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The shown text of a cell's paragraphs in flat OpenDocument.
std::string shownText(std::string xml) {
  xml = replacedAll(xml, "</text:p>", "\n");
  xml = std::regex_replace(xml, std::regex("<text:tab/>"), "\t");
  xml = std::regex_replace(xml, std::regex("<text:s/>"), " ");
  xml = std::regex_replace(xml, std::regex("<[^>]*>"), "");
  xml = std::regex_replace(xml, std::regex("^\\s+|\\s+$"), "");
  for (const auto& [entity, character] :
       {std::pair{"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
    xml = replacedAll(xml, entity, character);
  }
  return xml;
}

// The rows of the first sheet of a flat OpenDocument spreadsheet.
std::vector<std::vector<ReadCell>> sheetRows(const std::string& fods) {
  std::vector<std::vector<ReadCell>> rows;
  const std::regex row("<table:table-row[^>]*>([\\s\\S]*?)</table:table-row>");
  const std::regex cell("<table:table-cell([^>]*?)(?:/>|>([\\s\\S]*?)</table:table-cell>)");
  const std::regex type("office:value-type=\"([a-z]+)\"");
  const std::regex value("office:value=\"([^\"]*)\"");
  for (auto r = std::sregex_iterator(fods.begin(), fods.end(), row); r != std::sregex_iterator();
       ++r) {
    std::vector<ReadCell>& cells = rows.emplace_back();
    const std::string inside = (*r)[1];
    for (auto c = std::sregex_iterator(inside.begin(), inside.end(), cell);
         c != std::sregex_iterator(); ++c) {
      const std::string attributes = (*c)[1];
      ReadCell read;
      read.formula = attributes.find("table:formula=") != std::string::npos;
      std::smatch found;
      if (std::regex_search(attributes, found, type)) read.type = found[1];
      if (std::regex_search(attributes, found, value)) read.value = found[1];
      read.text = shownText((*c)[2]);
      cells.push_back(read);
    }
  }
  return rows;
}

bool officeInstalled() {
  return std::system("command -v soffice >/dev/null 2>&1") == 0;
}

// Names a spreadsheet would run as formulas, beside negative numbers, as LibreOffice opens them
// from disk: every name comes back as text and runs nothing, every number as the number.
class CsvSpreadsheetTest : public testing::TestWithParam<CsvStyle> {
 protected:
  void SetUp() override {
    if (!officeInstalled()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    std::string pattern = (fs::temp_directory_path() / "tarvisk-csv-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  // The CSV converted by LibreOffice headless, with a profile of its own so that no other
  // LibreOffice running on the machine takes the job over.
  std::string asOpenDocument(const std::string& csv, const std::string& filter) {
    std::ofstream(dir_ / "table.csv", std::ios::binary) << csv;
    const std::string command =
        "soffice -env:UserInstallation=file://" + (dir_ / "profile").string() +
        " --headless --infilter=\"" + filter + "\" --convert-to fods --outdir " + dir_.string() +
        " " + (dir_ / "table.csv").string() + " >" + (dir_ / "soffice.log").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << contents(dir_ / "soffice.log");
    return contents(dir_ / "table.fods");
  }

  fs::path dir_;
};

TEST_P(CsvSpreadsheetTest, FormulaNamesReadBackAsTextAndNumbersAsNumbers) {
  const char* names[] = {"=HYPERLINK(\"http://x.invalid\",\"click\")",
                         "=cmd|' /C calc'!A0",
                         "+1+2",
                         "-1+2",
                         "@SUM(A1:A2)",
                         "=1+2",
                         "\t=1+2",
                         "\r=1+2"};
  const char* numbers[] = {"-12.5", "-1", "0.5", "-0.25", "3", "-7", "-2.5", "4"};
  CsvTable table{{"Name", "Offset [m]"}, {}};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    table.rows.push_back({{names[i], Kind::Text}, {numbers[i], Kind::Number}});
  }
  const CsvStyle style = GetParam();
  // Comma and point; semicolon and decimal comma in UTF-8 with a German locale.
  const std::string filter = style == CsvStyle::Rfc4180 ? "CSV:44,34,76,1" : "CSV:59,34,76,1,,1031";
  const std::vector<std::vector<ReadCell>> rows =
      sheetRows(asOpenDocument(csvText(table, style), filter));
  ASSERT_EQ(rows.size(), std::size(names) + 1);
  for (std::size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE(names[i]);
    const std::vector<ReadCell>& row = rows[i + 1];
    ASSERT_GE(row.size(), 2u);
    EXPECT_FALSE(row[0].formula);
    EXPECT_EQ(row[0].type, "string");
    // LibreOffice shows the apostrophe; a tab or a carriage return may come out as white space.
    const std::string name = names[i];
    if (name[0] != '\t' && name[0] != '\r') {
      EXPECT_EQ(row[0].text, "'" + name);
    }
    EXPECT_FALSE(row[1].formula);
    EXPECT_EQ(row[1].type, "float");
    EXPECT_EQ(row[1].value, numbers[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, CsvSpreadsheetTest,
                         testing::Values(CsvStyle::Rfc4180, CsvStyle::SemicolonDecimalComma),
                         [](const testing::TestParamInfo<CsvStyle>& style) {
                           return style.param == CsvStyle::Rfc4180 ? "CommaAndPoint"
                                                                   : "SemicolonAndDecimalComma";
                         });

}  // namespace
}  // namespace tarvisk
