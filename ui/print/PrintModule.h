#pragma once

// Printing lives in a module of its own, loaded by ui/report/ReportPrinting on the first Print, so
// that the program does not link Qt Print Support: bound at every start, its symbols cost more
// than the whole window. The module knows nothing of reports: it finds a printer, offers the
// system's print dialog and hands the printer to the caller's painting. PDF export needs none of
// it (QPdfWriter is in Qt GUI).

#include <functional>

#include <QMarginsF>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QWidget;

namespace tarvisk {

struct PrintRequest {
  QWidget* parent = nullptr;
  QString dialogTitle;
  QString documentName;  // the job's name in the printer's queue
  QString creator;
  QPageSize pageSize;  // the paper the pages start on; the dialog may change it
  QMarginsF marginsMillimetres;
  // Paints every page on the printer chosen; false when it cannot.
  std::function<bool(QPagedPaintDevice&)> paint;
};

enum class PrintOutcome : int {
  Printed = 0,
  Cancelled = 1,  // the dialog was closed without printing
  NoPrinter = 2,  // the system's print server offers no printer
  Failed = 3,     // the printer could not be painted on
};

// The module's entries, looked up by these names. Both sides are built together, by one compiler
// against one Qt, so the request crosses as it is.
using PrintEntry = PrintOutcome (*)(const PrintRequest& request);
using PrinterFoundEntry = bool (*)();
inline constexpr const char* PrintEntryName = "tarviskPrint";
inline constexpr const char* PrinterFoundEntryName = "tarviskPrinterFound";

}  // namespace tarvisk
