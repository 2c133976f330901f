/*
 * Feeds hand-built key presses to typedCharacters and compares the string it returns with the one
 * expected. Each row gives a key, its modifiers, the text the event carries and the codes wanted;
 * the row function fills the columns and the test of the same name fetches them by those names. No
 * widget takes part, so a failing row points at the mapping alone.
 */
#include <QKeyEvent>
#include <QTest>

#include "common/KeyCodes.h"

namespace tarvisk {

// Which key presses reach a box's key-press path, and with which codes. The text a platform
// sends with a shortcut must never turn the shortcut into a character.
class KeyCodesTest : public QObject {
  Q_OBJECT

 private slots:
  void keysThatCarryACharacter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("codes");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // Makes a one-character string from a number, so control characters such as 8 or 27 can stand
    // in a row as text or as result.
    const auto code = [](char16_t unit) { return QString(QChar(unit)); };
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5"
                           << "5";
    QTest::newRow("keypad digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "5"
                                  << "5";
    QTest::newRow("shifted letter")
        << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A"
        << "A";
    QTest::newRow("point") << int(Qt::Key_Period) << none << "."
                           << ".";
    QTest::newRow("comma stays a comma") << int(Qt::Key_Comma) << none << ","
                                         << ",";
    // The modifier decides here, not the key: Key_Comma with "," stays "," in the row above, but
    // with KeypadModifier the same key and text must give ".".
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("keypad decimal key as a German layout sends it")
        << int(Qt::Key_Comma) << keypad << ","
        << ".";
    QTest::newRow("keypad decimal key as a US layout sends it")
        << int(Qt::Key_Period) << keypad << "."
        << ".";
    QTest::newRow("keypad decimal key whatever character it carries")
        << int(Qt::Key_Period) << keypad << QStringLiteral("٫") << ".";
    QTest::newRow("space") << int(Qt::Key_Space) << none << " "
                           << " ";
    // With key 0 there is nothing to look up, so the result has to come from the text.
    QTest::newRow("composed character without a key") << 0 << none << "é"
                                                      << "é";
    QTest::newRow("backspace is 8") << int(Qt::Key_Backspace) << none << code(8) << code(8);
    QTest::newRow("enter is 13") << int(Qt::Key_Return) << none << code(13) << code(13);
    QTest::newRow("keypad enter is 13")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << code(13) << code(13);
    QTest::newRow("escape is 27") << int(Qt::Key_Escape) << none << code(27) << code(27);
    // A text that is not empty may still give nothing: 127 is dropped, while 8, 13 and 27 pass.
    QTest::newRow("delete carries 127 but no character")
        << int(Qt::Key_Delete) << none << code(127) << "";
    QTest::newRow("left arrow") << int(Qt::Key_Left) << none << ""
                                << "";
    QTest::newRow("home") << int(Qt::Key_Home) << none << ""
                          << "";
    QTest::newRow("tab") << int(Qt::Key_Tab) << none << "\t"
                         << "";
    QTest::newRow("ctrl+c as X11 sends it")
        << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << code(3) << "";
    QTest::newRow("ctrl+v as X11 sends it")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << code(22) << "";
    // Code 8 passes without a modifier, so the empty result here comes from Ctrl alone.
    QTest::newRow("ctrl+backspace")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier) << code(8) << "";
    QTest::newRow("alt+digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::AltModifier) << "5"
                               << "";
    QTest::newRow("meta+digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::MetaModifier) << "5"
                                << "";
  }

  void keysThatCarryACharacter() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, codes);
    // The names fetched above must match the column names exactly, and the types must match too.
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCOMPARE(typedCharacters(event), codes);
  }
};

}  // namespace tarvisk

// The class is declared in a source file, so its meta-object code has to be included after it.
QTEST_MAIN(tarvisk::KeyCodesTest)
#include "KeyCodesTest.moc"
