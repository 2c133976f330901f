#pragma once

#include "DensityChoice.h"
#include "FrmMain.h"
#include "MainWindow.h"
#include "MountingPlanner.h"
#include "PlannerLauncher.h"
#include "PlanningTips.h"
#include "QtMessageBox.h"

namespace tarvisk {

// The whole window as the program shows it: the model with real message boxes, its planning tips
// and its widgets, and the mounting planner that the window opens.
// The program and every tool that shows the window build it through this one class.
class TarviskWindow {
 public:
  MainWindow& window() { return m_window; }
  FrmMain& form() { return m_form; }
  MountingPlanner& planner() { return m_planner; }
  PlannerLauncher& plannerLauncher() { return *m_plannerLauncher; }

 private:
  QtMessageBox m_messages;
  FrmMain m_form{m_messages};
  PlanningTips m_tips{m_form};
  DensityChoice m_densityChoice;
  MountingPlanner m_planner{m_form, m_densityChoice};
  MainWindow m_window{m_form};
  // Owned by the window, so the planner window goes with it.
  PlannerLauncher* m_plannerLauncher = new PlannerLauncher(m_window, m_planner, m_densityChoice);
};

}  // namespace tarvisk
