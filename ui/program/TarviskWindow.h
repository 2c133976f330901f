#pragma once

#include "common/QtMessageBox.h"
#include "main/FrmMain.h"
#include "main/MainWindow.h"
#include "planner/MountingPlanner.h"
#include "planner/PlannerLauncher.h"
#include "site/SiteLauncher.h"
#include "tips/DensityChoice.h"
#include "tips/PlanningTips.h"

namespace tarvisk {

// The whole window as the program shows it: the model with real message boxes, its planning tips
// and its widgets, and the mounting planner that the window opens.
// The program and every tool that shows the window build it through this one class.
class TarviskWindow {
 public:
  MainWindow& window() { return m_window; }
  FrmMain& form() { return m_form; }
  MountingPlanner& planner() { return m_planner; }
  PlannerLauncher& plannerLauncher() { return *m_window.plannerLauncher(); }
  SiteLauncher& siteLauncher() { return *m_window.siteLauncher(); }

 private:
  QtMessageBox m_messages;
  FrmMain m_form{m_messages};
  // One choice of density levels for the whole program, built before all that judges by it.
  DensityChoice m_density;
  PlanningTips m_tips{m_form, m_density};
  MountingPlanner m_planner{m_form, m_density};
  MainWindow m_window{m_form, m_density, &m_planner};
};

}  // namespace tarvisk
