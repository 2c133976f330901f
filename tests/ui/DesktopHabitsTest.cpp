#include <memory>
#include <vector>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "RecordedWindow.h"
#include "common/Announcer.h"
#include "common/FileDialogs.h"
#include "common/Fonts.h"
#include "help/HelpAndAbout.h"
#include "main/AccessibleInterfaces.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "report/ReportPrinting.h"
#include "report/SiteReportMenu.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk {

namespace {

struct TextChange {
  QObject* object;
  QAccessible::Event type;
  int position;
  QString text;
};

// Where the update handler below puts the text changes a box tells.
std::vector<TextChange>* g_changes = nullptr;

void recordTextChange(QAccessibleEvent* event) {
  if (!g_changes) return;
  switch (event->type()) {
    case QAccessible::TextInserted: {
      const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
      g_changes->push_back(
          {event->object(), event->type(), inserted->changePosition(), inserted->textInserted()});
      break;
    }
    case QAccessible::TextRemoved: {
      const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
      g_changes->push_back(
          {event->object(), event->type(), removed->changePosition(), removed->textRemoved()});
      break;
    }
    case QAccessible::TextUpdated:
      g_changes->push_back({event->object(), event->type(), 0,
                            static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted()});
      break;
    case QAccessible::ObjectShow:
      if (event->object()->objectName() == QStringLiteral("Announcement")) {
        g_changes->push_back({event->object(), event->type(), 0,
                              static_cast<QWidget*>(event->object())->accessibleName()});
      }
      break;
    default: break;
  }
}

// The letter after a lone '&', lower case; none without one ("&&" is an ampersand).
QChar mnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// Each text whose mnemonic another text of the same reach already took.
QStringList clashesAmong(const QStringList& texts) {
  QStringList clashes;
  QHash<QChar, QString> taken;
  for (const QString& text : texts) {
    const QChar key = mnemonicOf(text);
    if (key.isNull()) continue;
    if (taken.contains(key)) clashes << taken[key] + QStringLiteral(" / ") + text;
    taken.insert(key, text);
  }
  return clashes;
}

void collectMenuClashes(const QMenu& menu, QStringList& clashes) {
  QStringList entries;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    entries << action->text();
    if (action->menu()) collectMenuClashes(*action->menu(), clashes);
  }
  for (const QString& clash : clashesAmong(entries)) clashes << menu.title() + ": " + clash;
}

// The mnemonics a window offers clash nowhere: Alt reaches its buttons, its captions' buddies and
// its menu bar's entries together, and each menu's entries among themselves. Whatever menus a
// window gains are covered as they come: those of its menu bar and its buttons.
QStringList mnemonicClashes(const QWidget& window) {
  QStringList reachable;
  QStringList clashes;
  const auto own = [&window](const QWidget* widget) {
    return widget->window() == &window && widget->isVisibleTo(&window);
  };
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!own(button)) continue;
    reachable << button->text();
    if (const auto* push = qobject_cast<const QPushButton*>(button); push && push->menu())
      collectMenuClashes(*push->menu(), clashes);
  }
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (own(label) && label->buddy()) reachable << label->text();
  }
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    if (!own(bar)) continue;
    for (QAction* action : bar->actions()) {
      reachable << action->text();
      if (action->menu()) collectMenuClashes(*action->menu(), clashes);
    }
  }
  return clashesAmong(reachable) + clashes;
}

}  // namespace

// The windows after the main one as a keyboard, a screen reader and a desktop meet them: their
// roles and names, where Tab goes, what a key tells, the dialogs' suggestions and the windows'
// kept places. The main window is only looked at here; its own suites hold it as it is.
class DesktopHabitsTest : public QObject {
  Q_OBJECT

