#include "report/ReportPrinting.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/QtText.h"
#include "report/ReportPages.h"

namespace tarvisk {

void prepareReportPrinter(QPrinter& printer, const ReportDocument& report) {
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setPageMargins(ReportMargins, QPageLayout::Millimeter);
  printer.setDocName(toQString(report.title));
  printer.setCreator(QStringLiteral("Tarvisk"));
}

bool printerFound() {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool printReport(const ReportDocument& report, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  prepareReportPrinter(printer, report);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print site report"));
  if (dialog.exec() != QDialog::Accepted) return true;
  return paintReport(printer, report);
}

}  // namespace tarvisk
