#pragma once

#include <functional>
#include <string>

#include <QString>

#include "common/FileDialogs.h"
#include "report/ReportPaper.h"
#include "site/Site.h"

class QMenu;
class QWidget;

namespace tarvisk {

// The site window's report commands: "Export report (PDF)…", "Print…", "Export table (CSV)…"
// and the table with semicolons and the decimal comma, each entry with a mnemonic, and the
// report's paper (A4 or Letter, the locale's to start with). With no printer, "Print…" says so
// and offers the PDF export instead. `askPath` asks where to write a file (the question comes with
// its caption, filter and suffix, and the caller suggests the file; empty: cancelled) and `tell`
// says why one could not be written. `sitePath` gives the site's own file (empty while it is saved
// nowhere), beside which the report finds the plans of its drawing pages. Each export runs as an
// ExportJob, a child of the menu, off the window's thread.
QMenu* siteReportMenu(QWidget* parent, std::function<const Site&()> site,
                      std::function<QString(SaveQuestion)> askPath,
                      std::function<void(const QString&)> tell,
                      std::function<std::string()> sitePath = {});
// The same entries at the end of `menu` (the site window's File menu), named CmdExportReport,
// CmdPrint, CmdExportTable, CmdExportTableDecimalComma and CmdExportZones (the zones' coverage
// as zonesTable writes it); the paper is the menu's.
void addSiteReportEntries(QMenu& menu, QWidget* parent, std::function<const Site&()> site,
                          std::function<QString(SaveQuestion)> askPath,
                          std::function<void(const QString&)> tell,
                          std::function<std::string()> sitePath = {});

// The paper the menu's report entries use now.
Paper reportMenuPaper(const QMenu& menu);

}  // namespace tarvisk
