#pragma once

#include <QLineEdit>
#include <QList>

#include "controls/Control.h"
#include "controls/TextBox.h"

class QAction;
class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace tarvisk {

// The widget of one input box. A typed or committed character goes to the box's key-press path;
// Delete, paste, undo and redo go to their own model actions; every other edit the line edit
// makes by itself (cut, a drop) reaches the box afterwards as a change without a key press. The
// widget then shows what the box holds, and tells assistive technology the edit that made it so.
// The box keeps the undo history: the line edit's own, which keeps a record per character, is
// never used and is emptied by every text shown.
class TextBoxEdit : public QLineEdit {
  Q_OBJECT

 public:
  TextBoxEdit(TextBox& box, QWidget* parent);

  // Mirrors one aspect of the box without feeding anything back.
  void showModel(Aspect aspect);
  // A command of the window that the box's edit menu offers after its own.
  void addMenuAction(QAction* action);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void typeCharacters(const QString& units);
  void pasteClipboard();
  void pasteText(const QString& clip);
  void sendEdit();
  void sendSelection();
  void showText();
  void showSelection();

  TextBox& m_box;
  QList<QAction*> m_menuActions;
};

}  // namespace tarvisk
