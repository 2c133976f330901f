#pragma once

#include "report/ReportDocument.h"

class QPrinter;
class QWidget;

namespace tarvisk {

// The printer a report starts from: the system's default, with the pages across as in the
// report's PDF and the job named after the site.
void prepareReportPrinter(QPrinter& printer, const ReportDocument& report);

// Whether the system offers any printer, through its print server.
bool printerFound();

// Offers the system's print dialog for the report and prints it on the printer chosen; nothing
// when the dialog is cancelled. False when the printer could not be painted on.
bool printReport(const ReportDocument& report, QWidget* parent);

}  // namespace tarvisk
