/*
 * Checks what parseCommandLine makes of a list of arguments: an action, the files that go with it
 * and an error text. Most checks are rows of one table: each CommandLineCase pairs arguments with
 * the result expected, and a single test body parses the arguments and compares five fields. The
 * paper and the decimal comma are not in the rows, so a plain test reads them from the result
 * directly. A last test holds the help text to the usage text and to a list of words it has to
 * contain.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/CommandLine.h"

namespace tarvisk {

namespace {

using Action = CommandLine::Action;

// The rows below fill these fields by position. The last three are all plain strings, so two of
// them swapped in a row still compile and show up only as a failed comparison; a field added in
// the middle shifts the values in the rows.
struct CommandLineCase {
  // Becomes the end of the test's name through the lambda at the bottom of the table. GoogleTest
  // takes only letters, digits and underscores there, and no name twice in the suite.
  const char* name;
  // The program's own name is left out: the row with no arguments at all expects the window to
  // open. The views own nothing and point at string literals, which live as long as the program; a
  // view of a temporary string would dangle by the time the test runs.
  std::vector<std::string_view> arguments;
  Action action;
  // The file the window is to open. It is empty of a value, not an empty string, when none is
  // named, and also when the parse ends in help or a refusal: "yard.tarvisk" before "--help"
  // expects std::nullopt here.
  std::optional<std::string> siteFile;
  // Site file an export reads. The zones and table exports use it as well as the report, and
  // siteFile stays without a value for all three.
  std::string reportSite;
  // File an export writes, such as yard.pdf for the report or zones.csv for the zones.
  std::string reportFile;
  // Compared word for word, so rewording a message in the parser means changing its rows here. It
  // is empty in the rows that do not expect Action::Refuse.
  std::string error;
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

// Every row goes through all five comparisons, so a row also proves what must stay unset.
// "--export-zones yard.tarvisk" lacks its CSV file, and the refusal has to leave reportSite empty
// although a site was given. EXPECT rather than ASSERT lets one run show each field that is off.
TEST_P(CommandLineTest, ReadsWhatItIsAskedToDo) {
  const CommandLineCase& c = GetParam();
  const CommandLine line = parseCommandLine(c.arguments);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.siteFile, c.siteFile);
  EXPECT_EQ(line.reportSite, c.reportSite);
  EXPECT_EQ(line.reportFile, c.reportFile);
  EXPECT_EQ(line.error, c.error);
}

// Covers the two results the table cannot hold. Its rows report_on_letter and
// table_with_decimal_comma_before_it show only that the options are accepted beside an export, not
// which value they leave behind.
TEST(CommandLineOptions, CarryThePaperAndTheDecimalComma) {
  EXPECT_EQ(parseCommandLine({"--export-report", "a", "b", "--paper", "letter"}).paper,
            Paper::Letter);
  // Without --paper the result has no value instead of a default size, so a caller can tell "not
  // asked for" from a size that was chosen.
  EXPECT_EQ(parseCommandLine({"--export-report", "a", "b"}).paper, std::nullopt);
  EXPECT_TRUE(parseCommandLine({"--export-table", "a", "b", "--decimal-comma"}).decimalComma);
  // A plain bool has no "not given" state: leaving the option out reads as false.
  EXPECT_FALSE(parseCommandLine({"--export-table", "a", "b"}).decimalComma);
}

// The rows fix the rules of order. Arguments count from the left: "--version --help" shows the
// version, and "-x --help" is refused. A Qt option that takes a value swallows the next argument
// whatever it looks like, so "-qwindowtitle --help" still opens the window. After "--" even
// "--help" is a file. When two exports clash, both rows expect the message to name the later one
// first. --paper and --decimal-comma may stand before or after their export, but are refused with
// another.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        CommandLineCase{"nothing", {}, Action::OpenWindow, std::nullopt, "", "", ""},
        CommandLineCase{
            "a_site_file", {"yard.tarvisk"}, Action::OpenWindow, "yard.tarvisk", "", "", ""},
        CommandLineCase{"help", {"--help"}, Action::ShowHelp, std::nullopt, "", "", ""},
        CommandLineCase{"short_help", {"-h"}, Action::ShowHelp, std::nullopt, "", "", ""},
        CommandLineCase{"version", {"--version"}, Action::ShowVersion, std::nullopt, "", "", ""},
        CommandLineCase{"first_of_help_and_version_wins",
                        {"--version", "--help"},
                        Action::ShowVersion,
                        std::nullopt,
                        "",
                        "",
                        ""},
        CommandLineCase{"help_after_a_file_and_a_qt_option",
                        {"-platform", "xcb", "yard.tarvisk", "--help"},
                        Action::ShowHelp,
                        std::nullopt,
                        "",
                        "",
                        ""},
        CommandLineCase{"unknown_option",
                        {"--bogus"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "unknown option --bogus"},
        CommandLineCase{"unknown_option_before_help",
                        {"-x", "--help"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "unknown option -x"},
        // Qt's options stay Qt's, and the value they take is no site file.
        CommandLineCase{"qt_options_with_values",
                        {"-platform", "offscreen", "-style", "fusion", "--display", ":1",
                         "-qwindowtitle", "yard.tarvisk"},
                        Action::OpenWindow,
                        std::nullopt,
                        "",
                        "",
                        ""},
        CommandLineCase{"qt_option_values_that_look_like_options",
                        {"-qwindowtitle", "--help", "-stylesheet", "--version"},
                        Action::OpenWindow,
                        std::nullopt,
                        "",
                        "",
                        ""},
        CommandLineCase{
            "qt_flags_and_attached_values",
            {"-reverse", "--widgetcount", "-style=fusion", "-qmljsdebugger=port:1", "yard.tarvisk"},
            Action::OpenWindow,
            "yard.tarvisk",
            "",
            "",
            ""},
        CommandLineCase{"a_file_named_like_an_option_after_the_end_of_options",
                        {"--", "--help"},
                        Action::OpenWindow,
                        "--help",
                        "",
                        "",
                        ""},
        CommandLineCase{"two_site_files",
                        {"a.tarvisk", "b.tarvisk"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "one site file at a time, but 2 are named"},
        CommandLineCase{"report",
                        {"--export-report", "yard.tarvisk", "yard.pdf"},
                        Action::ExportReport,
                        std::nullopt,
                        "yard.tarvisk",
                        "yard.pdf",
                        ""},
        CommandLineCase{"report_beside_qt_options",
                        {"-platform", "offscreen", "--export-report", "yard.tarvisk", "yard.pdf"},
                        Action::ExportReport,
                        std::nullopt,
                        "yard.tarvisk",
                        "yard.pdf",
                        ""},
        CommandLineCase{"report_without_its_pdf",
                        {"--export-report", "yard.tarvisk"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "--export-report needs a site file and the report file to write"},
        CommandLineCase{
            "report_twice",
            {"--export-report", "a.tarvisk", "a.pdf", "--export-report", "b.tarvisk", "b.pdf"},
            Action::Refuse,
            std::nullopt,
            "",
            "",
            "--export-report is given twice"},
        CommandLineCase{"report_and_a_site_file",
                        {"--export-report", "a.tarvisk", "a.pdf", "b.tarvisk"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "--export-report opens no site file beside it"},
        CommandLineCase{"zones",
                        {"--export-zones", "yard.tarvisk", "zones.csv"},
                        Action::ExportZones,
                        std::nullopt,
                        "yard.tarvisk",
                        "zones.csv",
                        ""},
        CommandLineCase{"zones_without_the_csv",
                        {"--export-zones", "yard.tarvisk"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "--export-zones needs a site file and the CSV file to write"},
        CommandLineCase{
            "zones_and_report",
            {"--export-report", "a.tarvisk", "a.pdf", "--export-zones", "a.tarvisk", "a.csv"},
            Action::Refuse,
            std::nullopt,
            "",
            "",
            "--export-zones and --export-report are given together"},
        CommandLineCase{"table",
                        {"--export-table", "yard.tarvisk", "yard.csv"},
                        Action::ExportTable,
                        std::nullopt,
                        "yard.tarvisk",
                        "yard.csv",
                        ""},
        CommandLineCase{"table_with_decimal_comma_before_it",
                        {"--decimal-comma", "--export-table", "yard.tarvisk", "yard.csv"},
                        Action::ExportTable,
                        std::nullopt,
                        "yard.tarvisk",
                        "yard.csv",
                        ""},
        CommandLineCase{"table_without_the_csv",
                        {"--export-table", "yard.tarvisk"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "--export-table needs a site file and the CSV file to write"},
        CommandLineCase{
            "table_and_zones",
            {"--export-zones", "a.tarvisk", "z.csv", "--export-table", "a.tarvisk", "a.csv"},
            Action::Refuse,
            std::nullopt,
            "",
            "",
            "--export-table and --export-zones are given together"},
        CommandLineCase{"decimal_comma_without_the_table",
                        {"--export-report", "a.tarvisk", "a.pdf", "--decimal-comma"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "--decimal-comma goes with --export-table"},
        CommandLineCase{"report_on_letter",
                        {"--export-report", "yard.tarvisk", "yard.pdf", "--paper", "letter"},
                        Action::ExportReport,
                        std::nullopt,
                        "yard.tarvisk",
                        "yard.pdf",
                        ""},
        CommandLineCase{"report_on_a4_attached",
                        {"--paper=A4", "--export-report", "yard.tarvisk", "yard.pdf"},
                        Action::ExportReport,
                        std::nullopt,
                        "yard.tarvisk",
                        "yard.pdf",
                        ""},
        CommandLineCase{"paper_not_known",
                        {"--export-report", "a.tarvisk", "a.pdf", "--paper", "a3"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "--paper takes a4 or letter, not \"a3\""},
        CommandLineCase{"paper_without_its_name",
                        {"--export-report", "a.tarvisk", "a.pdf", "--paper"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "--paper needs a4 or letter"},
        CommandLineCase{"paper_without_a_report",
                        {"--paper", "a4", "--export-table", "a.tarvisk", "a.csv"},
                        Action::Refuse,
                        std::nullopt,
                        "",
                        "",
                        "--paper goes with --export-report"}),
    [](const testing::TestParamInfo<CommandLineCase>& row) { return row.param.name; });

TEST(CommandLineTexts, HelpStartsWithTheUsageAndNamesEveryOption) {
  const std::string help = helpText();
  // rfind with position 0 can match only at the very start, so this is a "starts with" test. A
  // plain find would also accept the usage further down in the help.
  EXPECT_EQ(help.rfind(usageText(), 0), 0u);
  // These are exact pieces of the help text, some with their placeholders or choices: changing
  // "a4|letter" in the help fails here too. The list is kept by hand, so a new option is checked
  // only once it is added.
  for (const char* option :
       {"FILE", "--export-report SITE REPORT", "--paper a4|letter", "--export-table SITE TABLE",
        "--decimal-comma", "--help", "--version", "-platform"}) {
    // The option is printed on failure because all turns of the loop fail on the same line.
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace

}  // namespace tarvisk
