#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "engine/PlanFigures.h"
#include "report/ExportJob.h"
#include "report/ReportPages.h"
#include "report/SiteExports.h"
#include "report/SiteReport.h"
#include "report/SiteReportMenu.h"

namespace tarvisk {

namespace {

// What pdftotext reads from a PDF file; empty when it reads nothing.
QString pdfText(const QString& path) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!reader.waitForFinished(20000) || reader.exitCode() != 0) return {};
  return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace

// The pages as a PDF and on a printer: their text is text, found again by a PDF reader.
class ReportPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The planner's starting plan: 4.8 × 3.6 mm, 1920 px, f 4 mm, 4 m over a face at 1.6 m, 6 m
    // away.
    const PlannerPlan plan;
    m_report = ReportDocument{};
    m_report.title = "Harbour depot";
    m_report.titleLines = {{"Date", "2026-12-31"}, {"Cameras", "1"}};
    m_report.summary = {{"Name", "f"}, {{"Front door", "4.0 mm"}}};
    m_report.placements.push_back(
        placementPage("Front door", "4.8 × 3.6 mm, 1920 px", plan, figuresOf(plan, {})));
  }

  void thePdfCarriesThePagesAsText() {
    QFile file(m_dir.filePath(QStringLiteral("report.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reportPdf(m_report));
    file.close();
    checkPages(pdfText(file.fileName()));
  }

  void aPrinterGetsTheSamePages() {
    // As the print module sets up the printer the person chooses.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(ReportMargins, QPageLayout::Millimeter);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath(QStringLiteral("printed.pdf")));
    QVERIFY(paintReport(printer, m_report));
    checkPages(pdfText(printer.outputFileName()));
  }

  // The table is written as the model makes it, in either style; a file that cannot be written
  // says why.
  void theTableIsWrittenAsTheModelMakesIt() {
    Site site;
    site.name = "Harbour depot";
    Placement gate;
    gate.name = "Gate; north";
    site.placements.push_back(gate);
    const QString path = m_dir.filePath(QStringLiteral("table.csv"));
    for (const CsvStyle style : {CsvStyle::Rfc4180, CsvStyle::SemicolonDecimalComma}) {
      QCOMPARE(writeSiteTable(site, style, path), QString());
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll().toStdString(), csvText(siteCsvTable(site), style));
    }
    QVERIFY(!writeSiteTable(site, CsvStyle::Rfc4180, m_dir.path()).isEmpty());
    QVERIFY(!writeSiteReport(site, m_dir.filePath(QStringLiteral("none/r.pdf"))).isEmpty());
  }

  // The menu offers the four commands; a table asked for is written where the person said.
  void theMenuWritesWhereItIsToldAndSaysWhyNot() {
    Site site;
    site.name = "Harbour depot";
    QString asked = m_dir.filePath(QStringLiteral("menu.csv"));
    QStringList told;
    QList<SaveQuestion> questions;
    std::unique_ptr<QMenu> menu(siteReportMenu(
        nullptr, [&site]() -> const Site& { return site; },
        [&](const SaveQuestion& question) {
          questions << question;
          return asked;
        },
        [&told](const QString& text) { told << text; }));
    QStringList entries;
    for (QAction* action : menu->actions()) entries << action->text();
    QCOMPARE(entries,
             (QStringList{QStringLiteral("&Export report (PDF)…"), QStringLiteral("&Print…"),
                          QStringLiteral("Export &table (CSV)…"),
                          QStringLiteral("Export table (CSV, &semicolons and decimal comma)…"),
                          QStringLiteral("P&aper of the report")}));
    menu->actions()[3]->trigger();
    // Each export runs off the window's thread and ends on it.
    QTRY_VERIFY(menu->findChildren<ExportJob*>().isEmpty());
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].caption,
             QStringLiteral("Export table (CSV, semicolons and decimal comma)"));
    QCOMPARE(questions[0].suffix, QStringLiteral(".csv"));
    QFile file(asked);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("\xEF\xBB\xBFName;Camera;"));
    QVERIFY(told.isEmpty());
    asked = m_dir.path();
    menu->actions()[0]->trigger();
    QTRY_VERIFY(menu->findChildren<ExportJob*>().isEmpty());
    QCOMPARE(told.size(), 1);
    QCOMPARE(questions.back().suffix, QStringLiteral(".pdf"));
  }

 private:
  void checkPages(const QString& text) {
    QVERIFY2(text.contains(QStringLiteral("Harbour depot")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("2026-12-31")));
    QVERIFY(text.contains(QStringLiteral("4.8 × 3.6 mm, 1920 px")));
    QVERIFY(text.contains(QStringLiteral("Density on the target")));
    // 1920 × 4 ÷ (4.8 × 6.4622) = 247.59 px/m on the face, cut down; Characterise (250 px/m)
    // holds to a depth of 1920 × 4 ÷ (4.8 × 250) = 6.4 m: √(6.4² − 2.4²) = 5.93 m along the ground.
    QVERIFY(text.contains(QStringLiteral("247.5 px/m, 75.4 px/ft")));
    QVERIFY(text.contains(QStringLiteral("2.4 to 5.9 m")));
    // The side view's legend and scale are text too.
    QVERIFY(text.contains(QStringLiteral("blind zone")));
    // pdftotext ends each page with a form feed; the last page's footer counts them all.
    const qsizetype pages = text.count(QLatin1Char('\f'));
    QVERIFY(pages >= 3);
    QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
  }

  QTemporaryDir m_dir;
  ReportDocument m_report;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::ReportPagesTest)
#include "ReportPagesTest.moc"
