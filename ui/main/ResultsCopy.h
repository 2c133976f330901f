#pragma once

#include <vector>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>

#include "main/FrmMain.h"
#include "main/ResultSheets.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTimer;
class QWidget;

namespace tarvisk {

// Copies results to the clipboard, as the model writes them: a calculator frame's from its context
// menu and the edit menus of its boxes, everything from the same menus, and with the window's
// shortcut the frame that holds the focus, or everything when the focus is outside the
// calculators. The shortcut is the window's, so the key never reaches a box. Each copy shows a
// short sign near where it was asked for, which takes no focus and goes by itself. The same menus
// offer the window's other commands after these.
class ResultsCopy : public QObject {
  Q_OBJECT

 public:
  static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }

  ResultsCopy(const FrmMain& form, QWidget& window);

  // Gives `widget` the context menu of `frame`, if the frame holds a calculator.
  void offerOn(QGroupBox& widget, const Frame& frame);
  // Adds the commands to the edit menu of every box in those frames, once the boxes are built.
  void offerInBoxes();
  // Entries that follow the command in all those menus, behind a separator, in the order the
  // groups are added; each group is added before offerInBoxes.
  void addMenuGroup(const QList<QAction*>& group);
  // The calculator frame that holds the focus; null when the focus is outside them.
  const Frame* focusedFrame() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct CalculatorFrame {
    QGroupBox* widget;
    const Frame* frame;
    QAction* copyAction;
  };

  // The copy group of a frame's menus: its own results, then everything.
  QList<QAction*> copyEntries(const CalculatorFrame& frame) const;
  void copyAll(DecimalMark mark);
  void copyFocusedFrame();
  void place(const std::string& sheet, QPoint near);

  const FrmMain& m_form;
  QWidget& m_window;
  std::vector<CalculatorFrame> m_frames;
  QAction* m_copyAll;
  QAction* m_copyAllDecimalComma;
  // Where the last menu was asked for: a copy from a menu shows its sign there.
  QPoint m_menuAt;
  QLabel* m_sign;
  QTimer* m_signTime;
  QList<QAction*> m_laterEntries;
};

}  // namespace tarvisk
