#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "RecordedWindow.h"
#include "common/Fonts.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "site/SiteDialogs.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk {

// The site window on the real widgets: it opens with its shortcut, a placement added and edited
// through the planner reaches the table, and what is saved opens again as it was. No dialog opens:
// the window's questions are answered here.
class SitePlanTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    m_shown->window.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
  }

  void cleanup() { m_shown.reset(); }

  void aPlacementAddedAndEditedInThePlannerIsSavedAndOpensAgain() {
    QTest::keyClick(&m_shown->window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    SiteLauncher& launcher = *m_shown->window.siteLauncher();
    SiteWindow* site = launcher.window();
    QVERIFY(site);
    QStringList told;
    site->tell = [&told](const QString& text) { told << text; };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("office.tarvisk"));
    site->askSavePath = [&path] { return path; };
    site->askUnsaved = [] { return SiteWindow::Unsaved::Cancel; };

    site->findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    auto* table = site->findChild<QTableView*>(QStringLiteral("TblPlacements"));
    QCOMPARE(table->model()->rowCount(), 1);
    QVERIFY(site->windowTitle().startsWith(QLatin1Char('*')));

    site->findChild<QPushButton*>(QStringLiteral("CmdOpenInPlanner"))->click();
    PlannerWindow* planner = m_shown->window.plannerLauncher()->planner();
    QVERIFY(planner);
    QCOMPARE(planner->windowTitle(), QStringLiteral("Mounting planner – Placement"));
    auto* height = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
    height->selectAll();
    QTest::keyClicks(height, QStringLiteral("7.5"));
    const int heightColumn = static_cast<int>(*siteTableIndex(SiteColumn::CameraHeight));
    QCOMPARE(table->model()->index(0, heightColumn).data().toString(), QStringLiteral("7.5 m"));
    // Ctrl+Z in a planner box takes back that box's typing; the site's history keeps one step.
    QTest::sendKeyEvent(QTest::Click, height, Qt::Key_Z, QString(QChar(26)), Qt::ControlModifier);
    QCOMPARE(height->text(), QStringLiteral("7."));
    QCOMPARE(table->model()->index(0, heightColumn).data().toString(), QStringLiteral("7 m"));
    QCOMPARE(launcher.plan().site().placements.size(), 1u);
    QCOMPARE(launcher.plan().undoName(), std::string("Edit Placement: camera height"));
    QTest::keyClick(height, Qt::Key_5);

    // Closing with unsaved changes asks; cancelled, the window stays.
    site->close();
    QVERIFY(site->isVisible());

    site->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
    QVERIFY(told.isEmpty());
    QVERIFY(!site->windowTitle().startsWith(QLatin1Char('*')));
    site->close();
    QCOMPARE(launcher.plan().site().placements.size(), 0u);

    QVERIFY(launcher.openFile(path));
    QCOMPARE(launcher.plan().site().placements.size(), 1u);
    QCOMPARE(launcher.plan().site().placements[0].plan.cameraHeight, 7.5);
  }

  void aBadFileIsToldAndOpensNothing() {
    SiteWindow& site = m_shown->window.siteLauncher()->open();
    QStringList told;
    site.tell = [&told](const QString& text) { told << text; };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.tarvisk"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": ");
    file.close();
    QVERIFY(!site.openFile(path));
    QCOMPARE(told,
             QStringList{QStringLiteral("The file is not JSON: it breaks at line 1, column 12.")});
  }

  // A disk that takes part of the file: told in the program's words, the old file whole, the site
  // still unsaved.
  void aSaveTheDiskCannotHoldIsToldAndTheSiteStaysUnsaved() {
    SiteWindow& site = m_shown->window.siteLauncher()->open();
    QStringList told;
    site.tell = [&told](const QString& text) { told << text; };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("office.tarvisk"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    site.askSavePath = [&path] { return path; };
    site.findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();

    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 200;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = site.saveAs();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!saved);
    QCOMPARE(told, QStringList{QStringLiteral("The site could not be saved to %1: the disk is "
                                              "full or the file cannot be written; the old file "
                                              "is unchanged.")
                                   .arg(path)});
    QVERIFY(site.windowTitle().startsWith(QLatin1Char('*')));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
  }

  // Open on a pipe would wait for a writer for ever, on a device read without end.
  void aPipeOrADeviceIsRefusedWithoutOpeningIt() {
    SiteWindow& site = m_shown->window.siteLauncher()->open();
    QStringList told;
    site.tell = [&told](const QString& text) { told << text; };
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe.tarvisk"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    QVERIFY(!site.openFile(pipe));
    QVERIFY(!site.openFile(QStringLiteral("/dev/zero")));
    QCOMPARE(
        told,
        (QStringList{QStringLiteral("The file %1 cannot be read: it is a pipe (FIFO), not a file.")
                         .arg(pipe),
                     QStringLiteral("The file /dev/zero cannot be read: it is a device, not a "
                                    "file.")}));
  }

  // The site's details and a placement's recording are set in the window: a refused value is
  // told, keeps the dialog open and changes nothing; OK sets them all as one step.
  void theSitesDetailsAndAPlacementsRecordingAreSetInTheWindow() {
    SiteWindow& site = m_shown->window.siteLauncher()->open();
    SitePlan& plan = m_shown->window.siteLauncher()->plan();
    QStringList told;
    site.tell = [&told](const QString& text) { told << text; };
    site.findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    site.findChild<QPushButton*>(QStringLiteral("CmdSiteDetails"))->click();
    auto* details = site.findChild<SiteDetailsDialog*>(QStringLiteral("SiteDetailsDialog"));
    QVERIFY(details);
    details->findChild<QLineEdit*>(QStringLiteral("TxtSiteName"))->setText(QStringLiteral("Depot"));
    auto* retention = details->findChild<QLineEdit*>(QStringLiteral("TxtRetention"));
    retention->setText(QStringLiteral("-1"));
    details->accept();
    QCOMPARE(told, QStringList{QStringLiteral("The retention goes from 1 up to 3650 days.")});
    QVERIFY(details->isVisible());
    QCOMPARE(plan.site().name, std::string());
    retention->setText(QStringLiteral("14"));
    details->findChild<QGroupBox*>(QStringLiteral("GrpRecorder"))->setChecked(true);
    details->accept();
    QCOMPARE(plan.site().name, std::string("Depot"));
    QCOMPARE(plan.site().retentionDays, 14);
    QVERIFY(plan.site().recorder.has_value());
    QVERIFY(site.windowTitle().contains(QStringLiteral("Depot")));

    site.selectRow(0);
    site.findChild<QPushButton*>(QStringLiteral("CmdRecording"))->click();
    auto* recording = site.findChild<RecordingDialog*>(QStringLiteral("RecordingDialog"));
    QVERIFY(recording);
    auto* source = recording->findChild<QComboBox*>(QStringLiteral("CboBitrateSource"));
    source->setCurrentIndex(static_cast<int>(BitrateSource::Estimated));
    QVERIFY(!recording->findChild<QLineEdit*>(QStringLiteral("TxtBitrate"))->isEnabled());
    recording->findChild<QComboBox*>(QStringLiteral("CboCodec"))
        ->setCurrentIndex(static_cast<int>(Codec::H265));
    recording->accept();
    QCOMPARE(plan.site().placements[0].recording.source, BitrateSource::Estimated);
    QCOMPARE(plan.site().placements[0].recording.codec, Codec::H265);
    plan.undo();
    QCOMPARE(plan.site().placements[0].recording.source, BitrateSource::Typed);
  }

 private:
  std::unique_ptr<PlannedWindow> m_shown;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::SitePlanTest)
#include "SitePlanTest.moc"
