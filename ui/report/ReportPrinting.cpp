/*
 * Prints the site's report through a separately loaded library, so the report is built here but
 * the dialog and the printer belong to that module. The entry points are resolved on first use and
 * shared by all later calls. A print request first checks that the module is there, then that a
 * printer is, and only then builds the report and hands over a paint callback. The outcome decides
 * whether the user is told something and whether the PDF export is started.
 */
#include "report/ReportPrinting.h"

#include <QCoreApplication>
#include <QDate>
#include <QLibrary>

#include "common/QtText.h"
#include "print/PrintModule.h"
#include "report/ReportPages.h"
#include "report/SiteReport.h"

namespace tarvisk {

namespace {

// The module, once loaded; its entries stay valid while the program runs (never unloaded).
struct PrintModule {
  PrintEntry print = nullptr;
  PrinterFoundEntry printerFound = nullptr;
  QString problem;
};

// The static is filled by the first call, and a failed load is kept as well: later calls give the
// same problem until the program restarts.
const PrintModule& printModule() {
  static const PrintModule module = [] {
    PrintModule loaded;
    // QLibrary adds the platform's own suffix to the name. The local object going away does not
    // unload the library, which is why the resolved addresses can outlive it.
    QLibrary library(QCoreApplication::applicationDirPath() +
                     QStringLiteral("/../" TARVISK_MODULE_DIR "/libtarvisk_print"));
    if (!library.load()) {
      loaded.problem = library.errorString();
      return loaded;
    }
    loaded.print = reinterpret_cast<PrintEntry>(library.resolve(PrintEntryName));
    loaded.printerFound =
        reinterpret_cast<PrinterFoundEntry>(library.resolve(PrinterFoundEntryName));
    // Both entries are kept or neither, because printSiteReport tests only `print` before it calls
    // `printerFound`.
    if (!loaded.print || !loaded.printerFound) {
      loaded.problem = library.errorString();
      loaded.print = nullptr;
      loaded.printerFound = nullptr;
    }
    return loaded;
  }();
  return module;
}

}  // namespace

QString printModuleProblem() {
  return printModule().problem;
}

bool printerFound() {
  const PrintModule& module = printModule();
  return module.printerFound && module.printerFound();
}

void printSiteReport(QWidget* parent, const Site& site, const std::string& sitePath, Paper paper,
                     const std::function<void(const QString&)>& tell,
                     const std::function<void()>& exportInstead) {
  const PrintModule& module = printModule();
  if (!module.print) {
    tell(QStringLiteral("Printing is not available (%1). Export the report as a PDF instead.")
             .arg(module.problem));
    return;
  }
  if (!module.printerFound()) {
    tell(
        QStringLiteral("No printer was found. Export the report as a PDF instead, and print it "
                       "where a printer is."));
    if (exportInstead) exportInstead();
    return;
  }
  const ReportDocument report =
      siteReport(site, QDate::currentDate().toString(Qt::ISODate).toStdString(), sitePath);
  PrintRequest request;
  request.parent = parent;
  request.dialogTitle = QStringLiteral("Print site report");
  request.documentName = toQString(report.title);
  request.creator = QStringLiteral("Tarvisk");
  request.pageSize = reportPageSize(paper);
  request.marginsMillimetres = ReportMargins;
  // The callback holds `report` by reference, so the report has to stay alive until module.print
  // returns.
  request.paint = [&report](QPagedPaintDevice& device) { return paintReport(device, report); };
  switch (module.print(request)) {
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled: return;
    case PrintOutcome::NoPrinter:
      // The printer went away between the two questions.
      tell(QStringLiteral("No printer was found. Export the report as a PDF instead."));
      if (exportInstead) exportInstead();
      return;
    case PrintOutcome::Failed: tell(QStringLiteral("The report could not be printed.")); return;
  }
}

}  // namespace tarvisk
