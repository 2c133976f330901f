#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/ReportPaper.h"

namespace tarvisk {

// What the program is asked to do by its command line. The options of the Qt toolkit (-platform,
// -display, -style, ...) are recognised only to be left to Qt, with the value they take, so that
// the value is never read as a site file.
struct CommandLine {
  enum class Action {
    OpenWindow,    // the main window, and the site file above it if one is named
    ShowHelp,      // the usage on standard output, status 0
    ShowVersion,   // the version on standard output, status 0
    ExportReport,  // the site's report written without a window
    ExportZones,   // the site's zones and their coverage as CSV, without a window
    ExportTable,   // the site's table as CSV, without a window
    Refuse,        // `error` and the usage on standard error, status 2
  };

  Action action = Action::OpenWindow;
  std::optional<std::string> siteFile;  // OpenWindow: the FILE named, if any
  std::string reportSite;               // the exports: the site file read
  std::string reportFile;               // ExportReport: the PDF written; the others: the CSV
  std::optional<Paper> paper;           // ExportReport: --paper; none: the locale's paper
  bool decimalComma = false;            // ExportTable: semicolons and the decimal comma
  std::string error;                    // Refuse: one line, without the program's name
};

// Reads the arguments after the program's name. The first of --help and --version wins; a wrong
// argument before it refuses.
CommandLine parseCommandLine(const std::vector<std::string_view>& arguments);

// The forms of the command, printed after a refusal.
std::string usageText();

// What --help prints: the usage, then each option and what it does.
std::string helpText();

// How the program exits after printing a refusal.
inline constexpr int RefusedStatus = 2;

}  // namespace tarvisk