 public:
  // Switched on as a screen reader's bridge does when one listens.
  DesktopHabitsTest() {
    installFontSubstitutions();
    installAccessibleInterfaces();
    QAccessible::installUpdateHandler(recordTextChange);
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
      platform->setActive(true);
    }
  }

 private slots:
  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    m_shown->window.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
  }

  void cleanup() {
    g_changes = nullptr;
    m_shown.reset();
  }

  void everyWindowIsAWindowWithUniqueMnemonics() {
    for (QWidget* window : openEveryWindow()) {
      const QString name = window->objectName();
      QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window);
      QVERIFY2(read && read->role() == QAccessible::Window, qPrintable(name));
      QVERIFY2(read->text(QAccessible::Name) == window->windowTitle(), qPrintable(name));
      const QStringList clashes = mnemonicClashes(*window);
      QVERIFY2(clashes.isEmpty(),
               qPrintable(name + QStringLiteral(": ") + clashes.join(QStringLiteral("; "))));
    }
  }

  void theSiteTableIsNamedAndTabLeavesIt() {
    SiteWindow& site = m_shown->window.siteLauncher()->open();
    QVERIFY(QTest::qWaitForWindowActive(&site));
    site.findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    auto* table = site.findChild<QTableView*>(QStringLiteral("TblPlacements"));
    QCOMPARE(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name),
             QStringLiteral("Placements"));
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
      table->setFocus(Qt::OtherFocusReason);
      QCOMPARE(site.focusWidget(), table);
      QTest::keyClick(table, key);
      QVERIFY(site.focusWidget() != table);
    }
  }

  // The speed box's caption stands beside the box and its unit, and names the box.
  void theSpeedBoxAndItsUnitAreNamed() {
    PlannerWindow& planner = openPlanner();
    QAccessibleInterface* speed =
        QAccessible::queryAccessibleInterface(planner.findChild<QLineEdit*>("TxtSpeed"));
    QCOMPARE(speed->text(QAccessible::Name), QStringLiteral("Speed"));
    QStringList labelledBy;
    for (const auto& [label, relation] : speed->relations(QAccessible::Label))
      labelledBy << label->text(QAccessible::Name);
    QVERIFY2(labelledBy.contains(QStringLiteral("Speed")), qPrintable(labelledBy.join(", ")));
    // A list's name on Linux is its value; it is labelled by its relation.
    QAccessibleInterface* unit =
        QAccessible::queryAccessibleInterface(planner.findChild<QWidget*>("CboSpeedUnit"));
    QStringList unitLabelledBy;
    for (const auto& [label, relation] : unit->relations(QAccessible::Label))
      unitLabelledBy << label->text(QAccessible::Name);
    QVERIFY2(unitLabelledBy.contains(QStringLiteral("Speed unit")),
             qPrintable(unitLabelledBy.join(", ")));
  }

  // The planner opens on its first box; Tab stops at the selected option of a group only.
  void thePlannerOpensOnItsFirstBoxAndTabMeetsSelectedOptions() {
    PlannerWindow& planner = openPlanner();
    QCOMPARE(planner.focusWidget(), planner.findChild<QLineEdit*>("TxtSensorWidth"));
    for (QRadioButton* option : planner.findChildren<QRadioButton*>()) {
      const bool tabStop = (option->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
      QVERIFY2(tabStop == option->isChecked(), qPrintable(option->objectName()));
    }
  }

  void aKeyIsToldAsTheCharacterItChanged_data() {
    QTest::addColumn<bool>("inPlanner");
    QTest::addColumn<QString>("box");
    QTest::newRow("planner's camera height") << true << "TxtCameraHeight";
    QTest::newRow("planner's speed") << true << "TxtSpeed";
    QTest::newRow("main window's distance") << false << "Txt_ang_L";
  }

  void aKeyIsToldAsTheCharacterItChanged() {
    QFETCH(bool, inPlanner);
    QFETCH(QString, box);
    QWidget* window = inPlanner ? static_cast<QWidget*>(&openPlanner()) : &m_shown->window;
    auto* edit = window->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(edit, QStringLiteral("2"));
    edit->end(false);
    const int end = static_cast<int>(edit->text().size());

    std::vector<TextChange> changes;
    g_changes = &changes;
    QTest::keyClick(edit, Qt::Key_0);
    QCOMPARE(edit->text().size(), end + 1);
    QTest::keyClick(edit, Qt::Key_Backspace);
    g_changes = nullptr;

    std::vector<TextChange> told;
    for (const TextChange& change : changes) {
      if (change.object == edit) told.push_back(change);
    }
    QCOMPARE(told.size(), 2u);
    QCOMPARE(told[0].type, QAccessible::TextInserted);
    QCOMPARE(told[0].position, end);
    QCOMPARE(told[0].text, QStringLiteral("0"));
    QCOMPARE(told[1].type, QAccessible::TextRemoved);
    QCOMPARE(told[1].position, end);
    QCOMPARE(told[1].text, QStringLiteral("0"));
  }

  // Once typing pauses the figure the task turns on is told, once; the key reads every figure.
  void aPauseInTypingTellsTheFigureOnceAndTheKeyReadsThemAll() {
    PlannerWindow& planner = openPlanner();
    auto* height = planner.findChild<QLineEdit*>("TxtCameraHeight");
    height->setFocus(Qt::OtherFocusReason);
    std::vector<TextChange> changes;
    g_changes = &changes;
    const auto told = [&changes] {
      QStringList texts;
      for (const TextChange& change : changes) {
        if (change.type == QAccessible::ObjectShow) texts << change.text;
      }
      return texts;
    };
    QTest::keyClick(height, Qt::Key_End);
    QTest::keyClick(height, Qt::Key_5);
    QTest::qWait(200);
    QTest::keyClick(height, Qt::Key_Backspace);
    QTest::keyClick(height, Qt::Key_5);
    QVERIFY(told().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(told().size(), 1, 2000);
    QVERIFY2(told()[0].startsWith(QStringLiteral("Density on the target: ")),
             qPrintable(told()[0]));
    // The same figure again is not told again.
    QTest::keyClick(height, Qt::Key_Backspace);
    QTest::keyClick(height, Qt::Key_5);
    QTest::qWait(Announcer::PauseMilliseconds + 300);
    QCOMPARE(told().size(), 1);

    QTest::keyClick(height, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(told().size(), 2);
    QVERIFY2(told()[1].contains(QStringLiteral("Tilt: ")), qPrintable(told()[1]));
    g_changes = nullptr;
  }

  // Without a printer "Print…" says so and goes on to the PDF export.
  void printingWithoutAPrinterOffersThePdf() {
    // The print module is found where the program looks for it, and asked about printers.
    QCOMPARE(printModuleProblem(), QString());
    if (printerFound()) QSKIP("this machine has a printer");
    Site site;
    site.name = "Harbour depot";
    QStringList told;
    QList<SaveQuestion> asked;
    std::unique_ptr<QMenu> menu(siteReportMenu(
        nullptr, [&site]() -> const Site& { return site; },
        [&asked](const SaveQuestion& question) {
          asked << question;
          return QString();
        },
        [&told](const QString& text) { told << text; }));
    QAction* print = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == QStringLiteral("&Print…")) print = action;
    }
    QVERIFY(print);
    print->trigger();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].startsWith(QStringLiteral("No printer was found.")), qPrintable(told[0]));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].suffix, QStringLiteral(".pdf"));
  }

  // The dialog opens in the site file's folder on the site's name, and a name typed without the
  // suffix gains it.
  void aSaveDialogSuggestsTheSitesNameAndAddsTheSuffix() {
    QTemporaryDir folder;
    Site site;
    site.name = "Harbour office";
    const std::string sitePath = folder.filePath(QStringLiteral("old.tarvisk")).toStdString();
    const QString suggested = suggestedSitePath(site, sitePath, ".pdf");
    QCOMPARE(suggested, folder.filePath(QStringLiteral("Harbour office.pdf")));

    QString openedIn;
    QString offered;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      answer.stop();
      openedIn = dialog->directory().absolutePath();
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      offered = name->text();
      name->setText(QStringLiteral("site-report"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    answer.start();
    const QString chosen =
        askSavePath(nullptr, {QStringLiteral("Export report (PDF)"), QStringLiteral("PDF (*.pdf)"),
                              QStringLiteral(".pdf"), suggested});
    QCOMPARE(openedIn, QDir(folder.path()).absolutePath());
    QCOMPARE(offered, QStringLiteral("Harbour office.pdf"));
    QCOMPARE(chosen, QDir(folder.path()).absoluteFilePath(QStringLiteral("site-report.pdf")));
  }

  // A window opens inside the screen's room and, once the program keeps settings, where and as
  // large as it was closed.
  void aWindowOpensOnTheScreenAndAsItWasClosed() {
    const QSize room = m_shown->window.screen()->availableGeometry().size();
    {
      SiteWindow& site = m_shown->window.siteLauncher()->open();
      QVERIFY(site.width() < room.width() && site.height() < room.height());
      site.close();
    }
    QTemporaryDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    const QString testName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("tarvisk"));
    const QSize closedAt(700, 350);
    {
      SiteWindow& site = m_shown->window.siteLauncher()->open();
      site.resize(closedAt);
      site.close();
    }
    SiteWindow& site = m_shown->window.siteLauncher()->open();
    const QSize opened = site.size();
    site.close();
    QCoreApplication::setApplicationName(testName);
    QCOMPARE(opened, closedAt);
  }

 private:
  PlannerWindow& openPlanner() {
    m_shown->window.plannerLauncher()->open();
    PlannerWindow* planner = m_shown->window.plannerLauncher()->planner();
    [&] { QVERIFY(planner && QTest::qWaitForWindowActive(planner)); }();
    return *planner;
  }

  // The main window, the planner, the site plan, "Read results" and the help, all shown.
  QList<QWidget*> openEveryWindow() {
    QList<QWidget*> windows{&m_shown->window};
    windows << &openPlanner();
    windows << &m_shown->window.siteLauncher()->open();
    m_shown->window.activateWindow();
    QTest::keyClick(&m_shown->window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    windows << m_shown->window.findChild<QWidget*>(QStringLiteral("FrmReadResults"));
    QTest::keyClick(&m_shown->window, Qt::Key_F1);
    windows << m_shown->window.findChild<QWidget*>(QStringLiteral("HelpWindow"));
    for (QWidget* window : windows) [&] { QVERIFY(window && window->isVisible()); }();
    return windows;
  }

  std::unique_ptr<PlannedWindow> m_shown;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::DesktopHabitsTest)
#include "DesktopHabitsTest.moc"
