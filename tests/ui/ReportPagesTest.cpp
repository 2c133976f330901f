#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "engine/PlanFigures.h"
#include "report/ExportJob.h"
#include "report/ReportPages.h"
#include "report/SiteExports.h"
#include "report/SiteReport.h"
#include "report/SiteReportMenu.h"
#include "site/PlacementFigures.h"

namespace tarvisk {

namespace {

// What pdftotext reads from a PDF file; empty when it reads nothing.
QString pdfText(const QString& path) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!reader.waitForFinished(20000) || reader.exitCode() != 0) return {};
  return QString::fromUtf8(reader.readAllStandardOutput());
}

// The pages of a PDF as pdftotext reads them, each without its trailing form feed.
QStringList pdfPages(const QByteArray& pdf, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
  file.close();
  QStringList pages = pdfText(path).split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// The first line of a page with text on it: the page's heading.
QString pageHeading(const QString& page) {
  for (const QString& line : page.split(QLatin1Char('\n'))) {
    if (!line.trimmed().isEmpty()) return line.trimmed();
  }
  return {};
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

  // However much a placement holds, it stands on one page of its own: twenty placements, every
  // one with a task, its motion figures, an estimated bitrate and notes, give twenty pages.
  void eachPlacementStandsOnOnePage() {
    Site site;
    site.name = "Depot";
    for (int i = 0; i < 20; ++i) {
      Placement placement;
      placement.name = "Loading bay " + std::to_string(i + 1);
      placement.plan.focalLength = 2.8 + (i % 5) * 2;
      placement.plan.cameraHeight = 3 + (i % 4);
      placement.plan.targetHeight = i % 3 == 0 ? 0.5 : 1.6;
      placement.plan.targetDistance = 2 + i % 25;
      if (i % 7 == 0) placement.plan.tilt = 20 + i % 15;
      placement.plan.task.levelToMeet = i % 3 == 0 ? "Characterise" : "Recognise";
      placement.plan.task.speed = 12;
      placement.plan.task.viewStart = 1.5;
      placement.recording.source = BitrateSource::Estimated;
      placement.notes = "Mount on the steel column beside the office door, offset 0.3 m.";
      site.placements.push_back(placement);
    }
    const QStringList pages = pdfPages(reportPdf(siteReport(site, "2026-12-31")),
                                       m_dir.filePath(QStringLiteral("20.pdf")));
    QStringList placementPages;
    for (const QString& page : pages) {
      const QString heading = pageHeading(page);
      if (heading.startsWith(QStringLiteral("Loading bay"))) placementPages << heading;
    }
    QCOMPARE(placementPages.size(), 20);
    QCOMPARE(placementPages.front(), QStringLiteral("Loading bay 1"));
    QCOMPARE(placementPages.back(), QStringLiteral("Loading bay 20"));
    QCOMPARE(placementPages.filter(QStringLiteral("continued")), QStringList());
    // The top view at the side view's scale sideways too, never squeezed; one bar for both.
    const QString text = pages.join(QLatin1Char('\f'));
    QVERIFY(!text.contains(QStringLiteral("sideways ×")));
    QCOMPARE(text.count(QStringLiteral("Scale of both views")), 20);
  }

  // The report's paper is the menu's choice, the locale's to start with.
  void theMenusPaperIsThePdfs() {
    Site site;
    site.name = "Harbour depot";
    const QString asked = m_dir.filePath(QStringLiteral("letter.pdf"));
    std::unique_ptr<QMenu> menu(siteReportMenu(
        nullptr, [&site]() -> const Site& { return site; },
        [&asked](const SaveQuestion&) { return asked; }, [](const QString&) {}));
    QCOMPARE(reportMenuPaper(*menu), environmentPaper());
    QMenu* paper = menu->actions().back()->menu();
    QVERIFY(paper);
    QCOMPARE(paper->actions().size(), 2);
    paper->actions()[1]->trigger();
    QCOMPARE(reportMenuPaper(*menu), Paper::Letter);
    QVERIFY(paper->actions()[1]->isChecked() && !paper->actions()[0]->isChecked());
    menu->actions()[0]->trigger();
    QTRY_VERIFY(menu->findChildren<ExportJob*>().isEmpty());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {asked});
    QVERIFY(info.waitForFinished(20000));
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(letter)")));
  }

  // A status list too long for its page is cut with "and N more notes"; those stand on a notes
  // page at the end, under the placement's name, and the placement keeps one page.
  void aLongStatusListIsCutAndEndsOnTheNotesPage() {
    QStringList notes;
    for (int i = 1; i <= 30; ++i)
      notes << QStringLiteral("Status note number %1 of the list").arg(i);
    m_report.placements.front().status = notes.join(QLatin1Char('\n')).toStdString();
    const QStringList pages =
        pdfPages(reportPdf(m_report), m_dir.filePath(QStringLiteral("notes.pdf")));
    QVERIFY(pages.size() >= 3);
    const QString placement = pages[pages.size() - 2];
    QCOMPARE(pageHeading(placement), QStringLiteral("Front door"));
    QVERIFY(placement.contains(QStringLiteral("Status note number 1 of the list")));
    QVERIFY(!placement.contains(QStringLiteral("Status note number 30 of the list")));
    const QRegularExpression more(
        QStringLiteral("and (\\d+) more notes, on the notes page at the end"));
    const QRegularExpressionMatch cut = more.match(placement);
    QVERIFY2(cut.hasMatch(), qPrintable(placement));
    const QString notesPage = pages.back();
    QCOMPARE(pageHeading(notesPage), QStringLiteral("Notes"));
    QVERIFY(notesPage.contains(QStringLiteral("Front door")));
    QVERIFY(notesPage.contains(QStringLiteral("Status note number 30 of the list")));
    // Each note once, on the placement's page or the notes page.
    for (const QString& note : notes) {
      QCOMPARE(
          placement.count(note + QLatin1Char('\n')) + notesPage.count(note + QLatin1Char('\n')), 1);
    }
    QCOMPARE(cut.captured(1).toInt(), notesPage.count(QStringLiteral("Status note number")));
  }

  // A line breaks between words, never between a figure's number and its unit nor inside the
  // unit, where a word wrap would break "116.5 px/ft" after the slash.
  void valuesAreNeverBrokenInsideTheirUnit() {
    QFont font;
    font.setPixelSize(11);
    const QString value = QStringLiteral("381.9 px/m, 116.5 px/ft at 30 fps; the far edge 12.0 m");
    const QFontMetricsF metrics(font);
    for (double width = std::max(metrics.horizontalAdvance(QStringLiteral("381.9 px/m,")),
                                 metrics.horizontalAdvance(QStringLiteral("116.5 px/ft,")));
         width < metrics.horizontalAdvance(value) + 10; width += 3) {
      const QStringList lines = reportTextLines(font, width, value);
      QCOMPARE(lines.join(QLatin1Char(' ')), value);
      for (const QString& line : lines) {
        QVERIFY2(!line.endsWith(QLatin1Char('/')) && !line.back().isDigit(), qPrintable(line));
        QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
      }
    }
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
                          QStringLiteral("Export table (CSV, semicolons and &decimal comma)…"),
                          QStringLiteral("Export &zones (CSV)…"),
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
