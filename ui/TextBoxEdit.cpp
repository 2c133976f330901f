#include "TextBoxEdit.h"

#include <bit>
#include <cstdint>
#include <limits>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

#include "KeyCodes.h"
#include "QtText.h"

namespace tarvisk {

TextBoxEdit::TextBoxEdit(TextBox& box, QWidget* parent) : QLineEdit(parent), m_box(box) {
  // The box cuts a long paste itself; the widget must hand it over whole.
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textEdited, this, &TextBoxEdit::sendEdit);
  connect(this, &QLineEdit::selectionChanged, this, &TextBoxEdit::sendSelection);
  connect(this, &QLineEdit::cursorPositionChanged, this, &TextBoxEdit::sendSelection);
}

void TextBoxEdit::showModel(Aspect aspect) {
  const QSignalBlocker blocker(this);
  switch (aspect) {
    case Aspect::Text:
      showText();
      showSelection();
      break;
    case Aspect::Selection: showSelection(); break;
    case Aspect::Enabled: setEnabled(m_box.enabled()); break;
    case Aspect::Visible: setHidden(!m_box.visible()); break;
    default: break;
  }
}

void TextBoxEdit::addMenuAction(QAction* action) {
  m_menuActions.append(action);
}

void TextBoxEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    pasteClipboard();
  } else if (event->matches(QKeySequence::Delete)) {
    m_box.pressDelete();
  } else if (const QString typed = typedCharacters(*event); !typed.isEmpty()) {
    typeCharacters(typed);
  } else {
    QLineEdit::keyPressEvent(event);
  }
}

void TextBoxEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  if (committed.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // The line edit keeps showing the composition; the committed text is typed key by key, so
  // that the filter judges every character of it.
  QInputMethodEvent composition(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&composition);
  typeCharacters(committed);
}

void TextBoxEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    // The focus comes back to the box that had it: a message box or a menu closed.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason: break;
    // The click that gave the focus places the caret after this event; select afterwards.
    case Qt::MouseFocusReason: QTimer::singleShot(0, this, [this] { m_box.receiveFocus(); }); break;
    default: m_box.receiveFocus(); break;
  }
}

void TextBoxEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The menu's Paste inserts the clipboard by itself; the box must paste it instead.
  for (QAction* action : menu->actions()) {
    if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
      connect(action, &QAction::triggered, this, &TextBoxEdit::pasteClipboard);
    }
  }
  if (!m_menuActions.isEmpty()) {
    menu->addSeparator();
    menu->addActions(m_menuActions);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TextBoxEdit::typeCharacters(const QString& units) {
  for (const QChar unit : units) m_box.typeKey(std::bit_cast<std::int16_t>(unit.unicode()));
}

void TextBoxEdit::pasteClipboard() {
  m_box.paste(QGuiApplication::clipboard()->text().toStdU16String());
}

void TextBoxEdit::sendEdit() {
  m_box.receiveEdit(text().toStdU16String(), static_cast<std::size_t>(cursorPosition()));
}

void TextBoxEdit::sendSelection() {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int length = hasSelectedText() ? selectionLength() : 0;
  m_box.setSelection(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

// Replacing the whole text through insert() keeps the line edit's undo history, which
// setText() would wipe.
void TextBoxEdit::showText() {
  const QString shown = toQString(m_box.text());
  if (text() == shown) return;
  selectAll();
  insert(shown);
}

// A selection already shown is left alone, so that the caret stays at the end the user
// dragged it to.
void TextBoxEdit::showSelection() {
  const int start = static_cast<int>(m_box.selStart());
  const int length = static_cast<int>(m_box.selLength());
  if (length > 0) {
    if (!hasSelectedText() || selectionStart() != start || selectionLength() != length) {
      setSelection(start, length);
    }
  } else if (hasSelectedText() || cursorPosition() != start) {
    setCursorPosition(start);
  }
}

}  // namespace tarvisk
