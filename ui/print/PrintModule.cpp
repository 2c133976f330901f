#include "print/PrintModule.h"

#include <QDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

bool printerFound() {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

tarvisk::PrintOutcome print(const tarvisk::PrintRequest& request) {
  using tarvisk::PrintOutcome;
  // With no print server the system's dialog offers a PDF file alone and says nothing of why: the
  // caller says so and offers its own PDF export.
  if (!printerFound()) return PrintOutcome::NoPrinter;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(request.pageSize);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setPageMargins(request.marginsMillimetres, QPageLayout::Millimeter);
  printer.setDocName(request.documentName);
  printer.setCreator(request.creator);
  QPrintDialog dialog(&printer, request.parent);
  dialog.setWindowTitle(request.dialogTitle);
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
  return request.paint && request.paint(printer) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) tarvisk::PrintOutcome tarviskPrint(
    const tarvisk::PrintRequest& request) {
  return print(request);
}

extern "C" __attribute__((visibility("default"))) bool tarviskPrinterFound() {
  return printerFound();
}
