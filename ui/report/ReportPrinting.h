#pragma once

#include <functional>
#include <string>

#include <QString>

#include "report/ReportDocument.h"
#include "report/ReportPaper.h"
#include "site/Site.h"

class QWidget;

namespace tarvisk {

// Printing, through the print module (ui/print), loaded on the first print and kept loaded; the
// program itself never links Qt Print Support. The module is looked for in the program's module
// folder (../lib/<multiarch>/tarvisk from the program's folder), where the package installs it.

// Whether the module is found, and why not: an empty text when it is loaded.
QString printModuleProblem();

// Whether the system offers any printer, through its print server; false without the module.
bool printerFound();

// Offers the system's print dialog for the site's report, dated today, its plans read beside
// `sitePath`, starting on `paper`, and prints it on the printer chosen; nothing when the dialog is
// cancelled. With no printer, says so through `tell` and calls `exportInstead` (the report's PDF
// export); when the module cannot be loaded or the printer cannot be painted on, says so through
// `tell`. The one entry the site window's Print calls.
void printSiteReport(QWidget* parent, const Site& site, const std::string& sitePath, Paper paper,
                     const std::function<void(const QString&)>& tell,
                     const std::function<void()>& exportInstead);

}  // namespace tarvisk
