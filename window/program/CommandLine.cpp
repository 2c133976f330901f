/*
 * Sorts the program's arguments into one CommandLine in a single pass from left to right, and
 * composes the usage and help texts. Each argument is tried as a file, then as one of the
 * program's own options, then as one of Qt's, and whatever is left over is refused. Rules that tie
 * one option to another are checked after the pass, since the options may come in either order. A
 * refusal, --help or --version ends the parsing at once.
 */
#include "program/CommandLine.h"

#include <algorithm>
#include <array>

#include "help/ProgramInfo.h"

namespace tarvisk {

namespace {

// Qt's options that take the next argument as their value: QGuiApplication's, QApplication's and
// the X11 platform's. Qt reads each with one leading hyphen or two.
constexpr std::array<std::string_view, 16> QtOptionsWithValue{"platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "qwindowgeometry",
                                                              "geometry",
                                                              "qwindowtitle",
                                                              "title",
                                                              "qwindowicon",
                                                              "icon",
                                                              "session",
                                                              "display",
                                                              "name",
                                                              "visual",
                                                              "style",
                                                              "stylesheet"};
// These stand alone. A name moved between this list and the one above would change whether the
// argument after it is skipped or read as a site file.
constexpr std::array<std::string_view, 6> QtFlags{"reverse", "testability", "sync",
                                                  "nograb",  "dograb",      "widgetcount"};
// Qt's options that carry their value after an equals sign.
constexpr std::array<std::string_view, 3> QtOptionsWithAttachedValue{
    "style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its one or two leading hyphens.
std::string_view optionName(std::string_view argument) {
  // The argument must begin with a hyphen, as removing a prefix from an empty view is undefined.
  // parseCommandLine guarantees it by taking everything else as a file first.
  argument.remove_prefix(1);
  if (argument.starts_with('-')) argument.remove_prefix(1);
  return argument;
}

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The equals sign is part of each prefix, which keeps the two spellings apart: "-style=fusion"
// matches here and stands alone, while "-style fusion" matches the list of options with a value
// and takes the next argument too.
bool startsWithOneOf(std::string_view name, const std::array<std::string_view, 3>& prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [name](std::string_view prefix) { return name.starts_with(prefix); });
}

// Starts from a fresh CommandLine, so nothing read before the wrong argument is carried along with
// the error.
CommandLine refusal(std::string error) {
  CommandLine line;
  line.action = CommandLine::Action::Refuse;
  line.error = std::move(error);
  return line;
}

}  // namespace

// The options that export a site without a window, each with the site and the file it writes.
struct ExportOption {
  std::string_view option;
  CommandLine::Action action;
  std::string_view written;  // what the second file is, for a refusal
};
// Names are matched whole, so "--export-zones=site" is not found here and ends as an unknown
// option. The parser keeps a pointer to the matching row, which stays valid because the table
// lives as long as the program.
constexpr std::array<ExportOption, 3> ExportOptions{{
    {"--export-report", CommandLine::Action::ExportReport, "the report file"},
    {"--export-zones", CommandLine::Action::ExportZones, "the CSV file"},
    {"--export-table", CommandLine::Action::ExportTable, "the CSV file"},
}};

// Options that take values move `i` past them inside the loop, so a value is not examined as an
// argument itself: in "-platform --help" the second word is Qt's value and no help is shown. With
// no arguments the default action, OpenWindow without a site file, is returned.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  std::vector<std::string> files;
  const ExportOption* exporting = nullptr;
  bool paperGiven = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // After "--" even a name with a leading hyphen is a file, and a lone "-" counts as a file name
    // as well. This test comes first so that the option tests below see only arguments with a
    // hyphen and something after it.
    if (optionsEnded || !argument.starts_with('-') || argument == "-") {
      files.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // Returned as it stands, without the checks after the loop: "a b --help" shows the help
    // although two files are named. Fields filled by earlier arguments may still be set, so a
    // caller has to go by `action`.
    if (argument == "--help" || argument == "-h") {
      line.action = CommandLine::Action::ShowHelp;
      return line;
    }
    if (argument == "--version") {
      line.action = CommandLine::Action::ShowVersion;
      return line;
    }
    const auto named =
        std::find_if(ExportOptions.begin(), ExportOptions.end(),
                     [argument](const ExportOption& e) { return e.option == argument; });
    if (named != ExportOptions.end()) {
      // Both pointers lead into ExportOptions, so equal addresses mean the same option again; any
      // other earlier export is a conflict.
      if (exporting == &*named) return refusal(std::string(argument) + " is given twice");
      if (exporting) {
        return refusal(std::string(argument) + " and " + std::string(exporting->option) +
                       " are given together");
      }
      // Both file names must follow directly. With the option at index 0, two arguments in all
      // give 2 >= 2 and a refusal, while three give 2 >= 3 and go on.
      if (i + 2 >= arguments.size()) {
        return refusal(std::string(argument) + " needs a site file and " +
                       std::string(named->written) + " to write");
      }
      exporting = &*named;
      // The two names are taken whatever they look like and are not added to `files`, which lets
      // the check after the loop tell them from a stray site file.
      line.reportSite = arguments[++i];
      line.reportFile = arguments[++i];
      continue;
    }
    if (argument == "--decimal-comma") {
      if (line.decimalComma) return refusal("--decimal-comma is given twice");
      line.decimalComma = true;
      continue;
    }
    if (argument == "--paper" || argument.starts_with("--paper=")) {
      if (paperGiven) return refusal("--paper is given twice");
      std::string_view value;
      if (argument == "--paper") {
        if (i + 1 >= arguments.size()) return refusal("--paper needs a4 or letter");
        value = arguments[++i];
      } else {
        // Skips the eight characters of "--paper=".
        value = argument.substr(8);
      }
      line.paper = paperNamed(value);
      if (!line.paper) {
        return refusal("--paper takes a4 or letter, not \"" + std::string(value) + "\"");
      }
      paperGiven = true;
      continue;
    }
    const std::string_view name = optionName(argument);
    // When such an option comes last, `i` merely steps past the end and the loop stops; the absent
    // value is left for Qt to deal with.
    if (isOneOf(name, QtOptionsWithValue)) {
      // Qt takes the value, whatever it looks like.
      ++i;
      continue;
    }
    if (isOneOf(name, QtFlags) || startsWithOneOf(name, QtOptionsWithAttachedValue)) continue;
    return refusal("unknown option " + std::string(argument));
  }
  // Comes before the export checks, so two stray files beside an export are reported by their
  // number.
  if (files.size() > 1) {
    return refusal("one site file at a time, but " + std::to_string(files.size()) + " are named");
  }
  // Has to wait for the end of the loop, because "--decimal-comma --export-table SITE TABLE" is as
  // valid as the reverse order. The same holds for --paper below.
  if (line.decimalComma && (!exporting || exporting->action != CommandLine::Action::ExportTable)) {
    return refusal("--decimal-comma goes with --export-table");
  }
  if (paperGiven && (!exporting || exporting->action != CommandLine::Action::ExportReport)) {
    return refusal("--paper goes with --export-report");
  }
  if (exporting) {
    if (!files.empty()) {
      return refusal(std::string(exporting->option) + " opens no site file beside it");
    }
    line.action = exporting->action;
    return line;
  }
  if (!files.empty()) line.siteFile = files.front();
  return line;
}

