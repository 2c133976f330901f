/*
 * Plays a person at the window with random keys, clicks, pastes and input method texts, and
 * compares what the widgets show with what the form's model holds. Construction pairs the form's
 * controls with widgets by object name and collects the names it cannot find; act() and fault()
 * use the found widgets directly, so missing() must be empty before either is called. Each act()
 * carries out one input and returns its description, and fault() then returns the first
 * difference, or nothing. The choices come from one seeded generator, so the same build repeats a
 * session from the same seed if window, focus and clipboard start alike.
 */
#include "RandomSession.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include "RecordedWindow.h"
#include "main/FrmMain.h"

namespace tarvisk {

namespace {

// What a widget shows for a model text, converted here independently of the binding: captions
// are UTF-8 and break their lines with "\r\n", which a Qt label writes as "\n".
QString shownCaption(const std::string& caption) {
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Box texts are UTF-16 already, so a lone half of a surrogate pair passes through unchanged and
// can still be compared.
QString shownText(const std::u16string& text) {
  return QString::fromStdU16String(text);
}

// A clipboard or committed text made readable in one line of a fault report.
QString quoted(const QString& text) {
  QString shown;
  for (const QChar unit : text.left(24)) {
    if (unit.unicode() >= 0x20 && unit.unicode() < 0x7f) {
      shown += unit;
    } else {
      shown += QStringLiteral("\\u%1").arg(unit.unicode(), 4, 16, QLatin1Char('0'));
    }
  }
  if (text.size() > 24) shown += QStringLiteral("...");
  return QStringLiteral("\"%1\" (%2 units)").arg(shown).arg(text.size());
}

struct KeyStroke {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

// Keys the line edit handles itself, and those it hands to the box's key-press path.
constexpr std::array<KeyStroke, 19> EditingKeys{{
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
    {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Left"},
    {Qt::Key_Right, Qt::ControlModifier, "Ctrl+Right"},
    // Cut, copy and paste as X11 also binds them.
    {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
    {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Insert, Qt::NoModifier, "Insert"},
}};

// Shortcuts, sent also with the control character X11 gives them (QTest gives them their letter
// or nothing).
struct Shortcut {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // The control character for Ctrl with a letter is the letter's place in the alphabet: C gives 3,
  // X gives 24. Shift does not change it, so both Z rows hold 26.
  char16_t x11Text;
  const char* name;
};

constexpr std::array<Shortcut, 8> Shortcuts{{
    {Qt::Key_A, Qt::ControlModifier, 1, "Ctrl+A"},
    {Qt::Key_C, Qt::ControlModifier, 3, "Ctrl+C"},
    {Qt::Key_X, Qt::ControlModifier, 24, "Ctrl+X"},
    {Qt::Key_V, Qt::ControlModifier, 22, "Ctrl+V"},
    {Qt::Key_Z, Qt::ControlModifier, 26, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 26, "Ctrl+Shift+Z"},
    {Qt::Key_Backspace, Qt::ControlModifier, 8, "Ctrl+Backspace"},
    {Qt::Key_Delete, Qt::ControlModifier, 127, "Ctrl+Delete"},
}};

// Keys for whatever has the focus: they move in a list, between the options, tick the box, or
// search a list by a model's first letter.
constexpr std::array<KeyStroke, 10> MovingKeys{{
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_K, Qt::NoModifier, "K"},
}};

// Digits come most often, as a person types mostly numbers.
constexpr std::u16string_view TypedCharacters =
    u"0123456789012345678901234567890123456789....aeEzZ-+, /";
// Committed text: digits and points, full-width digits, accented and composed letters, a CJK
// character, and both halves of a surrogate pair.
constexpr std::u16string_view CommittedUnits =
    u"0123456789..\uFF10\uFF15\uFF0E\u00E9e\u0301\u65E5\U0001F600";

struct ShownLabel {
  const Label* label;
  QLabel* widget;
};

// Holds the common base types, as only the enabled and visible states are compared through it.
// Texts, ticks and selections are compared through the typed pointers.
struct BoundControl {
  const Control* control;
  QWidget* widget;
};

}  // namespace

// Reads the model through a const form and acts on the widgets alone, so a change reaches the
// model only by the way a person's input takes. It keeps pointers into both form and window, which
// must outlive it.
class RandomSession::Driver {
 public:
  Driver(const FrmMain& form, QWidget& window, std::uint32_t seed)
      : m_form(form), m_window(window), m_random(seed) {
    // One entry is added for each field, even a null one for a missing widget, so that index i
    // means the same box here and in entryFields(). fault() relies on this, and likewise on the
    // order of m_options.
    for (const EntryField& field : form.entryFields()) {
      m_boxes.push_back(find<QLineEdit>(field.box->name()));
      bind(*field.box, m_boxes.back());
    }
    for (const Label* label : form.labels()) {
      m_labels.push_back({label, find<QLabel>(label->name())});
      bind(*label, m_labels.back().widget);
    }
    for (std::size_t i = 0; i < form.OptCameraType.size(); ++i) {
      m_options.push_back(find<QRadioButton>(form.OptCameraType[i].name()));
      bind(form.OptCameraType[i], m_options.back());
    }
    m_cameras = find<QListWidget>(form.LstCamera.name());
    m_lenses = find<QListWidget>(form.LstLens.name());
    m_check = find<QCheckBox>(form.ChkCameraSelect.name());
    bind(form.LstCamera, m_cameras);
    bind(form.LstLens, m_lenses);
    bind(form.ChkCameraSelect, m_check);
    for (const Frame* frame : form.frames()) bind(*frame, find<QGroupBox>(frame->name()));
    // Takes in labels the form does not list as well, for the search for impossible numbers. The
    // list is made once, so a label created later is not searched.
    m_everyLabel = window.findChildren<QLabel*>();
  }

  const QStringList& missing() const { return m_missing; }

  QString act() {
    // The bounds are cumulative, so each share is the gap to the bound before: 55 in 100 for keys
    // into a box, 4 for Tab (55 to 58), 3 for Backtab, and so on down to the last 3 for committed
    // text. A new kind of input has to take its share from another.
    const int roll = uniform(0, 99);
    if (roll < 55) return keyIntoBox();
    if (roll < 59) return focusKey(Qt::Key_Tab, Qt::NoModifier, "Tab");
    if (roll < 62) return focusKey(Qt::Key_Backtab, Qt::ShiftModifier, "Backtab");
    if (roll < 66) return movingKey();
    if (roll < 76) return clickBox();
    if (roll < 82) return clickOption();
    if (roll < 90) return clickItem(*m_cameras);
    if (roll < 95) return clickItem(*m_lenses);
    if (roll < 97) return clickCheckBox();
    return commitText();
  }

  // Stops at the first difference, so a report names one control even where a single cause has
  // upset several.
  std::optional<QString> fault() const {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
      return QStringLiteral("a dialog or menu is left open");
    }
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
      if (auto found = boxFault(m_form.entryFields()[i], *m_boxes[i])) return found;
    }
    for (const ShownLabel& shown : m_labels) {
      const QString held = shownCaption(shown.label->caption());
      if (shown.widget->text() != held) {
        return differs(shown.label->name(), shown.widget->text(), held);
      }
      const QString tip = QString::fromStdString(shown.label->toolTip());
      // The tip has to stand in the accessible description too, where assistive tools read it.
      if (shown.widget->toolTip() != tip || shown.widget->accessibleDescription() != tip) {
        return differs(shown.label->name() + " tooltip", shown.widget->toolTip(), tip);
      }
    }
    for (const QLabel* label : m_everyLabel) {
      // Model and widget may agree on a result that is no proper number, which the comparison
      // above would pass; this looks at the text itself. The match is case-sensitive and also
      // finds a part of a longer text: "-0.05" and "info" count as well.
      for (const char* never : {"nan", "inf", "-0.0"}) {
        if (label->text().contains(QLatin1String(never))) {
          return QStringLiteral("%1 shows \"%2\"").arg(label->objectName(), label->text());
        }
      }
    }
    for (std::size_t i = 0; i < m_options.size(); ++i) {
      if (m_options[i]->isChecked() != m_form.OptCameraType[i].value()) {
        return QStringLiteral("%1 is %2 on the screen")
            .arg(m_options[i]->objectName(), m_options[i]->isChecked()
                                                 ? QStringLiteral("checked")
                                                 : QStringLiteral("unchecked"));
      }
    }
    if (m_check->isChecked() != m_form.ChkCameraSelect.ticked()) {
      return QStringLiteral("ChkCameraSelect is %1 on the screen")
          .arg(m_check->isChecked() ? QStringLiteral("ticked") : QStringLiteral("unticked"));
    }
    if (auto found = listFault(m_form.LstCamera, *m_cameras)) return found;
    if (auto found = listFault(m_form.LstLens, *m_lenses)) return found;
    for (const BoundControl& bound : m_bound) {
      // WA_ForceDisabled tells whether the widget itself was disabled. isEnabled() would also be
      // false for an enabled control in a disabled frame. The attribute is the opposite of
      // enabled(), so equal values are the fault: both true means disabled on the screen but
      // enabled in the model.
      if (bound.widget->testAttribute(Qt::WA_ForceDisabled) == bound.control->enabled()) {
        return QStringLiteral("%1 is %2 on the screen")
            .arg(bound.widget->objectName(),
                 bound.control->enabled() ? QStringLiteral("disabled") : QStringLiteral("enabled"));
      }
      // As above, isHidden() is the widget's own state, whereas isVisible() would be false for
      // each control inside a hidden frame. Here too equal values are the fault.
      if (bound.widget->isHidden() == bound.control->visible()) {
        return QStringLiteral("%1 is %2 on the screen")
            .arg(bound.widget->objectName(),
                 bound.control->visible() ? QStringLiteral("hidden") : QStringLiteral("shown"));
      }
    }
    return std::nullopt;
  }

 private:
  template <typename W>
  W* find(const std::string& name) {
    auto* widget = widgetNamed<W>(m_window, name.c_str());
    // The null is still returned and stored by the caller; bind() passes over it, and the name in
    // m_missing is what tells of it.
    if (!widget) m_missing << QString::fromStdString(name);
    return widget;
  }

  void bind(const Control& control, QWidget* widget) {
    if (widget) m_bound.push_back({&control, widget});
  }

  static std::optional<QString> differs(const std::string& name, const QString& shown,
                                        const QString& held) {
    // The three texts are filled in by a single arg call, so a "%1" inside a shown text is not
    // mistaken for a place to fill.
    return QStringLiteral("%1 shows %2, the model holds %3")
        .arg(QString::fromStdString(name), quoted(shown), quoted(held));
  }

  static std::optional<QString> boxFault(const EntryField& field, const QLineEdit& edit) {
    const TextBox& box = *field.box;
    if (edit.text() != shownText(box.text())) {
      return differs(box.name(), edit.text(), shownText(box.text()));
    }
    // The limit is the first length that is too long: with trimLimit 5 a box keeps 4. Lengths are
    // in UTF-16 units, so a surrogate pair uses up two of them.
    const qsizetype kept = field.trimLimit - 1;
    if (edit.text().size() > kept) {
      return QStringLiteral("%1 shows %2 characters, more than the %3 it keeps")
          .arg(QString::fromStdString(box.name()))
          .arg(edit.text().size())
          .arg(kept);
    }
    // Without a selection selectionStart() is -1, so the cursor stands for the start, with length
    // 0. With one, the end at which the cursor stands is not compared: dragging from 5 back to 2
    // and from 2 on to 5 both give 2+3.
    const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const int length = edit.hasSelectedText() ? edit.selectionLength() : 0;
    if (static_cast<std::size_t>(start) != box.selStart() ||
        static_cast<std::size_t>(length) != box.selLength()) {
      return QStringLiteral("%1 selects %2+%3 on the screen, %4+%5 in the model")
          .arg(QString::fromStdString(box.name()))
          .arg(start)
          .arg(length)
          .arg(box.selStart())
          .arg(box.selLength());
    }
    return std::nullopt;
  }

  // The selection is judged by the selection model; the current row follows it, also to no row,
  // so that the next arrow key moves from the selected item.
  static std::optional<QString> listFault(const ListBox& list, const QListWidget& view) {
    const QString name = QString::fromStdString(list.name());
    const std::vector<std::string>& items = list.items();
    // The counts are compared first, because the loop below uses the view's rows as indexes into
    // the model's items.
    if (static_cast<std::size_t>(view.count()) != items.size()) {
      return QStringLiteral("%1 shows %2 items, the model holds %3")
          .arg(name)
          .arg(view.count())
          .arg(items.size());
    }
    for (int row = 0; row < view.count(); ++row) {
      const QString held = shownCaption(items[static_cast<std::size_t>(row)]);
      if (view.item(row)->text() != held) {
        return QStringLiteral("%1 row %2 shows \"%3\", the model holds \"%4\"")
            .arg(name)
            .arg(row)
            .arg(view.item(row)->text(), held);
      }
    }
    const QList<QListWidgetItem*> selected = view.selectedItems();
    // Several selected rows also give NoItem here, hence the separate test of the size below:
    // otherwise they would pass for no selection. With no current item currentRow() is -1, so an
    // empty selection agrees only if NoItem is -1 too.
    const int shownRow = selected.size() == 1 ? view.row(selected.front()) : ListBox::NoItem;
    if (selected.size() > 1 || shownRow != list.listIndex() || view.currentRow() != shownRow) {
      return QStringLiteral("%1 selects row %2 (%3 selected, row %4 current), the model %5")
          .arg(name)
          .arg(shownRow)
          .arg(selected.size())
          .arg(view.currentRow())
          .arg(list.listIndex());
    }
    return std::nullopt;
  }

  // Both ends are included. Each call moves the generator on, so an added or removed draw changes
  // the rest of the session for a given seed.
  int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
  // True for percent of the 100 values from 0 to 99: chance(75) holds for 0 to 74, chance(0) for
  // none.
  bool chance(int percent) { return uniform(0, 99) < percent; }
  template <typename T, std::size_t N>
  const T& pickFrom(const std::array<T, N>& choices) {
    return choices[static_cast<std::size_t>(uniform(0, static_cast<int>(N) - 1))];
  }
  template <typename T>
  T* pickFrom(const std::vector<T*>& choices) {
    // The choices must not be empty: the upper end would become -1, below the lower end of the
    // range.
    return choices[static_cast<std::size_t>(uniform(0, static_cast<int>(choices.size()) - 1))];
  }
  // Picks one UTF-16 unit, not one character, so the pair at the end of CommittedUnits is drawn as
  // two separate halves.
  QChar pickFrom(std::u16string_view units) {
    return QChar(units[static_cast<std::size_t>(uniform(0, static_cast<int>(units.size()) - 1))]);
  }

  static QString nameOf(const QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("nothing");
  }

  // Keys go to the box that has the focus, mostly; otherwise a person first moves to another box.
  QLineEdit* boxToTypeInto(QString& how) {
    // The cast gives null when nothing or another kind of widget has the focus; then no chance is
    // drawn and a box is picked at once.
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (focused && chance(75)) {
      how = focused->objectName();
      return focused;
    }
    QLineEdit* box = pickFrom(m_boxes);
    how = box->objectName();
    // QTest sends keys to the widget it is given, focused or not, so the focus is moved first, as
    // it would be for a person. The pick may fall on the focused box again, which then needs no
    // move.
    if (box != focused) {
      box->setFocus(Qt::OtherFocusReason);
      how += QStringLiteral(" (focused first)");
    }
    return box;
  }

  QString keyIntoBox() {
    QString where;
    QLineEdit* box = boxToTypeInto(where);
    const int roll = uniform(0, 99);
    // Half of these actions type a character, 30 in 100 press an editing key and 20 a shortcut.
    if (roll < 50) {
      const QChar typed = pickFrom(TypedCharacters);
      QTest::keyClick(box, typed.toLatin1());
      return QStringLiteral("key '%1' into %2").arg(typed, where);
    }
    if (roll < 80) {
      const KeyStroke& stroke = pickFrom(EditingKeys);
      // The clipboard is filled before the key is sent, as the paste reads it while the key is
      // handled. Shift+Insert is the only entry of EditingKeys that pastes; Ctrl+Insert copies.
      const QString clip =
          offerClipboard(stroke.key == Qt::Key_Insert && stroke.modifiers == Qt::ShiftModifier);
      QTest::keyClick(box, stroke.key, stroke.modifiers);
      return QStringLiteral("%1%2 into %3").arg(QLatin1String(stroke.name), clip, where);
    }
    const Shortcut& shortcut = pickFrom(Shortcuts);
    const QString clip = offerClipboard(shortcut.key == Qt::Key_V);
    // Half of the shortcuts carry their control character as the event's text, so that a box
    // taking this text for typed input would be noticed.
    const bool x11 = chance(50);
    if (x11) {
      QTest::sendKeyEvent(QTest::Click, box, shortcut.key, QString(QChar(shortcut.x11Text)),
                          shortcut.modifiers);
    } else {
      QTest::keyClick(box, shortcut.key, shortcut.modifiers);
    }
    return QStringLiteral("%1%2%3 into %4")
        .arg(QLatin1String(shortcut.name), x11 ? QStringLiteral(" (X11 text)") : QString(), clip,
             where);
  }

  // Before a paste, mostly puts a new text on the clipboard; otherwise the paste takes what an
  // earlier copy or cut left there. Tells what it put there.
  QString offerClipboard(bool pasting) {
    // The empty result adds nothing to the report, which so tells a paste of older contents from
    // one of a new text. Without a paste no chance is drawn.
    if (!pasting || !chance(60)) return {};
    const QString clip = clipboardText();
    QGuiApplication::clipboard()->setText(clip);
    return QStringLiteral(" of ") + quoted(clip);
  }

  QString clipboardText() {
    // Nine outcomes of equal weight: 0 to 7 have their own case, and 8 falls to the default, a
    // short text of typed characters.
    switch (uniform(0, 8)) {
      case 0: return {};
      case 1: return QStringLiteral(".");
      case 2: return typedText(uniform(2000, 5000));
      // Far longer than a person types, to put a box's trimming to the test in a single change.
      case 3: return QStringLiteral("\uFF11\uFF12.\uFF15");
      case 4: return QStringLiteral("\u65E5\u672C\U0001F600\u00E9");
      // A pair that a four-character box could keep only half of, and a pair's lone half.
      case 5: return QStringLiteral("123\U0001F600");
      case 6: return QChar(char16_t{0xD83D}) + QStringLiteral("5");
      // Ten units, of which five are digits; the others are a tab, both kinds of line break and a
      // zero character.
      case 7: return QStringLiteral("12\t3\n4\r\n") + QChar(u'\0') + QStringLiteral("5");
      default: return typedText(uniform(1, 12));
    }
  }

  QString typedText(int length) {
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) text += pickFrom(TypedCharacters);
    return text;
  }

