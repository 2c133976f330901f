#pragma once

#include <QKeySequence>
#include <QObject>

class QAction;
class QWidget;

namespace tarvisk {

// The keys every window of the program shares: Ctrl+Q quits from any of them, and Shift+F10
// opens the context menu of what has the focus, as the Menu key does. Both are keys alone: the
// main window looks and behaves as it did, and no Ctrl combination reaches a box's keys.
class WindowKeys : public QObject {
  Q_OBJECT

 public:
  static QKeySequence quitKey() { return QKeySequence(Qt::CTRL | Qt::Key_Q); }

  explicit WindowKeys(QWidget& mainWindow);

  // "Quit Tarvisk", whose key works in every window; menus may offer it.
  QAction& quitAction() { return *m_quit; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* m_quit;
};

// Shows `key` beside the entry in every menu without making it a shortcut of its own, for a key
// that something else already answers (F1 is the windows' own shortcut).
void showKeyInMenus(QAction& entry, const QKeySequence& key);

}  // namespace tarvisk
