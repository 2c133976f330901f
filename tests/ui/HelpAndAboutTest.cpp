#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include "ShownWindowTest.h"
#include "common/QtText.h"
#include "help/HelpAndAbout.h"
#include "help/HelpDocument.h"
#include "main/ResultsCopy.h"

namespace tarvisk {

// Closes any modal dialog as soon as the event loop runs, and remembers that one was open.
class ModalWatchdog : public QObject {
 public:
  ModalWatchdog() {
    connect(&m_timer, &QTimer::timeout, this, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        m_seen = true;
        modal->close();
      }
    });
    m_timer.start(20);
  }
  bool seen() const { return m_seen; }

 private:
  QTimer m_timer;
  bool m_seen = false;
};

// The help window behind F1 and the About window behind the menus' last entry, on the real
// widgets. Both must open without modality: a watchdog closes any modal dialog at once and
// fails the test, so none can wait on one.
class HelpAndAboutTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void f1OpensOneResizableHelpBesideAUsableWindow() {
    QLineEdit* box = edit("Txt_ang_f");
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F1);
    QPointer<QWidget> help = helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->isWindow());
    QVERIFY(!help->isModal());
    QVERIFY(help->maximumWidth() > help->minimumWidth());

    // The text is the help, with the keys the window really uses.
    auto* text = help->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    QVERIFY(text);
    const QString shown = text->toPlainText();
    for (const QKeySequence& key : {HelpAndAbout::helpKey(), ResultsCopy::shortcut()}) {
      QVERIFY2(shown.contains(key.toString(QKeySequence::PortableText)),
               qPrintable(key.toString()));
    }
    QVERIFY(shown.contains(QStringLiteral("IEC 62676-4:2025")));
    QVERIFY(shown.contains(QStringLiteral("Scrutinise")));
    QVERIFY(shown.contains(QStringLiteral("MaxValue is 1500.")));

    // Laid out: the text beside the section list follows the window's size.
    help->resize(620, 300);
    QApplication::processEvents();
    QCOMPARE(text->height(), help->height());
    QCOMPARE(text->geometry().right(), help->rect().right());
    // The text, tables included, wraps to the narrower width.
    QTRY_COMPARE(text->horizontalScrollBar()->maximum(), 0);

    // The calculator still takes keys while the help is open.
    QTest::keyClicks(box, "8");
    QCOMPARE(m_shown->form.Txt_ang_f.text(), u"8");

    // Asked again, the same help comes back to the front.
    help->hide();
    activateCalculator();
    QTest::keyClick(box, Qt::Key_F1);
    QCOMPARE(helpWindows(), 1);
    QCOMPARE(helpWindow(), help.data());
    QVERIFY(help->isVisible());

    QTRY_COMPARE(QApplication::activeWindow(), help.data());
    QTest::keyClick(text, Qt::Key_Escape);
    QTRY_VERIFY(!help);
    activateCalculator();
    QTest::keyClick(box, Qt::Key_F1);
    QVERIFY(helpWindow());
    QVERIFY(!m_modals.seen());
  }

  // For keyboard and screen-reader users: the text is named and has a caret the arrow keys move,
  // and the named section list beside it puts the caret on each heading.
  void theHelpIsReadByCaretAndBySection() {
    QLineEdit* box = edit("Txt_ang_f");
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_F1);
    QWidget* help = helpWindow();
    QVERIFY(help);
    auto* text = help->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(text);
    QCOMPARE(read->text(QAccessible::Name), help->windowTitle());
    QAccessibleTextInterface* caret = read->textInterface();
    QVERIFY(caret);
    QTRY_COMPARE(QApplication::focusWidget(), text);
    const int start = caret->cursorPosition();
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(caret->cursorPosition() > start);

    auto* sections = help->findChild<QListWidget*>(QStringLiteral("LstHelpSections"));
    QVERIFY(sections);
    QCOMPARE(QAccessible::queryAccessibleInterface(sections)->text(QAccessible::Name),
             QStringLiteral("Sections"));
    const HelpDocument document = helpDocument();
    QCOMPARE(sections->count(), static_cast<int>(document.sections.size()));
    for (int i = 0; i < sections->count(); ++i) {
      sections->setCurrentRow(i);
      const QString title = toQString(document.sections[static_cast<std::size_t>(i)].title);
      QCOMPARE(sections->item(i)->text(), title);
      QCOMPARE(text->textCursor().block().text(), title);
      QCOMPARE(caret->cursorPosition(), text->textCursor().position());
    }
    help->close();
  }

  void aboutEndsEveryCalculatorMenu_data() {
    QTest::addColumn<QString>("clicked");
    QTest::newRow("angle frame, on a cell") << QStringLiteral("Lbl_angle_3(1)");
    QTest::newRow("illumination frame, on its result") << QStringLiteral("lblillumination_M1");
    QTest::newRow("distance box's edit menu") << QStringLiteral("Txt_L_f");
    QTest::newRow("focal-length box's edit menu") << QStringLiteral("TxtWandL_W");
  }

  void aboutEndsEveryCalculatorMenu() {
    QFETCH(QString, clicked);
    QMenu* menu = openMenuOn(clicked);
    QVERIFY(menu);
    const QList<QAction*> actions = menu->actions();
    QVERIFY(actions.size() >= 4);
    QCOMPARE(actions.back()->text(), QStringLiteral("About Tarvisk"));
    // The help beside it, listed with its key.
    QCOMPARE(actions.at(actions.size() - 2)->text(), QStringLiteral("Help"));
    QCOMPARE(actions.at(actions.size() - 2)->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(actions.at(actions.size() - 2)->isShortcutVisibleInContextMenu());
    QVERIFY(actions.at(actions.size() - 3)->isSeparator());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(actions.back()).center());

    QDialog* about = aboutDialog();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QVERIFY(!m_modals.seen());
  }

  void aboutTellsVersionLicenceAndQtAndOpensOnce() {
    QMenu* menu = openMenuOn(QStringLiteral("Lbl_angle_3(1)"));
    QVERIFY(menu);
    menu->actions().back()->trigger();
    menu->close();
    QDialog* about = aboutDialog();
    QVERIFY(about);

    const QString heading = about->findChild<QLabel*>(QStringLiteral("AboutHeading"))->text();
    QCOMPARE(heading, QStringLiteral("Tarvisk " TARVISK_PROJECT_VERSION));
    const QString text = about->findChild<QLabel*>(QStringLiteral("AboutText"))->text();
    QVERIFY(text.contains(QStringLiteral("surveillance-camera installations")));
    QVERIFY(text.contains(QStringLiteral("Licence: proprietary")));
    QVERIFY(text.contains(QStringLiteral("Runs on Qt ") + QString::fromLatin1(qVersion())));

    // Asked again from a box's menu: the same window comes to the front.
    QMenu* boxMenu = openMenuOn(QStringLiteral("Txt_F1"));
    QVERIFY(boxMenu);
    boxMenu->actions().back()->trigger();
    boxMenu->close();
    QCOMPARE(aboutDialog(), about);
    QCOMPARE(m_shown->window.findChildren<QDialog*>(QStringLiteral("AboutTarvisk")).size(), 1);

    QPointer<QDialog> closing = about;
    auto* buttons = about->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
    QTRY_VERIFY(!closing);
    QVERIFY(!m_modals.seen());
  }

 private:
  // As the desktop does when another window of the program goes away.
  void activateCalculator() {
    m_shown->window.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &m_shown->window);
  }
  QWidget* helpWindow() const {
    return m_shown->window.findChild<QWidget*>(QStringLiteral("HelpWindow"));
  }
  qsizetype helpWindows() const {
    return m_shown->window.findChildren<QWidget*>(QStringLiteral("HelpWindow")).size();
  }
  QDialog* aboutDialog() const {
    return m_shown->window.findChild<QDialog*>(QStringLiteral("AboutTarvisk"));
  }

  // Right-clicks the widget as a person would; the menu that pops up.
  QMenu* openMenuOn(const QString& name) const {
    auto* target = m_shown->window.findChild<QWidget*>(name);
    if (!target) return nullptr;
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, target->rect().center(),
                                 target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &rightClick);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  ModalWatchdog m_modals;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::HelpAndAboutTest)
#include "HelpAndAboutTest.moc"
