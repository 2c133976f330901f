#include "common/TextBoxEdit.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStringView>
#include <QTimer>

#include "common/KeyCodes.h"
#include "common/QtText.h"

namespace tarvisk {

namespace {

// What setText() would tell assistive technology (the whole text replaced, the caret sent to the
// end and the selection dropped) goes nowhere; the box tells the edit itself, and showSelection()
// the caret where it ends.
void holdBack(QAccessibleEvent*) {}

}  // namespace

TextBoxEdit::TextBoxEdit(TextBox& box, QWidget* parent) : QLineEdit(parent), m_box(box) {
  // The box decides how long its text may be; showing it must never cut it.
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
  } else if (event->matches(QKeySequence::Undo)) {
    m_box.undo();
  } else if (event->matches(QKeySequence::Redo)) {
    m_box.redo();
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
  // The menu's Paste, Undo and Redo would act on the line edit alone; the box must do them.
  for (QAction* action : menu->actions()) {
    if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
      connect(action, &QAction::triggered, this, &TextBoxEdit::pasteClipboard);
    } else if (disconnect(action, SIGNAL(triggered()), this, SLOT(undo()))) {
      action->setEnabled(m_box.canUndo());
      connect(action, &QAction::triggered, this, [this] { m_box.undo(); });
    } else if (disconnect(action, SIGNAL(triggered()), this, SLOT(redo()))) {
      action->setEnabled(m_box.canRedo());
      connect(action, &QAction::triggered, this, [this] { m_box.redo(); });
    }
  }
  if (!m_menuActions.isEmpty()) {
    menu->addSeparator();
    menu->addActions(m_menuActions);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// A middle click pastes the X selection; it goes to the box like any other paste.
void TextBoxEdit::mouseReleaseEvent(QMouseEvent* event) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection() || isReadOnly()) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  deselect();
  pasteText(clipboard->text(QClipboard::Selection));
}

// The line edit inserts a drop itself, where it falls; only the part the box takes is handed to
// it, so that a huge drop costs no more than a short one.
void TextBoxEdit::dropEvent(QDropEvent* event) {
  const QString dropped = event->mimeData()->text();
  if (static_cast<std::size_t>(dropped.size()) <= m_box.pasteLimit()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData kept;
  kept.setText(dropped.left(static_cast<qsizetype>(m_box.pasteLimit())));
  QDropEvent cut(event->position(), event->possibleActions(), &kept, event->buttons(),
                 event->modifiers(), event->type());
  cut.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&cut);
  event->setDropAction(cut.dropAction());
  event->setAccepted(cut.isAccepted());
}

void TextBoxEdit::typeCharacters(const QString& units) {
  for (const QChar unit : units) m_box.typeKey(std::bit_cast<std::int16_t>(unit.unicode()));
}

void TextBoxEdit::pasteClipboard() {
  pasteText(QGuiApplication::clipboard()->text());
}

// The box takes a view of the clip and copies only the part it keeps.
void TextBoxEdit::pasteText(const QString& clip) {
  const QStringView units(clip);
  m_box.paste(std::u16string_view(units.utf16(), static_cast<std::size_t>(units.size())));
}

void TextBoxEdit::sendEdit() {
  m_box.receiveEdit(text().toStdU16String(), static_cast<std::size_t>(cursorPosition()));
}

void TextBoxEdit::sendSelection() {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int length = hasSelectedText() ? selectionLength() : 0;
  m_box.setSelection(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

// setText() keeps no undo record and empties the line edit's history, which the box replaces.
// It tells assistive technology that the whole text was taken out and put back, which a screen
// reader speaks as the whole text: what it says is held back, and the change is told instead as
// the edit it is, only what lies between the part the old and the new text begin with and the
// part they end with, so that a typed "0" is one character inserted.
void TextBoxEdit::showText() {
  const QString shown = toQString(m_box.text());
  const QString old = text();
  if (old == shown) return;
  if (!QAccessible::isActive()) {
    setText(shown);
    return;
  }
  const QAccessible::UpdateHandler told = QAccessible::installUpdateHandler(holdBack);
  setText(shown);
  QAccessible::installUpdateHandler(told);

  const qsizetype common = std::min(old.size(), shown.size());
  qsizetype head = 0;
  while (head < common && old[head] == shown[head]) ++head;
  qsizetype tail = 0;
  while (tail < common - head && old[old.size() - 1 - tail] == shown[shown.size() - 1 - tail])
    ++tail;
  // A character outside the BMP is told whole, never half of its pair.
  if (head > 0 && shown[head - 1].isHighSurrogate()) --head;
  if (tail > 0 && shown[shown.size() - tail].isLowSurrogate()) --tail;
  const int at = static_cast<int>(head);
  const QString removed = old.mid(head, old.size() - head - tail);
  const QString inserted = shown.mid(head, shown.size() - head - tail);
  if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent event(this, at, removed);
    event.setCursorPosition(at);
    QAccessible::updateAccessibility(&event);
  }
  if (!inserted.isEmpty()) {
    QAccessibleTextInsertEvent event(this, at, inserted);
    event.setCursorPosition(at + static_cast<int>(inserted.size()));
    QAccessible::updateAccessibility(&event);
  }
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
