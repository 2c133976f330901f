#pragma once

#include <QWidget>

namespace tarvisk {

// The help in a window of its own beside the calculator, which stays in use: not modal, laid out
// to follow any size it is given. Escape or Ctrl+W closes it.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);
};

}  // namespace tarvisk
