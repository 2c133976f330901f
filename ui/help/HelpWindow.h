#pragma once

#include <QWidget>

namespace tarvisk {

// The help in a window of its own beside the calculator, which stays in use: not modal, laid out
// to follow any size it is given. Its text has a caret, and a named list of its sections beside
// it moves the caret to each heading, for keyboard and screen-reader users. Escape or Ctrl+W closes
// it.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);
};

}  // namespace tarvisk
