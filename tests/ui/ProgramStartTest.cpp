#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "common/ApplicationIdentity.h"
#include "common/QtText.h"
#include "help/ProgramInfo.h"
#include "program/CommandLine.h"

namespace tarvisk {

namespace {

struct Finished {
  int exitCode;
  QString standardOutput;
  QString standardError;
};

// The program run to its end with an empty environment: no display, no platform chosen.
Finished runWithoutADisplay(const QStringList& arguments) {
  QProcess program;
  program.setProcessEnvironment(QProcessEnvironment());
  program.start(QStringLiteral(TARVISK_PROGRAM), arguments);
  if (!program.waitForFinished(10000) || program.exitStatus() != QProcess::NormalExit) {
    return {-1, {}, QStringLiteral("did not end by itself")};
  }
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
          QString::fromUtf8(program.readAllStandardError())};
}

}  // namespace

// How the program meets the desktop: the names that tie its window to the desktop entry, and its
// start where no display can be opened, run as a child process with an empty environment.
class ProgramStartTest : public QObject {
  Q_OBJECT

 private slots:
  void namesMatchTheDesktopEntry() {
    setApplicationIdentity();
    const QString entryPath = QStringLiteral(TARVISK_DESKTOP_ENTRY);
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
             QFileInfo(entryPath).fileName());

    QFile entry(entryPath);
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("StartupWMClass=") + toQString(WindowClass)));
    // Qt on X11 names the window's class after the application.
    QCOMPARE(QGuiApplication::applicationName(), toQString(WindowClass));
  }

  void withoutADisplayItSaysSoInOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing to open") << QStringList{};
    // Far above the numbers xvfb-run and desktops hand out.
    QTest::newRow("a display that is not there")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                       QStringLiteral("-display"), QStringLiteral(":9973")};
  }

  void withoutADisplayItSaysSoInOneLine() {
    QFETCH(QStringList, arguments);
    const Finished run = runWithoutADisplay(arguments);
    QCOMPARE(run.standardError,
             QStringLiteral("tarvisk: no graphical display found; Tarvisk is a desktop program "
                            "and needs an X11 or Wayland display\n"));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.standardOutput, QString());
  }

  // A platform that cannot open for another reason than a missing display: Qt's reason is the
  // one to read.
  void aPlatformThatIsNotInstalledIsQtsToTell() {
    const Finished run = runWithoutADisplay({QStringLiteral("-platform"), QStringLiteral("bogus")});
    QVERIFY2(run.standardError.contains(
                 QStringLiteral("Could not find the Qt platform plugin \"bogus\"")),
             qPrintable(run.standardError));
    QVERIFY(!run.standardError.contains(QStringLiteral("no graphical display")));
    QCOMPARE(run.exitCode, 1);
  }

  void answersOnTheTerminalWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");
    const QString usage = toQString(usageText());
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << toQString(helpText())
                          << QString();
    // The About window's first line.
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0
                             << toQString(aboutLines("")[0]) + QLatin1Char('\n') << QString();
    QTest::newRow("help beside Qt's options")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-style"),
                       QStringLiteral("fusion"), QStringLiteral("--help")}
        << 0 << toQString(helpText()) << QString();
    QTest::newRow("an unknown option")
        << QStringList{QStringLiteral("--bogus")} << 2 << QString()
        << QStringLiteral("tarvisk: unknown option --bogus\n") + usage;
    QTest::newRow("a report without its pdf")
        << QStringList{QStringLiteral("--export-report"), QStringLiteral("yard.tarvisk")} << 2
        << QString()
        << QStringLiteral(
               "tarvisk: --export-report needs a site file and the report file to "
               "write\n") +
               usage;
  }

  void answersOnTheTerminalWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    const Finished run = runWithoutADisplay(arguments);
    QCOMPARE(run.standardError, standardError);
    QCOMPARE(run.standardOutput, standardOutput);
    QCOMPARE(run.exitCode, exitCode);
  }

  void qtsPlatformOptionStillOpensTheWindow() {
    QProcess program;
    program.setProcessEnvironment(QProcessEnvironment());
    program.start(QStringLiteral(TARVISK_PROGRAM),
                  {QStringLiteral("-platform"), QStringLiteral("offscreen")});
    QVERIFY(program.waitForStarted());
    // Up after two seconds: the platform opened and the window runs.
    QVERIFY2(!program.waitForFinished(2000), program.readAllStandardError().constData());
    program.kill();
    program.waitForFinished();
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::ProgramStartTest)
#include "ProgramStartTest.moc"
