/*
 * Runs the program as a child process for each case and judges it from outside, by its exit
 * status, its standard error and the files it leaves. runProgram starts it and waits, exportReport
 * puts the option in front, and pdfText and poppler ask command-line PDF tools what a finished
 * report holds. initTestCase saves sample.tarvisk in one temporary folder that the tests share, so
 * it has to succeed first. Names of files that must not appear are kept apart from those of
 * successful output.
 */
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "Catalogue.h"
#include "HarbourDepot.h"
#include "report/SiteReport.h"
#include "site/SiteFile.h"

namespace tarvisk {

namespace {

struct Run {
  // Stays at -1 when the program did not start, crashed or ran out of time, which fails the tests
  // that want 0 as well as those that want a status above 0.
  int status = -1;
  QString standardError;
};

// The program run as a batch job would run it: no display, nothing in its environment but what
// is given.
Run runProgram(const QStringList& arguments, const QString& folder = {},
               const QProcessEnvironment& environment = {}) {
  QProcess program;
  program.setProcessEnvironment(environment);
  if (!folder.isEmpty()) program.setWorkingDirectory(folder);
  program.start(QStringLiteral(TARVISK_PROGRAM), arguments);
  // A child still running after 30 seconds is killed when the QProcess is destroyed, so a hang
  // costs one failed test and not the whole run.
  if (!program.waitForFinished(30000) || program.exitStatus() != QProcess::NormalExit) return {};
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

Run exportReport(const QStringList& arguments, const QString& folder = {}) {
  return runProgram(QStringList{QStringLiteral("--export-report")} + arguments, folder);
}

// What a Poppler tool prints about a PDF.
QString poppler(const QString& tool, const QStringList& arguments) {
  QProcess reader;
  reader.start(tool, arguments);
  // An empty string stands for a tool that is missing, slow or failing, so the checks for expected
  // words fail instead of being skipped.
  if (!reader.waitForFinished(20000) || reader.exitCode() != 0) return {};
  return QString::fromUtf8(reader.readAllStandardOutput());
}

QString pdfText(const QString& path) {
  QProcess reader;
  // The lone dash sends the text to standard output, and -layout keeps what stands side by side on
  // one line. The tool ends each page with a form feed, so counting those counts pages: title,
  // summary and two placements make at least 4.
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
    // Compared before the status, so that a failing run shows its message and not just a number.
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.status, 0);
    const QString text = pdfText(report);
    // Some figures follow from each other: 193.9 px/m times 0.3048 is 59.1 px/ft, and 1959.6 GB is
    // 1.782 TiB, printed as 1.79 because the last digit is rounded up.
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
    for (const char* expected : {"Front door", "Gate", "3 of 3 with a task", "7582.1 GB, 6.90 TiB",
                                 "Density on the target", "Coverage", "Entrance", "Characterise on",
                                 "0 of 2 zones met", "met on"}) {
      QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
  }

  // The drawing page finds its plan beside the site's file, wherever the program is started.
  void theDrawingPageFindsThePlanBesideTheSite() {
    const QString report = path("plan.pdf");
    const QString elsewhere = path("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    // Both paths have to be absolute, since the child starts in another folder. A plan sought from
    // the working folder would then be missing from the report.
    QCOMPARE(exportReport({QStringLiteral(TARVISK_SAMPLE_SITE), report}, elsewhere).status, 0);
    // The sample's plan: 60 × 40 m at 20 px a metre.
    const QString images = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), report});
    QVERIFY2(images.contains(QRegularExpression(QStringLiteral("\\b1200\\s+800\\b"))),
             qPrintable(images));
  }

  // The text layer holds the words as typed, with no ligature a search would miss; the document's
  // properties name the site, the program, what it is of and who designed it.
  void theSampleReportSearchesAsTypedAndSaysWhatItIs() {
    const QString report = path("searched.pdf");
    QCOMPARE(exportReport({QStringLiteral(TARVISK_SAMPLE_SITE), report}).status, 0);
    const QString text = pdfText(report);
    QVERIFY(text.contains(QStringLiteral("office")));
    QVERIFY(text.contains(QStringLiteral("offset")));
    // U+FB00 to U+FB06 are the Latin ligatures, such as ff, fi and ffi. The two words above hold
    // letter groups that a font may join, so they put the text layer to the test.
    for (char16_t ligature = 0xFB00; ligature <= 0xFB06; ++ligature) {
      QVERIFY2(!text.contains(QChar(ligature)), qPrintable(QString::number(ligature, 16)));
    }
    const QString info = poppler(QStringLiteral("pdfinfo"), {report});
    // The spaces are pdfinfo's own padding of its labels and belong to the match; the line break
    // at the end makes the title exact.
    QVERIFY2(info.contains(QStringLiteral("Title:           Harbour office\n")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Creator:         Tarvisk\n")), qPrintable(info));
    const QString meta = poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), report});
    QVERIFY2(meta.contains(QStringLiteral("<dc:description><rdf:Alt><rdf:li "
                                          "xml:lang=\"x-default\">Site report: surveillance "
                                          "cameras for ")),
             qPrintable(meta));
    QVERIFY2(meta.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>")), qPrintable(meta));
    QVERIFY2(meta.contains(QStringLiteral("<xmp:CreatorTool>Tarvisk</xmp:CreatorTool>")),
             qPrintable(meta));
  }

