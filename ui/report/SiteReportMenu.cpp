#include "report/SiteReportMenu.h"

#include <memory>

#include <QAction>
#include <QMenu>

#include "report/ExportJob.h"
#include "report/ReportPrinting.h"
#include "report/SiteExports.h"

namespace tarvisk {

QMenu* siteReportMenu(QWidget* parent, std::function<const Site&()> site,
                      std::function<QString(SaveQuestion)> askPath,
                      std::function<void(const QString&)> tell) {
  auto* menu = new QMenu(parent);
  // Each export runs off the window's thread, on a copy of the site.
  const auto exportEntry = [=](const QString& text, const QString& filter, const QString& suffix,
                               SiteExport make) {
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, menu, [=] {
      const QString caption = QString(text).remove(QStringLiteral("…")).remove(QLatin1Char('&'));
      const QString path = askPath({caption, filter, suffix, {}});
      if (path.isEmpty()) return;
      new ExportJob(menu, parent, site(), path, make, tell);
    });
    return action;
  };
  const QString csv = QStringLiteral("CSV (*.csv)");
  const QString csvSuffix = QStringLiteral(".csv");
  QAction* exportReport =
      exportEntry(QStringLiteral("&Export report (PDF)…"), QStringLiteral("PDF (*.pdf)"),
                  QStringLiteral(".pdf"), siteReportBytes);
  QObject::connect(menu->addAction(QStringLiteral("&Print…")), &QAction::triggered, menu, [=] {
    // With no printer the system's dialog would offer a PDF file alone and say nothing of why:
    // the report's own export is that, with the site's name suggested.
    if (!printerFound()) {
      tell(
          QStringLiteral("No printer was found. Export the report as a PDF instead, and print "
                         "it where a printer is."));
      exportReport->trigger();
      return;
    }
    if (!printSiteReport(site(), parent)) tell(QStringLiteral("The report could not be printed."));
  });
  exportEntry(QStringLiteral("Export &table (CSV)…"), csv, csvSuffix,
              [](const Site& s, const WorkProgress& progress) {
                return siteTableBytes(s, CsvStyle::Rfc4180, progress);
              });
  exportEntry(QStringLiteral("Export table (CSV, &semicolons and decimal comma)…"), csv, csvSuffix,
              [](const Site& s, const WorkProgress& progress) {
                return siteTableBytes(s, CsvStyle::SemicolonDecimalComma, progress);
              });
  return menu;
}

}  // namespace tarvisk
