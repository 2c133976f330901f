#pragma once

#include <vector>

#include <QKeySequence>
#include <QList>
#include <QObject>

#include "FrmMain.h"

class QAction;
class QGroupBox;
class QWidget;

namespace tarvisk {

// Copies a calculator frame's results to the clipboard, as the model writes them: from the
// frame's context menu and the edit menus of its boxes, and with the window's shortcut for the
// frame that holds the focus. The shortcut is the window's, so the key never reaches a box. The
// same menus offer the window's other commands after it.
class ResultsCopy : public QObject {
  Q_OBJECT

 public:
  static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }

  ResultsCopy(const FrmMain& form, QWidget& window);

  // Gives `widget` the context menu of `frame`, if the frame holds a calculator.
  void offerOn(QGroupBox& widget, const Frame& frame);
  // Adds the command to the edit menu of every box in those frames, once the boxes are built.
  void offerInBoxes();
  // Entries that follow the command in all those menus, behind a separator, in the order the
  // groups are added; each group is added before offerInBoxes.
  void addMenuGroup(const QList<QAction*>& group);

 private:
  struct CalculatorFrame {
    QGroupBox* widget;
    QAction* copyAction;
  };

  void copy(const Frame& frame);
  void copyFocusedFrame();

  const FrmMain& m_form;
  QWidget& m_window;
  std::vector<CalculatorFrame> m_frames;
  QList<QAction*> m_laterEntries;
};

}  // namespace tarvisk
