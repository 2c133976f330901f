#pragma once

#include <functional>

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include "main/FrmMain.h"

class QAction;
class QPlainTextEdit;
class QWidget;

namespace tarvisk {

// "Read results": the results of the calculator that holds the focus as text in a small window of
// its own, for keyboard and screen-reader users, who cannot reach the result labels. The window is
// not modal and takes the focus; its text is read-only but has a caret, so the arrow keys read it
// line by line. Escape closes it and gives the focus back to where it was. The key is the window's
// shortcut, so it never reaches a box.
class ResultsReader : public QObject {
  Q_OBJECT

 public:
  static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R); }

  // `focusedFrame` tells which frame holds the focus, if any.
  ResultsReader(const FrmMain& form, QWidget& window, std::function<const Frame*()> focusedFrame);

  // The menus' "Read results".
  QAction& readAction() { return *m_read; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void open();

  const FrmMain& m_form;
  QWidget& m_window;
  std::function<const Frame*()> m_focusedFrame;
  QAction* m_read;
  QWidget* m_reading;
  QPlainTextEdit* m_text;
  QPointer<QWidget> m_returnTo;
};

}  // namespace tarvisk
