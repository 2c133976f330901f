#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "Catalogue.h"
#include "HarbourDepot.h"
#include "site/SiteFile.h"

namespace tarvisk {

namespace {

struct Run {
  int status = -1;
  QString standardError;
};

// The program run as a batch job would run it: no display, nothing in its environment.
Run exportReport(const QStringList& arguments) {
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  program.start(QStringLiteral(TARVISK_PROGRAM),
                QStringList{QStringLiteral("--export-report")} + arguments);
  if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit) return {};
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

QString pdfText(const QString& path) {
  QProcess reader;
  reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!reader.waitForFinished(20000) || reader.exitCode() != 0) return {};
  return QString::fromUtf8(reader.readAllStandardOutput());
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

// `tarvisk --export-report SITE REPORT` as a child process without a display: the report's
// figures found in the PDF it writes, and each failure told in one line.
class ReportExportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    QVERIFY(writeFile(path("sample.tarvisk"), QByteArray::fromStdString(sampleSite())));
  }

  void writesTheSitesReportWithoutADisplay() {
    const QString report = path("report.pdf");
    const Run run = exportReport({path("sample.tarvisk"), report});
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.status, 0);
    const QString text = pdfText(report);
    for (const char* expected :
         {"Harbour depot", "IEC 62676-4:2025", "1 of 2 with a task", "1959.6 GB, 1.79 TiB",
          "Gate, north", "KT-B610 with KT-VZ31/8S", "193.9 px/m, 59.1 px/ft",
          "Characterise: not met", "3.5 to 9.8 m", "blind zone"}) {
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
    // A title page, the summary, and at least a page a placement.
    QVERIFY(text.count(QLatin1Char('\f')) >= 4);
  }

  // The repository's sample site: its totals worked out by the site model's own tests.
  void writesTheSampleSitesReport() {
    const QString report = path("sample.pdf");
    const Run run = exportReport({QStringLiteral(TARVISK_SAMPLE_SITE), report});
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.status, 0);
    const QString text = pdfText(report);
    for (const char* expected : {"Front door", "Gate", "3 of 3 with a task", "4551.6 GB, 4.14 TiB",
                                 "Density on the target"}) {
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
  }

  void eachFailureIsOneLineAndLeavesNoReport_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("told");
    QVERIFY(writeFile(path("not-json.tarvisk"), "{\"format\": "));
    QVERIFY(writeFile(path("not-a-site.tarvisk"), "[1, 2]"));
    QTest::newRow("missing site file")
        << path("missing.tarvisk") << path("a.pdf") << QStringLiteral("missing.tarvisk: ");
    QTest::newRow("not JSON") << path("not-json.tarvisk") << path("b.pdf")
                              << QStringLiteral("not-json.tarvisk: ");
    QTest::newRow("not a site") << path("not-a-site.tarvisk") << path("c.pdf")
                                << QStringLiteral("not-a-site.tarvisk: ");
    QTest::newRow("report in a folder that is not there")
        << path("sample.tarvisk") << path("no-such-folder/d.pdf")
        << QStringLiteral("no-such-folder/d.pdf: ");
    QTest::newRow("report over a folder")
        << path("sample.tarvisk") << m_dir.path() << m_dir.path() + QStringLiteral(": ");
  }

  void eachFailureIsOneLineAndLeavesNoReport() {
    QFETCH(QString, site);
    QFETCH(QString, report);
    QFETCH(QString, told);
    const Run run = exportReport({site, report});
    QVERIFY(run.status > 0);
    QVERIFY2(run.standardError.startsWith(QStringLiteral("tarvisk: ")),
             qPrintable(run.standardError));
    QVERIFY2(run.standardError.contains(told), qPrintable(run.standardError));
    QCOMPARE(run.standardError.count(QLatin1Char('\n')), 1);
    QVERIFY(run.standardError.endsWith(QLatin1Char('\n')));
    QVERIFY(!QFileInfo(report).isFile());
  }

 private:
  QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

  // The site of the report model's tests: the starting plan at the front door, and KT-B610 with
  // KT-VZ31/8S at f 8 on the gate.
  static std::string sampleSite() {
    LoadCameraTable();
    LoadLensTable();
    return writeSite(harbourDepot());
  }

  QTemporaryDir m_dir;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::ReportExportTest)
#include "ReportExportTest.moc"
