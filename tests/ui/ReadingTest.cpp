/*
 * Opens the reading window by its key and by the menus' entry, and checks its text against
 * resultsReading for the same form. The key test follows one full round: focus in a box, the
 * window and its caret, then Escape and the focus back. The menu test is run once per clicked
 * widget. Both find the text by its object name through readingText.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "ShownWindowTest.h"
#include "common/QtText.h"
#include "main/ResultsReader.h"
#include "main/ResultsReading.h"

namespace tarvisk {

// "Read results" on the real widgets: the key from a box, which must not reach the box, and the
// menus' entry open a focused, read-only text of the focused calculator's results, which Escape
// closes, giving the focus back to the box.
class ReadingTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void theKeyReadsTheFocusedCalculatorAndEscapeReturns() {
    takeTypicalRoad();
    QLineEdit* box = edit("Txt_ang_L");
    box->setFocus(Qt::TabFocusReason);
    const QString before = box->text();
    QTest::keySequence(box, ResultsReader::shortcut());

    QPlainTextEdit* text = readingText();
    QVERIFY(text);
    QVERIFY(text->window()->isVisible());
    QVERIFY(!text->window()->isModal());
    // Retried, because the window system may hand over the focus only after some events have run;
    // a single look could come too early.
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QCOMPARE(text->toPlainText(),
             toQString(*resultsReading(m_shown->form, m_shown->form.FraAngle)));
    // The key never reached the box.
    QCOMPARE(box->text(), before);
    QCOMPARE(m_shown->form.Txt_ang_L.text(), before.toStdU16String());

    // Read-only, with a caret the arrow keys move line by line.
    QVERIFY(text->isReadOnly());
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(text);
    QVERIFY(read->text(QAccessible::Name).contains(toQString(ReadResultsCommand)));
    QAccessibleTextInterface* caret = read->textInterface();
    QVERIFY(caret);
    QCOMPARE(caret->cursorPosition(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    // Down must land on the first character after the first line break: with the break at index
    // 10, the caret goes to 11. This holds only while the first line is not wrapped, as Down moves
    // by lines on the screen.
    QCOMPARE(caret->cursorPosition(), text->toPlainText().indexOf(u'\n') + 1);
    QTest::keyClicks(text, "5");
    QCOMPARE(text->toPlainText(),
             toQString(*resultsReading(m_shown->form, m_shown->form.FraAngle)));

    QTest::keyClick(text, Qt::Key_Escape);
    // The pointer is used again after Escape, so the window has to be hidden and not destroyed by
    // closing.
    QTRY_VERIFY(!text->window()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), before);
  }

  void everyCalculatorMenuOffersIt_data() {
    QTest::addColumn<QString>("clicked");
    QTest::newRow("angle frame, on a cell") << QStringLiteral("Lbl_angle_3(1)");
    QTest::newRow("distance box's edit menu") << QStringLiteral("Txt_L_f");
  }

  void everyCalculatorMenuOffersIt() {
    QFETCH(QString, clicked);
    auto* target = m_shown->window.findChild<QWidget*>(clicked);
    QVERIFY(target);
    // Set by hand, because the event sent below is only the menu request and moves no focus by
    // itself.
    target->setFocus(Qt::MouseFocusReason);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, target->rect().center(),
                                 target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &rightClick);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* read = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text() == toQString(ReadResultsCommand)) read = action;
    }
    QVERIFY(read);
    QCOMPARE(read->shortcut(), ResultsReader::shortcut());
    // The action is triggered after its menu has closed, so it must outlive the closing.
    menu->close();
    read->trigger();
    QVERIFY(readingText());
    QTRY_VERIFY(readingText()->isVisible());
    readingText()->window()->close();
  }

 private:
  QPlainTextEdit* readingText() const {
    return m_shown->window.findChild<QPlainTextEdit*>(QStringLiteral("TxtResults"));
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::ReadingTest)
#include "ReadingTest.moc"