  // A4, or Letter where the locale's paper is Letter, read from the locale's name whether or not
  // it is installed; --paper chooses over the locale.
  void thePaperIsTheLocalesUnlessChosen_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("paper");
    QTest::newRow("no locale") << QString() << QString() << QStringList() << QStringLiteral("A4");
    QTest::newRow("LC_PAPER en_US") << QStringLiteral("LC_PAPER") << QStringLiteral("en_US.UTF-8")
                                    << QStringList() << QStringLiteral("letter");
    QTest::newRow("LANG de_DE") << QStringLiteral("LANG") << QStringLiteral("de_DE.UTF-8")
                                << QStringList() << QStringLiteral("A4");
    QTest::newRow("en_US, a4 chosen")
        << QStringLiteral("LC_PAPER") << QStringLiteral("en_US.UTF-8")
        << QStringList{QStringLiteral("--paper"), QStringLiteral("a4")} << QStringLiteral("A4");
    QTest::newRow("de_DE, letter chosen")
        << QStringLiteral("LC_PAPER") << QStringLiteral("de_DE.UTF-8")
        << QStringList{QStringLiteral("--paper"), QStringLiteral("letter")}
        << QStringLiteral("letter");
  }

  void thePaperIsTheLocalesUnlessChosen() {
    QFETCH(QString, variable);
    QFETCH(QString, locale);
    QFETCH(QStringList, chosen);
    QFETCH(QString, paper);
    QProcessEnvironment environment;
    // An empty name stands for no locale at all: nothing is inserted and the child's environment
    // stays empty.
    if (!variable.isEmpty()) environment.insert(variable, locale);
    // The rows write the same file in turn, so the status has to be checked before the paper:
    // after a failed run the report of the row before could still be there to read.
    const QString report = path("paper.pdf");
    const Run run = runProgram(
        QStringList{QStringLiteral("--export-report"), path("sample.tarvisk"), report} + chosen, {},
        environment);
    QCOMPARE(run.standardError, QString());
    QCOMPARE(run.status, 0);
    const QString info = poppler(QStringLiteral("pdfinfo"), {report});
    // pdfinfo puts the name of a paper it knows in brackets after the page size, hence the
    // lower-case "letter" in the rows.
    QVERIFY2(info.contains(QStringLiteral("(%1)").arg(paper)), qPrintable(info));
  }

  // The table without a window, in both styles: the bytes the site window's export writes.
  void writesTheTableWithoutADisplay() {
    const std::string site = sampleSite();
    const SiteReading reading = readSite(site);
    QVERIFY(reading.site);
    for (const CsvStyle style : {CsvStyle::Rfc4180, CsvStyle::SemicolonDecimalComma}) {
      const QString table = path("table.csv");
      QStringList arguments{QStringLiteral("--export-table"), path("sample.tarvisk"), table};
      if (style == CsvStyle::SemicolonDecimalComma) arguments << QStringLiteral("--decimal-comma");
      const Run run = runProgram(arguments);
      QCOMPARE(run.standardError, QString());
      QCOMPARE(run.status, 0);
      QFile file(table);
      QVERIFY(file.open(QIODevice::ReadOnly));
      // The file is opened without text translation, so separators, decimal marks and line ends
      // all count.
      QCOMPARE(file.readAll().toStdString(), csvText(siteCsvTable(*reading.site), style));
    }
    const Run refused =
        runProgram({QStringLiteral("--export-table"), path("missing.tarvisk"), path("never.csv")});
    QVERIFY(refused.status > 0);
    QVERIFY2(refused.standardError.startsWith(QStringLiteral("tarvisk: ")) &&
                 refused.standardError.contains(QStringLiteral("missing.tarvisk: ")),
             qPrintable(refused.standardError));
    QVERIFY(!QFileInfo::exists(path("never.csv")));
  }

  void eachFailureIsOneLineAndLeavesNoReport_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("told");
    // This one breaks off inside an object and is not JSON at all; the next is well-formed JSON,
    // but an array.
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
    // Above 0, not just unequal to 0: the -1 of a crash or a hang is no proper refusal.
    QVERIFY(run.status > 0);
    QVERIFY2(run.standardError.startsWith(QStringLiteral("tarvisk: ")),
             qPrintable(run.standardError));
    QVERIFY2(run.standardError.contains(told), qPrintable(run.standardError));
    QCOMPARE(run.standardError.count(QLatin1Char('\n')), 1);
    QVERIFY(run.standardError.endsWith(QLatin1Char('\n')));
    // Asks for a regular file, because the last row names the temporary folder, which exists and
    // has to remain.
    QVERIFY(!QFileInfo(report).isFile());
  }

  // However it is named, the site is never replaced by its own report.
  void neverWritesOverItsOwnSite_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("folder");
    const QString site = path("own.tarvisk");
    QVERIFY(QFile::copy(path("sample.tarvisk"), site));
    QVERIFY(QFile::link(site, path("own-link.tarvisk")));
    // QFile::link above makes a symbolic link, so the system call is used for the hard one. A hard
    // link has no target path to resolve; only the device and inode show that both names are one
    // file.
    QCOMPARE(::link(QFile::encodeName(site).constData(),
                    QFile::encodeName(path("own-hard.tarvisk")).constData()),
             0);
    QTest::newRow("the same path") << site << QString();
    // The site is given by its full path and the report relative to the working folder, so
    // comparing the two texts would not find them equal.
    QTest::newRow("./ in the site's folder") << QStringLiteral("./own.tarvisk") << m_dir.path();
    QTest::newRow("a path through ..")
        << m_dir.path() + QStringLiteral("/../") + QFileInfo(m_dir.path()).fileName() +
               QStringLiteral("/own.tarvisk")
        << QString();
    QTest::newRow("a link to it") << path("own-link.tarvisk") << QString();
    QTest::newRow("a hard link to it") << path("own-hard.tarvisk") << QString();
  }

  void neverWritesOverItsOwnSite() {
    QFETCH(QString, report);
    QFETCH(QString, folder);
    // Built afresh and not read from disk, so it relies on writeSite giving the same bytes for the
    // same site each time.
    const QByteArray before = QByteArray::fromStdString(sampleSite());
    const Run run = exportReport({path("own.tarvisk"), report}, folder);
    QVERIFY(run.status > 0);
    QVERIFY2(run.standardError.endsWith(
                 QStringLiteral(": it is the site the report is made from, so it is not "
                                "written over\n")),
             qPrintable(run.standardError));
    QFile site(path("own.tarvisk"));
    QVERIFY(site.open(QIODevice::ReadOnly));
    QCOMPARE(site.readAll(), before);
    // Saving by replacement could turn the link into a plain file while the site's content stayed
    // as it was, so the link itself is checked as well.
    QVERIFY(QFileInfo(path("own-link.tarvisk")).isSymLink());
  }

  // A pipe as the site would hang a reader that opened it, a device would fill its memory.
  void refusesASiteThatIsNotAFile_data() {
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("told");
    // Opening a FIFO for reading waits for a writer, and here there is none. A program that tried
    // would be given up after 30 seconds with status -1, which fails the check for a status above
    // 0.
    QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.tarvisk")).constData(), 0644), 0);
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.tarvisk")));
    QTest::newRow("a FIFO") << path("pipe.tarvisk")
                            << QStringLiteral("pipe.tarvisk: it is a pipe (FIFO), not a file\n");
    QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero")
                               << QStringLiteral("/dev/zero: it is a device, not a file\n");
    QTest::newRow("a folder") << path("folder.tarvisk")
                              << QStringLiteral("folder.tarvisk: it is a folder, not a file\n");
  }

  void refusesASiteThatIsNotAFile() {
    QFETCH(QString, site);
    QFETCH(QString, told);
    const Run run = exportReport({site, path("never.pdf")});
    QVERIFY(run.status > 0);
    QVERIFY2(run.standardError.endsWith(told), qPrintable(run.standardError));
    QVERIFY(!QFileInfo::exists(path("never.pdf")));
  }

  // A device node of the test's own stands for /dev/full: never replaced by a regular file.
  void refusesToReplaceADevice() {
    const QByteArray node = QFile::encodeName(path("full-device"));
    // On Linux these are the numbers of /dev/full, where each write fails for want of space.
    if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
      QSKIP("only root makes a device node");
    }
    const Run run = exportReport({path("sample.tarvisk"), path("full-device")});
    QVERIFY(run.status > 0);
    QVERIFY2(run.standardError.endsWith(
                 QStringLiteral("full-device: it is a device, not a file, so it is not written "
                                "over\n")),
             qPrintable(run.standardError));
    struct stat status {};
    // lstat looks at the name itself and follows no link, so a node swapped for a link or a
    // regular file is noticed.
    QCOMPARE(::lstat(node.constData(), &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));
    // No half-written save may stay behind. The pattern's names start with a dot, and entryList
    // leaves such files out unless QDir::Hidden is given.
    QCOMPARE(
        QDir(m_dir.path())
            .entryList(QStringList{QStringLiteral(".*tarvisk-save*")}, QDir::Hidden | QDir::Files),
        QStringList());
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

  // The folder and all that the tests put in it are removed when the test object is destroyed.
  QTemporaryDir m_dir;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::ReportExportTest)
#include "ReportExportTest.moc"
