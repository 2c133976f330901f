#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <string>

#include "Catalogue.h"
#include "report/ExportJob.h"
#include "report/SiteReportMenu.h"

namespace tarvisk {

namespace {

// Records when a key reaches the box.
class KeyClock : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && !answered) {
      answered = true;
      answeredWhileExporting = exporting && exporting();
    }
    return QObject::eventFilter(watched, event);
  }
  bool answered = false;
  bool answeredWhileExporting = false;
  std::function<bool()> exporting;
};

}  // namespace

// A large site's report made off the window's thread: the window answers a key meanwhile, the
// progress dialog follows the work, and Cancel half-way leaves no file.
class LongExportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    LoadCameraTable();
    LoadLensTable();
    // Enough placements that the report takes a good while in any build; the one cancelled
    // would take far longer.
    m_site = siteOf(250);
    m_cancelledSite = siteOf(5000);
    QVERIFY(m_dir.isValid());
  }

  void init() {
    m_exported = &m_site;
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    m_box = new QLineEdit(m_window.get());
    layout->addWidget(m_box);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box->setFocus();
    m_told.clear();
    m_menu = siteReportMenu(
        m_window.get(), [this]() -> const Site& { return *m_exported; },
        [this](const SaveQuestion&) { return m_path; },
        [this](const QString& text) { m_told << text; });
  }

  void cleanup() { m_window.reset(); }

  void theWindowAnswersAKeyDuringALongExport() {
    m_path = m_dir.filePath(QStringLiteral("answered.pdf"));
    KeyClock clock;
    clock.exporting = [this] { return !m_menu->findChildren<ExportJob*>().isEmpty(); };
    m_box->installEventFilter(&clock);
    // The export is asked for from the event loop, as a click on the menu asks; the key comes
    // right behind it.
    QTimer::singleShot(0, m_menu->actions()[0], &QAction::trigger);
    QElapsedTimer sinceTheKey;
    QCoreApplication::postEvent(m_box,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    sinceTheKey.start();
    while (!clock.answered && sinceTheKey.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const qint64 answeredAfter = sinceTheKey.elapsed();
    QVERIFY(clock.answered);
    QVERIFY2(clock.answeredWhileExporting, "the export was over before the key was answered");
    QVERIFY2(answeredAfter < 100, qPrintable(QStringLiteral("%1 ms").arg(answeredAfter)));
    QCOMPARE(m_box->text(), QStringLiteral("a"));
    m_box->removeEventFilter(&clock);

    // Meanwhile the dialog follows the work; at its end the report is written whole.
    QTRY_VERIFY_WITH_TIMEOUT(m_menu->findChildren<ExportJob*>().isEmpty(), 120000);
    QVERIFY(m_told.isEmpty());
    QFile written(m_path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray pdf = written.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    QVERIFY(!m_window->findChild<QProgressDialog*>());
  }

  void aCancelledExportLeavesNoFile() {
    m_path = m_dir.filePath(QStringLiteral("cancelled.pdf"));
    m_exported = &m_cancelledSite;
    m_menu->actions()[0]->trigger();
    const QPointer<QProgressDialog> dialog =
        m_window->findChild<QProgressDialog*>(QStringLiteral("DlgExportProgress"));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    // Half-way or so: some placements done, not all.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->value() > 0, 60000);
    QVERIFY(dialog->value() < dialog->maximum());
    QCOMPARE(dialog->maximum(), 2 * static_cast<int>(m_cancelledSite.placements.size()));
    auto* cancel = dialog->findChild<QPushButton*>();
    QVERIFY(cancel);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    cancel->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_menu->findChildren<ExportJob*>().isEmpty(), 60000);
    QVERIFY(!QFile::exists(m_path));
    QVERIFY(m_told.isEmpty());
    QVERIFY(!m_window->findChild<QProgressDialog*>());
  }

  // Closing the window ends the work with it, and writes nothing.
  void anExportEndsWithItsWindow() {
    m_path = m_dir.filePath(QStringLiteral("closed.pdf"));
    m_menu->actions()[0]->trigger();
    QVERIFY(!m_menu->findChildren<ExportJob*>().isEmpty());
    m_window.reset();
    QVERIFY(!QFile::exists(m_path));
  }

 private:
  static Site siteOf(int placements) {
    Site site;
    site.name = "Large site";
    for (int i = 0; i < placements; ++i) {
      Placement placement;
      placement.name = "Camera " + std::to_string(i + 1);
      placement.plan.targetDistance = 3 + i % 40;
      site.placements.push_back(placement);
    }
    return site;
  }

  Site m_site;
  Site m_cancelledSite;
  const Site* m_exported = &m_site;
  QTemporaryDir m_dir;
  QString m_path;
  QStringList m_told;
  std::unique_ptr<QWidget> m_window;
  QLineEdit* m_box = nullptr;
  QMenu* m_menu = nullptr;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::LongExportTest)
#include "LongExportTest.moc"
