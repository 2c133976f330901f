#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include "planner/MountingPlanner.h"
#include "planner/PlannerWindow.h"

class QAction;
class QWidget;

namespace tarvisk {

// Opens the mounting planner from the main window: "Plan mounting…", the command the window's
// menus offer, and its shortcut anywhere in the window. One planner at a time: asking again
// raises it. It is not modal, and it closes with the main window.
class PlannerLauncher : public QObject {
  Q_OBJECT

 public:
  static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M); }

  PlannerLauncher(QWidget& mainWindow, MountingPlanner& planner, DensityChoice& densityChoice);

  QAction& planAction() { return *m_plan; }
  // Gives `widget` a context menu of the command and those offered beside it.
  void offerOn(QWidget& widget);
  // A command the context menus offer after this one.
  void alsoOffer(QAction& action) { m_offered.push_back(&action); }

  void open();
  // The planner on the screen; null while none is open.
  PlannerWindow* planner() const { return m_shown; }

 signals:
  // A new planner window, built and about to show.
  void opened(QWidget& plannerWindow);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& m_mainWindow;
  MountingPlanner& m_planner;
  DensityChoice& m_densityChoice;
  QAction* m_plan;
  QList<QAction*> m_offered;
  QPointer<PlannerWindow> m_shown;
};

}  // namespace tarvisk
