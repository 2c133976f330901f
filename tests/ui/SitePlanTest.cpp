#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "RecordedWindow.h"
#include "common/Fonts.h"
#include "common/QtText.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "site/SiteDialogs.h"
#include "site/SiteLauncher.h"
#include "site/SiteTableModel.h"
#include "site/SiteWindow.h"

namespace tarvisk {

// The site window on the real widgets: it opens with its shortcut, a placement added and edited
// through the planner reaches the table, and what is saved opens again as it was. No dialog opens:
// the window's questions are answered here.
class SitePlanTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    installFontSubstitutions();
    // The recent sites are kept in a settings folder of the test's own.
    QStandardPaths::setTestModeEnabled(true);
  }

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

    // The planner says, above its inputs, that the placement is open, and closes it beside that.
    auto* openLine = planner->findChild<QLabel*>(QStringLiteral("LblOpenPlacement"));
    QVERIFY(openLine->isVisible());
    QCOMPARE(openLine->text(), QStringLiteral("Placement “Placement” of the site is open: each "
                                              "change here is made to it."));
    planner->findChild<QPushButton*>(QStringLiteral("CmdClosePlacement"))->click();
    QCOMPARE(planner->windowTitle(), QStringLiteral("Mounting planner"));
    QVERIFY(!openLine->isVisible());
    QTest::keyClicks(height, QStringLiteral("9"));
    QCOMPARE(table->model()->index(0, heightColumn).data().toString(), QStringLiteral("7.5 m"));

    // Closing with unsaved changes asks; cancelled, the window stays.
    site->close();
    QVERIFY(site->isVisible());

    site->findChild<QAction*>(QStringLiteral("CmdSave"))->trigger();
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
    site.findChild<QAction*>(QStringLiteral("CmdSiteDetails"))->trigger();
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
    site.findChild<QAction*>(QStringLiteral("CmdRecording"))->trigger();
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

  // Saved and opened sites are offered again by File > Open Recent, newest first; one whose file
  // is gone is told and taken off.
  void theRecentSitesAreKeptAndAMissingOneIsTakenOff() {
    const QString testName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("tarvisk"));
    QSettings(QStringLiteral("tarvisk"), QStringLiteral("tarvisk")).clear();
    SiteWindow& site = m_shown->window.siteLauncher()->open();
    QStringList told;
    site.tell = [&told](const QString& text) { told << text; };
    site.askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.tarvisk"));
    const QString second = folder.filePath(QStringLiteral("second.tarvisk"));
    QString asked = first;
    site.askSavePath = [&asked] { return asked; };
    site.findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    site.findChild<QAction*>(QStringLiteral("CmdSaveAs"))->trigger();
    asked = second;
    site.findChild<QAction*>(QStringLiteral("CmdSaveAs"))->trigger();
    QCOMPARE(site.recentSites(), (QStringList{second, first}));

    site.findChild<QAction*>(QStringLiteral("CmdNew"))->trigger();
    QCOMPARE(m_shown->window.siteLauncher()->plan().site().placements.size(), 0u);
    auto* recent = site.findChild<QMenu*>(QStringLiteral("MnuOpenRecent"));
    QCOMPARE(recent->actions().size(), 2);
    QCOMPARE(recent->actions()[1]->text(),
             QStringLiteral("&2 first.tarvisk (%1)").arg(folder.path()));
    recent->actions()[1]->trigger();
    // Read off the window's thread, as Open reads it.
    QTRY_COMPARE(toQString(m_shown->window.siteLauncher()->plan().path()), first);
    QCOMPARE(site.recentSites(), (QStringList{first, second}));

    QVERIFY(QFile::remove(second));
    site.findChild<QMenu*>(QStringLiteral("MnuOpenRecent"))->actions()[1]->trigger();
    QCOMPARE(told, QStringList{QStringLiteral("The site %1 is no longer there, so it is taken off "
                                              "the recent sites.")
                                   .arg(second)});
    QCOMPARE(site.recentSites(), QStringList{first});
    QCOMPARE(toQString(m_shown->window.siteLauncher()->plan().path()), first);
    QCoreApplication::setApplicationName(testName);
  }

  // A site file dropped on the main window opens in the site window; another file is left to the
  // widgets as before.
  void aSiteFileDroppedOnTheMainWindowOpensIt() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Dropped.TARVISK"));
    {
      SiteWindow& site = m_shown->window.siteLauncher()->open();
      site.askSavePath = [&path] { return path; };
      site.findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
      QVERIFY(site.saveAs());
      site.close();
    }
    QWidget& main = m_shown->window;
    QVERIFY(main.acceptDrops());
    const auto dragged = [&](const QString& file) {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(file)});
      const QPoint at(5, 5);
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(&main, &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(&main, &drop);
      return drop.isAccepted();
    };
    QVERIFY(!dragged(folder.filePath(QStringLiteral("notes.txt"))));
    QVERIFY(dragged(path));
    SiteLauncher& launcher = *m_shown->window.siteLauncher();
    QTRY_COMPARE(toQString(launcher.plan().path()), QFileInfo(path).absoluteFilePath());
    QVERIFY(launcher.window() && launcher.window()->isVisible());
    QCOMPARE(launcher.plan().site().placements.size(), 1u);
  }

  // F2 opens the name in place; a typed bitrate or hours cell is a named step of the undo; a
  // refused value is told and the cell opens again on what was typed; Del while typing is the
  // cell's, and in the table it removes the placement.
  void cellsAreTypedInPlaceAndDelKeepsToTheTable() {
    SiteWindow& site = activeSiteWindow();
    SitePlan& plan = m_shown->window.siteLauncher()->plan();
    QStringList told;
    site.tell = [&told](const QString& text) { told << text; };
    site.askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
    site.findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    auto* table = site.findChild<QTableView*>(QStringLiteral("TblPlacements"));
    table->setFocus();
    const auto typeInto = [&](SiteColumn column, const QString& text) {
      table->setCurrentIndex(table->model()->index(0, SiteTableModel::columnOf(column)));
      QTest::keyClick(table, Qt::Key_F2);
      auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      if (!editor) return false;
      editor->selectAll();
      QTest::keyClicks(editor, text);
      QTest::keyClick(editor, Qt::Key_Return);
      // The delegate commits a cell after the key, from the event loop.
      QCoreApplication::processEvents();
      return true;
    };
    // F2 on a cell that takes no typing opens the name.
    QVERIFY(typeInto(SiteColumn::Camera, QStringLiteral("Gate")));
    QCOMPARE(plan.site().placements[0].name, std::string("Gate"));
    auto* undo = site.findChild<QAction*>(QStringLiteral("CmdUndo"));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Rename Gate"));

    QVERIFY(typeInto(SiteColumn::Hours, QStringLiteral("12")));
    QCOMPARE(plan.site().placements[0].hoursADay, 12.0);
    QCOMPARE(undo->text(), QStringLiteral("&Undo Edit Gate: recording"));
    QVERIFY(typeInto(SiteColumn::Bitrate, QStringLiteral("6,5")));
    QCOMPARE(plan.site().placements[0].bitrate, 6.5);

    QVERIFY(typeInto(SiteColumn::Hours, QStringLiteral("30")));
    QTRY_COMPARE(told, QStringList{QStringLiteral("The recording goes from above 0 up to 24 h a "
                                                  "day.")});
    QCOMPARE(plan.site().placements[0].hoursADay, 12.0);
    auto* reopened = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(reopened);
    QCOMPARE(reopened->text(), QStringLiteral("30"));
    QTest::keyClick(reopened, Qt::Key_Delete);
    QCOMPARE(plan.site().placements.size(), 1u);
    QTest::keyClick(reopened, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(plan.site().placements.size(), 0u);
    QCOMPARE(undo->text(), QStringLiteral("&Undo Remove Gate"));
  }

  // The window's commands sit in its menus with their keys; the help and the camera library open
  // by theirs.
  void theMenusHoldTheCommandsWithTheirKeys() {
    SiteWindow& site = activeSiteWindow();
    QStringList menus;
    for (QAction* menu : site.menuBar()->actions()) menus << menu->text();
    QCOMPARE(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                 QStringLiteral("&Cameras"), QStringLiteral("&Help")}));
    const struct {
      const char* command;
      QKeySequence key;
    } keys[] = {{"CmdNew", QKeySequence::New},
                {"CmdOpen", QKeySequence::Open},
                {"CmdSave", QKeySequence::Save},
                {"CmdSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                {"CmdPrint", QKeySequence::Print},
                {"CmdClose", QKeySequence(Qt::CTRL | Qt::Key_W)},
                {"CmdUndo", QKeySequence::Undo},
                {"CmdRedo", QKeySequence::Redo},
                {"CmdRenamePlacement", QKeySequence(Qt::Key_F2)},
                {"CmdRemovePlacement", QKeySequence(QKeySequence::Delete)},
                {"CmdCameras", SiteWindow::camerasKey()}};
    for (const auto& k : keys) {
      auto* action = site.findChild<QAction*>(QString::fromLatin1(k.command));
      QVERIFY2(action, k.command);
      QCOMPARE(action->shortcut(), k.key);
    }
    QTest::keyClick(&site, Qt::Key_F1);
    QTRY_VERIFY(m_shown->window.findChild<QWidget*>(QStringLiteral("HelpWindow")));
    site.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &site);
    QTest::keyClick(&site, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(m_shown->window.findChild<QWidget*>(QStringLiteral("CamerasWindow")));
  }

 private:
  // The site window as the window keys go to. Its window counts as active in Qt's eyes while the
  // main window, its parent, is: keys and shortcuts need it active itself.
  SiteWindow& activeSiteWindow() {
    SiteWindow& site = m_shown->window.siteLauncher()->open();
    site.activateWindow();
    [&] { QTRY_COMPARE(QApplication::activeWindow(), &site); }();
    return site;
  }

  std::unique_ptr<PlannedWindow> m_shown;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::SitePlanTest)
#include "SitePlanTest.moc"
