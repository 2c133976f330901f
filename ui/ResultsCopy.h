#pragma once

#include <vector>

#include <QKeySequence>
#include <QObject>

#include "FrmMain.h"

class QAction;
class QGroupBox;
class QMenu;
class QWidget;

namespace tarvisk {

// Copies a calculator frame's results to the clipboard, as the model writes them: from the
// frame's context menu and the edit menus of its boxes, and with the window's shortcut for the
// frame that holds the focus. The shortcut is the window's, so the key never reaches a box.
class ResultsCopy : public QObject {
  Q_OBJECT

 public:
  static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C); }

  ResultsCopy(const FrmMain& form, QWidget& window);

  // Gives `widget` the context menu of `frame`, if the frame holds a calculator.
  void offerOn(QGroupBox& widget, const Frame& frame);
  // Adds the command to the edit menu of every box in those frames, once the boxes are built.
  void offerInBoxes();
  // Ends every menu offered here with the window's About entry, after a separator. Called before
  // the boxes are offered the command.
  void endMenusWith(QAction& about);

 private:
  struct CalculatorFrame {
    QGroupBox* widget;
    QAction* copyAction;
  };

  void copy(const Frame& frame);
  void copyFocusedFrame();

  void appendAbout(QMenu& menu) const;

  const FrmMain& m_form;
  QWidget& m_window;
  std::vector<CalculatorFrame> m_frames;
  QAction* m_about = nullptr;
};

}  // namespace tarvisk
