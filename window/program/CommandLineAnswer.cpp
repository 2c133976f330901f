/*
 * Carries out the actions of a parsed command line that end in the terminal, and turns each
 * outcome into an exit status. Requested texts go to standard output, while refusals and remarks
 * about an export go to standard error. An empty result tells the caller to carry on with the
 * window or the report.
 */
#include "program/CommandLineAnswer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Catalogue.h"
#include "coverage/ZonesExport.h"
#include "help/ProgramInfo.h"
#include "report/CsvExport.h"

namespace tarvisk {

namespace {

void print(const std::string& text, std::FILE* stream) {
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

}  // namespace

std::optional<int> answerInTerminal(const CommandLine& line) {
  switch (line.action) {
    case CommandLine::Action::ShowHelp: print(helpText(), stdout); return EXIT_SUCCESS;
    case CommandLine::Action::ShowVersion:
      print(program::nameAndVersion() + "\n", stdout);
      return EXIT_SUCCESS;
    case CommandLine::Action::Refuse:
      print(std::string(program::Command) + ": " + line.error + "\n" + usageText(), stderr);
      return RefusedStatus;
    case CommandLine::Action::ExportZones:
    case CommandLine::Action::ExportTable: {
      // All of it is the model's: no display is looked for. The site's cameras and lenses are
      // looked up in the catalogue.
      LoadCameraTable();
      // Both tables have to be loaded before either export function runs, as exportSiteCsv
      // requires it.
      LoadLensTable();
      const CsvExport done =
          line.action == CommandLine::Action::ExportZones
              ? exportZones(line.reportSite, line.reportFile)
              : exportSiteTable(
                    line.reportSite, line.reportFile,
                    line.decimalComma ? CsvStyle::SemicolonDecimalComma : CsvStyle::Rfc4180);
      // Lines may come with a successful export too, as notes on the reading, so the status
      // depends on `written` and not on whether anything was told.
      for (const std::string& told : done.lines)
        print(std::string(program::Command) + ": " + told + "\n", stderr);
      return done.written ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    case CommandLine::Action::OpenWindow:
    // Named rather than left to a default, so that a compiler can warn when a new action is not
    // handled here.
    case CommandLine::Action::ExportReport: break;
  }
  return std::nullopt;
}

}  // namespace tarvisk
