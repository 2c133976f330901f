#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include "ShownWindowTest.h"
#include "main/FrmMain.h"

namespace tarvisk {

namespace {

// One key as a keyboard layout sends it: the key, the character it carries and its modifiers.
struct SentKey {
  Qt::Key key;
  QString text;
  Qt::KeyboardModifiers modifiers;
};
using SentKeys = QList<SentKey>;

SentKey digit(char c) {
  return {Qt::Key(c), QString(QChar(c)), Qt::NoModifier};
}

enum class Arrival { Shortcut, ContextMenu, Drop };

// A megabyte of digits, starting 1 2 3 4.
QString megabyteOfDigits() {
  QString digits;
  digits.reserve(1 << 20);
  while (digits.size() < (1 << 20)) digits += QStringLiteral("1234567890");
  return digits;
}

}  // namespace
}  // namespace tarvisk

Q_DECLARE_METATYPE(tarvisk::Arrival)
Q_DECLARE_METATYPE(tarvisk::SentKeys)

namespace tarvisk {

// How the input boxes take large pastes and drops, undo and redo, and the keypad's decimal key:
// through the real line edits into the model and back.
class BoxEditingTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void aLargePasteEndsCutAndOneUndoTakesItBack_data() {
    QTest::addColumn<Arrival>("arrival");
    QTest::newRow("paste shortcut") << Arrival::Shortcut;
    QTest::newRow("paste from the context menu") << Arrival::ContextMenu;
    QTest::newRow("drop") << Arrival::Drop;
  }

  void aLargePasteEndsCutAndOneUndoTakesItBack() {
    QFETCH(Arrival, arrival);
    QLineEdit* box = edit("Txt_ang_f");
    QTest::keyClicks(box, "7");
    const QString digits = megabyteOfDigits();
    switch (arrival) {
      case Arrival::Shortcut:
        QGuiApplication::clipboard()->setText(digits);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
      case Arrival::ContextMenu:
        QGuiApplication::clipboard()->setText(digits);
        QVERIFY(triggerMenuEntry(box, QLineEdit::tr("&Paste")));
        break;
      case Arrival::Drop: {
        QMimeData dropped;
        dropped.setText(digits);
        // To the right of the 7, where the caret goes after it: the line edit finds that place
        // in what it last painted. The drop goes where the drag entered.
        box->repaint();
        const QPointF right(box->width() - 4, box->height() / 2);
        QDragEnterEvent enter(right.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(right, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        QVERIFY(drop.isAccepted());
        break;
      }
    }
    QCOMPARE(shown(box), "7123");
    // The line edit keeps no record of the megabyte.
    QVERIFY(!box->isUndoAvailable());

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(box), "7");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(box), "");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(box), "");
  }

  void redoBringsBackWhatUndoTook() {
    QLineEdit* box = edit("Txt_ang_L");
    QTest::keyClicks(box, "12");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(box), "1");
    QTest::keySequence(box, QKeySequence(QKeySequence::Redo));
    QCOMPARE(shown(box), "12");
  }

  // The menu's entries act on the box's history and are offered only when there is a step.
  void theEditMenuUndoesAndRedoesTheBox() {
    QLineEdit* box = edit("Txt_ang_L");
    QVERIFY(!menuEntryEnabled(box, QLineEdit::tr("&Undo")));
    QTest::keyClicks(box, "12");
    QVERIFY(menuEntryEnabled(box, QLineEdit::tr("&Undo")));
    QVERIFY(!menuEntryEnabled(box, QLineEdit::tr("&Redo")));
    QVERIFY(triggerMenuEntry(box, QLineEdit::tr("&Undo")));
    QCOMPARE(shown(box), "1");
    QVERIFY(triggerMenuEntry(box, QLineEdit::tr("&Redo")));
    QCOMPARE(shown(box), "12");
  }

  void theKeypadDecimalKeyTypesAPoint_data() {
    QTest::addColumn<SentKeys>("keys");
    QTest::addColumn<QString>("expected");
    const SentKey germanKeypad{Qt::Key_Comma, QStringLiteral(","), Qt::KeypadModifier};
    const SentKey usKeypad{Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier};
    const SentKey mainComma{Qt::Key_Comma, QStringLiteral(","), Qt::NoModifier};
    QTest::newRow("keypad key on a German layout")
        << SentKeys{digit('2'), germanKeypad, digit('5')} << "2.5";
    QTest::newRow("keypad key on a US layout")
        << SentKeys{digit('2'), usKeypad, digit('5')} << "2.5";
    QTest::newRow("a second point from the keypad is refused")
        << SentKeys{digit('2'), germanKeypad, digit('5'), germanKeypad} << "2.5";
    QTest::newRow("a comma on the main keyboard is refused")
        << SentKeys{digit('2'), mainComma, digit('5')} << "25";
  }

  void theKeypadDecimalKeyTypesAPoint() {
    QFETCH(SentKeys, keys);
    QFETCH(QString, expected);
    QLineEdit* box = edit("Txt_F0");
    for (const SentKey& key : keys) {
      QTest::sendKeyEvent(QTest::Click, box, key.key, key.text, key.modifiers);
    }
    QCOMPARE(shown(box), expected);
    QVERIFY(m_shown->messages.shown.empty());
  }

 private:
  // The box's text, after checking that the line edit and the model agree on it.
  QString shown(const QLineEdit* box) const {
    const TextBox* model = nullptr;
    for (const EntryField& field : m_shown->form.entryFields()) {
      if (QString::fromStdString(field.box->name()) == box->objectName()) model = field.box;
    }
    if (!model || QString::fromStdU16String(model->text()) != box->text()) {
      return QStringLiteral("<line edit and model differ>");
    }
    return box->text();
  }

  // Opens the box's context menu as the keyboard's menu key does and hands the entry whose text
  // starts with `entry` to `use`; false when the menu or the entry is missing.
  template <typename Use>
  static bool withMenuEntry(QLineEdit* box, const QString& entry, Use use) {
    const QPoint centre = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, box->mapToGlobal(centre));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return false;
    QAction* found = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(entry)) found = action;
    }
    if (found) use(*found);
    menu->close();
    return found != nullptr;
  }

  static bool triggerMenuEntry(QLineEdit* box, const QString& entry) {
    return withMenuEntry(box, entry, [](QAction& action) { action.trigger(); });
  }

  static bool menuEntryEnabled(QLineEdit* box, const QString& entry) {
    bool enabled = false;
    withMenuEntry(box, entry, [&enabled](QAction& action) { enabled = action.isEnabled(); });
    return enabled;
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::BoxEditingTest)
#include "BoxEditingTest.moc"
