#include "ReportExportStart.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QGuiApplication>

#include "Catalogue.h"
#include "common/PlatformStart.h"
#include "files/WholeFile.h"
#include "report/SiteExports.h"
#include "site/SiteFile.h"

namespace tarvisk {

namespace {

// One line on standard error, naming the file it is about.
void tell(const std::string& file, const QString& text) {
  std::fprintf(stderr, "tarvisk: %s: %s\n", file.c_str(), text.simplified().toUtf8().constData());
}

int refuse(const std::string& file, const QString& reason) {
  tell(file, reason);
  return EXIT_FAILURE;
}

// A batch job is judged by its status and its one line: Qt's notes and warnings on the way (no
// runtime folder in a bare environment, say) are not the job's to tell.
void keepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, text);
}

bool platformNamed(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "-platform") return true;
  }
  return false;
}

}  // namespace

int exportSiteReport(int& argc, char** argv, const CommandLine& line) {
  // A report needs fonts but never a display: Qt's offscreen platform, unless -platform asks for
  // another, whatever the environment names for windows.
  if (!platformNamed(argc, argv)) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(keepQtQuiet);
  PlatformStart platform;
  QGuiApplication application(argc, argv);
  platform.opened();

  // The site's cameras and lenses are looked up in the catalogue.
  LoadCameraTable();
  LoadLensTable();
  const FileReading file = readWholeFile(line.reportSite, SiteFileLimit);
  if (!file.bytes) {
    return refuse(line.reportSite,
                  QString::fromStdString(file.overLimit ? oversizeProblem() : file.problem));
  }
  // Compared as files, not as names: "SITE ./SITE", a link and a hard link are all caught.
  if (sameFile(line.reportSite, line.reportFile)) {
    return refuse(
        line.reportFile,
        QStringLiteral("it is the site the report is made from, so it is not written over"));
  }
  const SiteReading reading = readSite(*file.bytes);
  if (!reading.site) return refuse(line.reportSite, QString::fromStdString(reading.problem));
  for (const std::string& note : reading.notes) tell(line.reportSite, QString::fromStdString(note));

  // The plans of the drawing pages are read beside the site's file, as the window reads them.
  const QString problem = writeSiteReport(*reading.site, QString::fromLocal8Bit(line.reportFile),
                                          line.reportSite, line.paper.value_or(environmentPaper()));
  if (!problem.isEmpty()) return refuse(line.reportFile, problem);
  return EXIT_SUCCESS;
}

}  // namespace tarvisk
