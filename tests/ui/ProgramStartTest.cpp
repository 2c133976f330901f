#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "common/ApplicationIdentity.h"
#include "common/QtText.h"

namespace tarvisk {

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
    QProcess program;
    program.setProcessEnvironment(QProcessEnvironment());
    program.start(QStringLiteral(TARVISK_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(10000));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             QStringLiteral("tarvisk: no graphical display found; Tarvisk is a desktop program "
                            "and needs an X11 or Wayland display\n"));
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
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
