#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "RecordingMessageBox.h"
#include "main/FrmMain.h"
#include "planner/MountingPlanner.h"
#include "report/ReportPages.h"

namespace tarvisk {

namespace {

struct Planning {
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice density;
  MountingPlanner planner{form, density};
};

// What pdftotext reads from the PDF, the layout kept so that a heading and its value share a line.
QString pdfText(const QByteArray& pdf) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("report.pdf")));
  if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size()) return {};
  file.close();
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), file.fileName(), QStringLiteral("-")});
  if (!reader.waitForFinished(20000) || reader.exitCode() != 0) return {};
  return QString::fromUtf8(reader.readAllStandardOutput());
}

}  // namespace

// The pages as a PDF: their text is text, found again by a PDF reader.
class ReportPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void aPlacementsPageCarriesThePlannersFiguresAsText() {
    Planning planning;
    planning.planner.start();
    ReportDocument report;
    report.title = "Harbour depot";
    report.titleLines = {{"Date", "2026-12-31"}, {"Cameras", "1"}};
    report.summary = {{"Name", "f"}, {{"Front door", "4.0 mm"}}};
    report.placements.push_back(placementPage("Front door", planning.planner));

    const QString text = pdfText(reportPdf(report));
    QVERIFY2(text.contains(QStringLiteral("Harbour depot")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("2026-12-31")));
    QVERIFY(text.contains(QStringLiteral("Front door")));
    QVERIFY(text.contains(QStringLiteral("Density on the target")));
    QVERIFY(text.contains(QString::fromStdString(planning.planner.LblDensity.caption())));
    QVERIFY(text.contains(QString::fromStdString(planning.planner.LblLevelStretch[0].caption())));
    QVERIFY(text.contains(QStringLiteral("Page 3 of 3")));
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::ReportPagesTest)
#include "ReportPagesTest.moc"