  static QString focusKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const char* name) {
    QWidget* focused = QApplication::focusWidget();
    // The name is read before the key is sent, because the key moves the focus.
    const QString from = nameOf(focused);
    QTest::keyClick(focused, key, modifiers);
    return QStringLiteral("%1 from %2").arg(QLatin1String(name), from);
  }

  QString movingKey() {
    QWidget* focused = QApplication::focusWidget();
    const KeyStroke& stroke = pickFrom(MovingKeys);
    QTest::keyClick(focused, stroke.key, stroke.modifiers);
    // The pointer was taken before the key, so the report names the widget that got the key even
    // if the focus has moved since.
    return QStringLiteral("%1 in %2").arg(QLatin1String(stroke.name), nameOf(focused));
  }

  // A click, a double click or a drag, at random places inside the box.
  QString clickBox() {
    QLineEdit* box = pickFrom(m_boxes);
    const auto anywhere = [&] {
      // Coordinates run from 0 to size - 1, so a box 80 wide is hit at 0 to 79. The box must have
      // a size above zero.
      return QPoint(uniform(0, box->width() - 1), uniform(0, box->height() - 1));
    };
    const QPoint at = anywhere();
    const bool shift = chance(20);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    QString how = shift ? QStringLiteral("Shift+") : QString();
    // Of 100 clicks 10 are double clicks, 15 drags and 75 single clicks; each kind may hold Shift.
    const int roll = uniform(0, 99);
    if (roll < 10) {
      QTest::mouseDClick(box, Qt::LeftButton, modifiers, at);
      how += QStringLiteral("double click");
    } else if (roll < 25) {
      const QPoint to = anywhere();
      QTest::mousePress(box, Qt::LeftButton, modifiers, at);
      QTest::mouseMove(box, to);
      QTest::mouseRelease(box, Qt::LeftButton, modifiers, to);
      how += QStringLiteral("drag to (%1,%2) from").arg(to.x()).arg(to.y());
    } else {
      QTest::mouseClick(box, Qt::LeftButton, modifiers, at);
      how += QStringLiteral("click");
    }
    return QStringLiteral("%1 on %2 at (%3,%4)")
        .arg(how, box->objectName())
        .arg(at.x())
        .arg(at.y());
  }

