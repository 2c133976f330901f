/*
 * Tests how the site window opens and exports files while its open site is at stake. A file of
 * 6000 placements is written once, and each test starts with a small saved site of one placement,
 * so an open that took effect is easy to tell from one that didn't. The window's questions for
 * paths and unsaved changes are answered by callbacks that read the members, which a test may
 * change before it triggers an action. Running work is followed through the job objects that are
 * children of the window, and a test waits for them to go before it looks at the plan.
 */
#include <unistd.h>

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

#include "RecordedWindow.h"
#include "report/ExportJob.h"
#include "site/SiteFile.h"
#include "site/SiteLauncher.h"
#include "site/SiteOpenJob.h"
#include "site/SiteWindow.h"

namespace tarvisk {

// The site window's files. A large one opened through Open, off the window's thread: the window
// answers meanwhile, the site is replaced only at the end, and a cancelled, failed or closed
// open, or one whose window was changed meanwhile and is not settled, leaves the open site as it
// was. An export never goes over the site's own file, by whatever name it is chosen.
class SiteWindowFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    LoadCameraTable();
    LoadLensTable();
    Site site;
    site.name = "Large site";
    // Enough placements that reading and figuring them takes a good while in any build.
    for (int i = 0; i < 6000; ++i) {
      // The distances repeat every 40 placements and run from 3 to 42: number 39 gets 3 + 39 = 42
      // and number 40 gets 3 again.
      Placement placement;
      placement.name = "Camera " + std::to_string(i + 1);
      placement.plan.targetDistance = 3 + i % 40;
      site.placements.push_back(placement);
    }
    m_large = m_dir.filePath(QStringLiteral("large.tarvisk"));
    QFile file(m_large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const std::string bytes = writeSite(site);
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  // The answer to the unsaved question is Cancel, so a change made during an open is never
  // settled, and m_asked counts how often the question came. Both records are cleared here, as
  // they outlive the window.
  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    m_site = &m_shown->window.siteLauncher()->open();
    QVERIFY(QTest::qWaitForWindowActive(m_site));
    m_told.clear();
    m_asked = 0;
    m_site->tell = [this](const QString& text) { m_told << text; };
    m_site->askUnsaved = [this] {
      ++m_asked;
      return SiteWindow::Unsaved::Cancel;
    };
    m_path = m_large;
    // The member is read when the question is asked, so a test can set m_path to another file
    // after init.
    m_site->askOpenPath = [this] { return m_path; };
    // The site open before: one placement of its own.
    button("CmdAdd")->click();
    m_site->askSavePath = [this] { return m_dir.filePath(QStringLiteral("before.tarvisk")); };
    // Saved so that the plan counts as unmodified; an open started from here then has no reason to
    // ask about changes.
    QVERIFY(m_site->saveAs());
  }

  void cleanup() { m_shown.reset(); }

  void theWindowAnswersWhileALargeFileOpens() {
    // A line edit of the test's own inside the window, used only to see when a key gets through.
    auto* name = new QLineEdit(m_site);
    name->show();
    name->setFocus();
    action("CmdOpen")->trigger();
    QVERIFY(job());
    // A key posted behind the click is answered while the file is still being read.
    QElapsedTimer sinceTheKey;
    // Posted, not sent, so that the key waits in the event queue like one from a person. Qt takes
    // ownership of the event and deletes it.
    QCoreApplication::postEvent(
        name, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    sinceTheKey.start();
    while (name->text().isEmpty() && sinceTheKey.elapsed() < 60000) {
      // Events are handled in slices of at most 5 ms, so the loop can stop soon after the key
      // arrives and the time measured stays close to the real wait.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const qint64 answeredAfter = sinceTheKey.elapsed();
    QCOMPARE(name->text(), QStringLiteral("a"));
    // The short time means something only if the reading is still going on, so the job must not
    // have ended yet.
    QVERIFY2(job(), "the file was open before the key was answered");
    QVERIFY2(answeredAfter < 100, qPrintable(QStringLiteral("%1 ms").arg(answeredAfter)));
    QCOMPARE(plan().site().placements.size(), 1u);

    QTRY_VERIFY_WITH_TIMEOUT(!job(), 120000);
    QCOMPARE(plan().site().placements.size(), 6000u);
    QCOMPARE(plan().site().name, std::string("Large site"));
    QCOMPARE(plan().path(), QFileInfo(m_large).absoluteFilePath().toStdString());
    QVERIFY(!plan().modified());
    QVERIFY(m_told.isEmpty());
    QCOMPARE(m_asked, 0);
    QVERIFY(!m_site->findChild<QProgressDialog*>());
  }

  // Cancel, even as the work ends, drops what was read.
  void aCancelledOpenLeavesTheSite() {
    action("CmdOpen")->trigger();
    // The pointer turns null by itself if the dialog is deleted, so it can't be left dangling.
    const QPointer<QProgressDialog> dialog =
        m_site->findChild<QProgressDialog*>(QStringLiteral("DlgOpenProgress"));
    QVERIFY(dialog);
    auto* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(!job(), 60000);
    expectTheSiteBefore();
    QVERIFY(m_told.isEmpty());
  }

  void aFileThatCannotBeReadIsToldAndLeavesTheSite() {
    m_path = m_dir.filePath(QStringLiteral("bad.tarvisk"));
    QFile bad(m_path);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("{\"format\": ");
    bad.close();
    action("CmdOpen")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!job(), 60000);
    // The text is 11 characters long, the blank at its end included, so the parser runs out at
    // column 12.
    QCOMPARE(m_told,
             QStringList{QStringLiteral("The file is not JSON: it breaks at line 1, column 12.")});
    expectTheSiteBefore();

    m_told.clear();
    m_path = m_dir.filePath(QStringLiteral("missing.tarvisk"));
    action("CmdOpen")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!job(), 60000);
    QCOMPARE(m_told.size(), 1);
    // Only the beginning is compared, since what follows the colon is the reason for the failure.
    QVERIFY2(m_told.front().startsWith(QStringLiteral("The file %1 cannot be read: ").arg(m_path)),
             qPrintable(m_told.front()));
    expectTheSiteBefore();
  }

