#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "HarbourDepot.h"
#include "report/CsvText.h"
#include "report/SiteReport.h"
#include "site/SiteFile.h"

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
  const std::regex repeats("table:number-columns-repeated=\"([0-9]+)\"");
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
      // Cells alike in a row stand once, with how many they are.
      std::size_t repeated = 1;
      if (std::regex_search(attributes, found, repeats)) repeated = std::stoul(found[1]);
      cells.insert(cells.end(), repeated, read);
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

// A locale of the test's own, compiled from the C library's sources into `folder` (read through
// LOCPATH), so that it need not be installed on the machine; empty when it is made, else why not.
std::string compiledLocale(const fs::path& folder, const std::string& name) {
  const std::string language = name.substr(0, name.find('.'));
  const std::string command = "localedef -i " + language + " -f UTF-8 " + (folder / name).string() +
                              " >" + (folder / "localedef.log").string() + " 2>&1";
  if (std::system(command.c_str()) == 0 || fs::is_directory(folder / name)) return {};
  return "localedef could not compile " + name + ": " + contents(folder / "localedef.log");
}

struct SiteTableCase {
  const char* name;
  CsvStyle style;
  const char* locale;
  const char* separator;  // the import's field separator, as LibreOffice numbers it
};

// The site window's table as a spreadsheet opens it from disk in the locale the variant is for,
// with the default import: only the separator is named, the character set is LibreOffice's to
// find (the byte-order mark) and the language is the locale's, so the decimal comma is read as
// the German locale reads it. Every number comes back the number, every text as typed.
class SiteTableSpreadsheetTest : public testing::TestWithParam<SiteTableCase> {
 protected:
  void SetUp() override {
    if (!officeInstalled()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    std::string pattern = (fs::temp_directory_path() / "tarvisk-table-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  fs::path dir_;
};

TEST_P(SiteTableSpreadsheetTest, NumbersComeBackNumbersAndTextsAsTyped) {
  const SiteTableCase& c = GetParam();
  const fs::path locales = dir_ / "locales";
  fs::create_directories(locales);
  const std::string problem = compiledLocale(locales, c.locale);
  if (!problem.empty()) GTEST_SKIP() << problem;

  LoadCameraTable();
  LoadLensTable();
  Site site = harbourDepot();
  site.placements.front().name = "Straße – Tür Ø";
  site.placements.front().notes = "Kabel über Tür; 2 × Ø 20 mm";
  const CsvTable table = siteCsvTable(site);
  std::ofstream(dir_ / "table.csv", std::ios::binary) << csvText(table, c.style);
  const std::string command =
      "env LOCPATH=" + locales.string() + " LC_ALL=" + c.locale + " LANG=" + c.locale +
      " soffice -env:UserInstallation=file://" + (dir_ / "profile").string() +
      " --headless --infilter=\"CSV:" + c.separator + ",34,,1\" --convert-to fods --outdir " +
      dir_.string() + " " + (dir_ / "table.csv").string() + " >" + (dir_ / "soffice.log").string() +
      " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << contents(dir_ / "soffice.log");
  const std::vector<std::vector<ReadCell>> rows = sheetRows(contents(dir_ / "table.fods"));
  ASSERT_EQ(rows.size(), table.rows.size() + 1);
  for (std::size_t column = 0; column < table.header.size(); ++column) {
    ASSERT_GT(rows[0].size(), column);
    EXPECT_EQ(rows[0][column].text, table.header[column]);
  }
  std::size_t numbers = 0;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    for (std::size_t column = 0; column < table.header.size(); ++column) {
      const CsvCell& written = table.rows[r][column];
      SCOPED_TRACE(table.header[column] + " of row " + std::to_string(r + 1));
      if (written.text.empty()) continue;
      ASSERT_GT(rows[r + 1].size(), column);
      const ReadCell& read = rows[r + 1][column];
      EXPECT_FALSE(read.formula);
      if (written.kind == Kind::Number) {
        EXPECT_EQ(read.type, "float");
        EXPECT_DOUBLE_EQ(std::stod(read.value), std::stod(written.text));
        ++numbers;
      } else {
        EXPECT_EQ(read.type, "string");
        EXPECT_EQ(read.text, written.text);
      }
    }
  }
  EXPECT_GT(numbers, 20u);
  EXPECT_EQ(rows[1][0].text, "Straße – Tür Ø");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SiteTableSpreadsheetTest,
    testing::Values(SiteTableCase{"CommaUnderEnUs", CsvStyle::Rfc4180, "en_US.UTF-8", "44"},
                    SiteTableCase{"SemicolonUnderDeDe", CsvStyle::SemicolonDecimalComma,
                                  "de_DE.UTF-8", "59"}),
    [](const testing::TestParamInfo<SiteTableCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarvisk
