#include "report/SiteReportMenu.h"

#include <memory>

#include <QAction>
#include <QMenu>

#include "report/SiteExports.h"

namespace tarvisk {

QMenu* siteReportMenu(QWidget* parent, std::function<const Site&()> site,
                      std::function<QString(SaveQuestion)> askPath,
                      std::function<void(const QString&)> tell) {
  auto* menu = new QMenu(parent);
  using Write = std::function<QString(const Site&, const QString&)>;
  const auto exportEntry = [=](const QString& text, const QString& filter, const QString& suffix,
                               Write write) {
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, menu, [=] {
      const QString caption = QString(text).remove(QStringLiteral("…")).remove(QLatin1Char('&'));
      const QString path = askPath({caption, filter, suffix, {}});
      if (path.isEmpty()) return;
      if (const QString problem = write(site(), path); !problem.isEmpty()) {
        tell(QStringLiteral("%1 could not be written: %2.").arg(path, problem));
      }
    });
  };
  const QString csv = QStringLiteral("CSV (*.csv)");
  const QString csvSuffix = QStringLiteral(".csv");
  exportEntry(QStringLiteral("&Export report (PDF)…"), QStringLiteral("PDF (*.pdf)"),
              QStringLiteral(".pdf"), writeSiteReport);
  QObject::connect(menu->addAction(QStringLiteral("&Print…")), &QAction::triggered, menu, [=] {
    if (!printSiteReport(site(), parent))
      tell(QStringLiteral("The report could not be printed."));
  });
  exportEntry(QStringLiteral("Export &table (CSV)…"), csv, csvSuffix,
              [](const Site& s, const QString& path) {
                return writeSiteTable(s, CsvStyle::Rfc4180, path);
              });
  exportEntry(QStringLiteral("Export table (CSV, &semicolons and decimal comma)…"), csv, csvSuffix,
              [](const Site& s, const QString& path) {
                return writeSiteTable(s, CsvStyle::SemicolonDecimalComma, path);
              });
  return menu;
}

}  // namespace tarvisk