  // A change made while the file was read is settled first: cancelled, the file is not opened.
  void aChangeMadeMeanwhileIsNotLost() {
    action("CmdOpen")->trigger();
    QVERIFY(job());
    button("CmdAdd")->click();
    QTRY_VERIFY_WITH_TIMEOUT(!job(), 120000);
    QCOMPARE(m_asked, 1);
    // The saved placement and the one added during the reading make 2; the file's 6000 were not
    // taken.
    QCOMPARE(plan().site().placements.size(), 2u);
    QVERIFY(plan().modified());
    QVERIFY(m_told.isEmpty());
  }

  void anExportIsNotWrittenOverTheSitesOwnFile() {
    const QString own = m_dir.filePath(QStringLiteral("before.tarvisk"));
    QFile file(own);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    const QString link = m_dir.filePath(QStringLiteral("link.pdf"));
    const QString hardLink = m_dir.filePath(QStringLiteral("hard.csv"));
    QVERIFY(QFile::link(own, link));
    // A hard link is a full name of the same file with no target to follow, so comparing resolved
    // paths can't find it; the file's identity has to be compared.
    QVERIFY(::link(QFile::encodeName(own).constData(), QFile::encodeName(hardLink).constData()) ==
            0);
    const QString spellings[] = {own, m_dir.path() + QStringLiteral("/./before.tarvisk"), link,
                                 hardLink};
    for (QAction* entry : {action("CmdExportReport"), action("CmdExportTableDecimalComma")}) {
      QVERIFY(entry);
      for (const QString& spelling : spellings) {
        m_told.clear();
        m_site->askExportPath = [&spelling](const SaveQuestion&) { return spelling; };
        entry->trigger();
        // The refusal must come before any job is started, so there is nothing to wait for here.
        QVERIFY(m_site->findChildren<ExportJob*>().isEmpty());
        QCOMPARE(m_told,
                 QStringList{QStringLiteral(
                                 "%1 is the site's own file, so the export is not written over it.")
                                 .arg(spelling)});
        // Read again after each try, since a message alone wouldn't prove that the bytes were left
        // as they were.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
        file.close();
      }
    }
  }

  void anOpenEndsWithItsWindow() {
    action("CmdOpen")->trigger();
    QVERIFY(job());
    // Watched through a QPointer and not through job(), which would search a window that has been
    // closed.
    const QPointer<SiteOpenJob> running = job();
    m_site->close();
    QTRY_VERIFY_WITH_TIMEOUT(!running, 60000);
    // Closing leaves an empty plan, and 0 shows that the large file didn't reach it afterwards.
    // The plan belongs to the launcher's side and can still be read.
    QCOMPARE(plan().site().placements.size(), 0u);
    QVERIFY(m_told.isEmpty());
  }

 private:
  QPushButton* button(const char* name) const {
    return m_site->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  QAction* action(const char* name) const {
    return m_site->findChild<QAction*>(QString::fromLatin1(name));
  }
  // Null when no open is running, which is what the tests wait for.
  SiteOpenJob* job() const { return m_site->findChild<SiteOpenJob*>(); }
  const SitePlan& plan() const { return m_shown->window.siteLauncher()->plan(); }

  // The state that init left: one placement, the path of before.tarvisk and no changes. The
  // progress dialog has to be gone as well.
  void expectTheSiteBefore() const {
    QCOMPARE(plan().site().placements.size(), 1u);
    QCOMPARE(plan().path(), QFileInfo(m_dir.filePath(QStringLiteral("before.tarvisk")))
                                .absoluteFilePath()
                                .toStdString());
    QVERIFY(!plan().modified());
    QVERIFY(!m_site->findChild<QProgressDialog*>());
  }

  QTemporaryDir m_dir;
  QString m_large;
  QString m_path;
  QStringList m_told;
  int m_asked = 0;
  std::unique_ptr<PlannedWindow> m_shown;
  SiteWindow* m_site = nullptr;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::SiteWindowFilesTest)
#include "SiteWindowFilesTest.moc"
