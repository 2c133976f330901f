#include "common/WindowKeys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace tarvisk {

WindowKeys::WindowKeys(QWidget& mainWindow)
    : QObject(&mainWindow), m_quit(new QAction(QStringLiteral("Quit Tarvisk"), this)) {
  m_quit->setObjectName(QStringLiteral("QuitTarvisk"));
  m_quit->setShortcut(quitKey());
  m_quit->setShortcutContext(Qt::ApplicationShortcut);
  m_quit->setShortcutVisibleInContextMenu(true);
  // Closing the main window closes every other window and ends the program.
  connect(m_quit, &QAction::triggered, &mainWindow, &QWidget::close);
  mainWindow.addAction(m_quit);
  qApp->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
  auto* target = qobject_cast<QWidget*>(watched);
  if (!target || target != QApplication::focusWidget()) return false;
  // Where the Menu key puts the menu: at the caret of a box, else in the middle.
  const QPoint at = target->testAttribute(Qt::WA_InputMethodEnabled)
                        ? target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()
                        : target->rect().center();
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &menu);
  return true;
}

void showKeyInMenus(QAction& entry, const QKeySequence& key) {
  entry.setShortcut(key);
  // Only the open menu itself can hold the focus that this context asks for.
  entry.setShortcutContext(Qt::WidgetShortcut);
  entry.setShortcutVisibleInContextMenu(true);
}

}  // namespace tarvisk
