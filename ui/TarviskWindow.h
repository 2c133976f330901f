#pragma once

#include "FrmMain.h"
#include "MainWindow.h"
#include "QtMessageBox.h"

namespace tarvisk {

// The whole window as the program shows it: the model with real message boxes and its widgets.
// The program and every tool that shows the window build it through this one class.
class TarviskWindow {
 public:
  MainWindow& window() { return m_window; }
  FrmMain& form() { return m_form; }

 private:
  QtMessageBox m_messages;
  FrmMain m_form{m_messages};
  MainWindow m_window{m_form};
};

}  // namespace tarvisk
