#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include "MountingPlanner.h"
#include "PlannerWindow.h"

class QAction;
class QMenu;
class QWidget;

namespace tarvisk {

// Opens the mounting planner from the main window: "Plan mounting…" in the calculator frames'
// menus, the boxes' edit menus and the diagram's menu, and its shortcut anywhere in the window.
// One planner at a time: asking again raises it. It is not modal, and it closes with the main
// window.
class PlannerLauncher : public QObject {
  Q_OBJECT

 public:
  static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M); }

  PlannerLauncher(QWidget& mainWindow, MountingPlanner& planner, DensityChoice& densityChoice);

  void open();
  // The planner on the screen; null while none is open.
  PlannerWindow* planner() const { return m_shown; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void offerOnDiagram(QAction& plan);

  QWidget& m_mainWindow;
  MountingPlanner& m_planner;
  DensityChoice& m_densityChoice;
  QPointer<PlannerWindow> m_shown;
};

// Appends "Plan mounting…", after a separator, to a menu of the main window, once the window
// offers the planner.
void appendPlanMounting(QMenu& menu, const QWidget& mainWindow);

}  // namespace tarvisk