// The later lines are indented by seven spaces, the width of "Usage: ", so that the forms line up.
// The text ends with a line break, so callers add none.
std::string usageText() {
  const std::string command(program::Command);
  return "Usage: " + command + " [FILE]\n" + "       " + command +
         " --export-report SITE REPORT [--paper a4|letter]\n" + "       " + command +
         " --export-table SITE TABLE [--decimal-comma]\n" + "       " + command +
         " --export-zones SITE ZONES\n" + "       " + command + " --help | --version\n";
}

// Begins with usageText, so --help and a refusal list the same forms. The line breaks and columns
// are set by hand; a new option needs its row here as well as its form in usageText.
std::string helpText() {
  return usageText() + "\n" + std::string(program::Name) + ", a " + std::string(program::Summary) +
         ".\n" +
         "\n"
         "  FILE                          open the site plan FILE (.tarvisk) above the main\n"
         "                                window\n"
         "  --export-report SITE REPORT   write the report of the site plan SITE to the PDF\n"
         "                                file REPORT without opening a window\n"
         "  --paper a4|letter             the report's paper (without it: the paper of the\n"
         "                                locale, LC_PAPER)\n"
         "  --export-table SITE TABLE     write the table of the site plan SITE to the CSV\n"
         "                                file TABLE without opening a window\n"
         "  --decimal-comma               the table with semicolons and decimal commas, as\n"
         "                                spreadsheets set to most European languages read it\n"
         "  --export-zones SITE ZONES     write the zones of the site plan SITE and how much\n"
         "                                of each is seen at each level to the CSV file ZONES\n"
         "  -h, --help                    print this help and exit\n"
         "  --version                     print the version and exit\n"
         "\n"
         "The options of the Qt toolkit, such as -platform and -display, work as in any Qt\n"
         "program.\n";
}

}  // namespace tarvisk
