/*
 * Fills a menu with the site's export and print commands and the choice of report paper. Nothing
 * about the site is read while the menu is built: each entry asks the given callbacks for the
 * site, its file and the target path when it is triggered. Exports pass through one shared helper
 * that asks for the path and starts a job, while printing runs directly in the triggered handler.
 * The chosen paper is kept as a property of the menu, which the report entries read back at that
 * moment.
 */
#include "report/SiteReportMenu.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "common/QtText.h"
#include "coverage/SiteCoverage.h"
#include "report/ExportJob.h"
#include "report/ReportPrinting.h"
#include "report/SiteExports.h"

namespace tarvisk {

namespace {

const char* const PaperProperty = "tarviskPaper";

}  // namespace

// Any stored value other than Letter's reads as A4.
Paper reportMenuPaper(const QMenu& menu) {
  return menu.property(PaperProperty).toInt() == static_cast<int>(Paper::Letter) ? Paper::Letter
                                                                                 : Paper::A4;
}

QMenu* siteReportMenu(QWidget* parent, std::function<const Site&()> site,
                      std::function<QString(SaveQuestion)> askPath,
                      std::function<void(const QString&)> tell,
                      std::function<std::string()> sitePath) {
  auto* menu = new QMenu(parent);
  addSiteReportEntries(*menu, parent, std::move(site), std::move(askPath), std::move(tell),
                       std::move(sitePath));
  return menu;
}

void addSiteReportEntries(QMenu& into, QWidget* parent, std::function<const Site&()> site,
                          std::function<QString(SaveQuestion)> askPath,
                          std::function<void(const QString&)> tell,
                          std::function<std::string()> sitePath) {
  QMenu* menu = &into;
  // Set before the paper submenu is built, since its check marks are taken from this property.
  menu->setProperty(PaperProperty, static_cast<int>(environmentPaper()));
  // The site path callback may be empty, and calling an empty std::function throws, so its absence
  // becomes an empty path here.
  const auto pathOfSite = [sitePath] { return sitePath ? sitePath() : std::string(); };
  // Each export runs off the window's thread, on a copy of the site.
  const auto exportEntry = [=](const char* name, const QString& text, const QString& filter,
                               const QString& suffix, std::function<SiteExport()> make) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, menu, [=] {
      // The menu text doubles as the dialog's caption without its menu marks: "&Export report
      // (PDF)…" becomes "Export report (PDF)".
      const QString caption = QString(text).remove(QStringLiteral("…")).remove(QLatin1Char('&'));
      const QString path = askPath({caption, filter, suffix, {}});
      if (path.isEmpty()) return;
      // The site and the maker are asked only after a path was given, so a cancelled question
      // costs nothing and the export takes the site as it is after the dialog.
      new ExportJob(menu, parent, site(), path, make(), tell);
    });
    return action;
  };
  const QString csv = QStringLiteral("CSV (*.csv)");
  const QString csvSuffix = QStringLiteral(".csv");
  QAction* exportReport = exportEntry(
      "CmdExportReport", QStringLiteral("&Export report (PDF)…"), QStringLiteral("PDF (*.pdf)"),
      QStringLiteral(".pdf"), [menu, pathOfSite]() -> SiteExport {
        // The path and the paper are read here, on the window's thread, and the returned function
        // carries only copies. It must not touch the menu itself, as widgets may be used only from
        // the window's thread.
        const std::string from = pathOfSite();
        const Paper paper = reportMenuPaper(*menu);
        return [from, paper](const Site& s, const WorkProgress& progress) {
          return siteReportBytes(s, progress, from, paper);
        };
      });
  QAction* print = menu->addAction(QStringLiteral("&Print…"));
  print->setObjectName(QStringLiteral("CmdPrint"));
  QObject::connect(print, &QAction::triggered, menu, [=] {
    // Without a printer the fallback triggers the export entry itself, so the user gets the same
    // path question and job as from the menu.
    printSiteReport(parent, site(), pathOfSite(), reportMenuPaper(*menu), tell,
                    [exportReport] { exportReport->trigger(); });
  });
  exportEntry("CmdExportTable", QStringLiteral("Export &table (CSV)…"), csv, csvSuffix, [] {
    return [](const Site& s, const WorkProgress& progress) {
      return siteTableBytes(s, CsvStyle::Rfc4180, progress);
    };
  });
  exportEntry("CmdExportTableDecimalComma",
              QStringLiteral("Export table (CSV, semicolons and &decimal comma)…"), csv, csvSuffix,
              [] {
                return [](const Site& s, const WorkProgress& progress) {
                  return siteTableBytes(s, CsvStyle::SemicolonDecimalComma, progress);
                };
              });
  QString zones = toQString(ExportZonesCommand);
  // Puts the mnemonic into the shared command text, giving Alt+Z its letter without a second copy
  // of the wording; the match is case-sensitive.
  zones.replace(QStringLiteral("zones"), QStringLiteral("&zones"));
  exportEntry("CmdExportZones", zones, csv, csvSuffix, [] {
    return [](const Site& s, const WorkProgress&) -> ExportBytes {
      return {csvText(zonesTable(s, siteCoverage(s)), CsvStyle::Rfc4180), {}};
    };
  });
  // The report's paper: the locale's to start with, either at a choice.
  QMenu* paperMenu = menu->addMenu(QStringLiteral("P&aper of the report"));
  paperMenu->setObjectName(QStringLiteral("MnuReportPaper"));
  // A QActionGroup is exclusive by default, so checking one paper unchecks the other.
  auto* papers = new QActionGroup(paperMenu);
  for (const auto& [paper, text] : {std::pair{Paper::A4, QStringLiteral("&A4")},
                                    std::pair{Paper::Letter, QStringLiteral("&Letter")}}) {
    QAction* choice = paperMenu->addAction(text);
    choice->setCheckable(true);
    choice->setChecked(paper == reportMenuPaper(*menu));
    papers->addAction(choice);
    // `paper` is a structured binding, which C++17 does not let a lambda capture by name; the
    // initialiser makes a plain copy.
    QObject::connect(choice, &QAction::triggered, menu, [menu, paper = paper] {
      menu->setProperty(PaperProperty, static_cast<int>(paper));
    });
  }
}

}  // namespace tarvisk
