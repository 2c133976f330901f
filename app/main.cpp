/*
 * Picks one of three paths from the command line, a terminal answer, a report export or the main
 * window's event loop, and exits with that path's status.
 */
#include <QApplication>

#include <string_view>
#include <vector>

#include "ReportExportStart.h"
#include "SiteFileStart.h"
#include "common/ApplicationIdentity.h"
#include "common/Fonts.h"
#include "common/PlatformStart.h"
#include "main/AccessibleInterfaces.h"
#include "program/CommandLine.h"
#include "program/CommandLineAnswer.h"
#include "program/TarviskWindow.h"

int main(int argc, char* argv[]) {
  // The command line is read before any display is looked for, so --help answers without one.
  const tarvisk::CommandLine line =
      tarvisk::parseCommandLine(std::vector<std::string_view>(argv + 1, argv + argc));
  if (const auto status = tarvisk::answerInTerminal(line)) return *status;
  if (line.action == tarvisk::CommandLine::Action::ExportReport) {
    // Returns before the QApplication below is made: the export builds its own QGuiApplication,
    // and Qt allows one application object at a time.
    return tarvisk::exportSiteReport(argc, argv, line);
  }

  tarvisk::PlatformStart platform;
  QApplication application(argc, argv);
  platform.opened();
  tarvisk::setApplicationIdentity();
  tarvisk::installFontSubstitutions();
  tarvisk::installAccessibleInterfaces();

  // Declared after the application, so it is destroyed first, while the QApplication still exists.
  tarvisk::TarviskWindow tarvisk;
  tarvisk.window().show();
  if (line.siteFile) tarvisk::openSiteFile(tarvisk, *line.siteFile);
  return application.exec();
}