  QString clickOption() {
    QRadioButton* option = pickFrom(m_options);
    // With no position given QTest clicks the middle of the widget. The option may be the one
    // already chosen.
    QTest::mouseClick(option, Qt::LeftButton);
    return QStringLiteral("click on ") + option->objectName();
  }

  // A list that offers nothing is clicked in its empty space.
  QString clickItem(QListWidget& view) {
    if (view.count() == 0) {
      // Mouse events go to the viewport, since that is the widget in which an item view shows its
      // rows and takes clicks.
      const QPoint at(uniform(0, view.viewport()->width() - 1),
                      uniform(0, view.viewport()->height() - 1));
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
      return QStringLiteral("click on the empty %1").arg(view.objectName());
    }
    const int row = uniform(0, view.count() - 1);
    QListWidgetItem* item = view.item(row);
    // The row may lie outside the visible part, so it is scrolled in first. Its rectangle is then
    // cut to the viewport, because its middle could still lie outside: a row 300 wide from the
    // left edge has its middle at 149, but in a viewport 120 wide the cut one has it at 59.
    view.scrollToItem(item);
    const QRect shown = view.visualItemRect(item).intersected(view.viewport()->rect());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, shown.center());
    return QStringLiteral("click on %1 row %2 \"%3\"")
        .arg(view.objectName())
        .arg(row)
        .arg(item->text());
  }

  QString clickCheckBox() {
    QTest::mouseClick(m_check, Qt::LeftButton);
    return QStringLiteral("click on ChkCameraSelect");
  }

  QString commitText() {
    QString where;
    QLineEdit* box = boxToTypeInto(where);
    QString committed;
    const int length = uniform(1, 4);
    // Units are drawn one by one, so a commit may hold half a surrogate pair or a combining accent
    // with no letter before it.
    for (int i = 0; i < length; ++i) committed += pickFrom(CommittedUnits);
    QInputMethodEvent event;
    event.setCommitString(committed);
    // An input method's text arrives in this event and not as key presses, so it takes another way
    // into the box than keyIntoBox(). sendEvent() returns after delivery, so the event can live on
    // the stack.
    QApplication::sendEvent(box, &event);
    return QStringLiteral("input method commits %1 into %2").arg(quoted(committed), where);
  }

  const FrmMain& m_form;
  QWidget& m_window;
  std::mt19937 m_random;
  std::vector<QLineEdit*> m_boxes;
  std::vector<ShownLabel> m_labels;
  std::vector<QRadioButton*> m_options;
  QListWidget* m_cameras = nullptr;
  QListWidget* m_lenses = nullptr;
  QCheckBox* m_check = nullptr;
  // Holds found widgets only, unlike m_boxes and m_options, so fault() cannot match it to the form
  // by index and each entry carries its control.
  std::vector<BoundControl> m_bound;
  QList<QLabel*> m_everyLabel;
  QStringList m_missing;
};

RandomSession::RandomSession(const FrmMain& form, QWidget& window, std::uint32_t seed)
    : m_driver(std::make_unique<Driver>(form, window, seed)) {}

// Defined here, where Driver is complete: the unique_ptr needs the full type to delete it.
RandomSession::~RandomSession() = default;

const QStringList& RandomSession::missing() const {
  return m_driver->missing();
}

QString RandomSession::act() {
  return m_driver->act();
}

std::optional<QString> RandomSession::fault() const {
  return m_driver->fault();
}

}  // namespace tarvisk
