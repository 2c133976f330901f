#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include "site/SitePlan.h"
#include "site/SiteWindow.h"

class QAction;
class QWidget;

namespace tarvisk {

class PlannerLauncher;

// Opens the site plan from the main window and the planner: "Site plan…" and its shortcut. The
// site lives as long as the main window; one site window at a time, raised when asked again. A
// placement chosen there opens in the planner, which offers "Close placement" while it plans one.
// A site file dropped on any of the program's windows opens in the site window (SiteFileDrops).
class SiteLauncher : public QObject {
  Q_OBJECT

 public:
  static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P); }

  SiteLauncher(QWidget& mainWindow, MountingPlanner& planner, DensityChoice& densityChoice,
               PlannerLauncher& plannerLauncher);
  SiteLauncher(const SiteLauncher&) = delete;
  SiteLauncher& operator=(const SiteLauncher&) = delete;
  ~SiteLauncher() override;

  QAction& siteAction() { return *m_site; }
  QAction& closePlacementAction() { return *m_closePlacement; }
  SitePlan& plan() { return m_plan; }

  SiteWindow& open();
  // The site window shows the site of the file; false, with a message, when it cannot be read.
  bool openFile(const QString& path);
  SiteWindow* window() const { return m_shown; }
  // What the site window's "Cameras…" opens.
  std::function<void()> openCameras;
  // What the site window's "Which camera…" does for a placement.
  std::function<void(std::size_t row)> chooseCameraFor;
  // Each new site window is handed here once made: the program offers its help in it.
  std::function<void(SiteWindow&)> windowMade;

 protected:
  // Closing the main window closes the site window first, and a site left unsaved may stop it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& m_mainWindow;
  PlannerLauncher& m_plannerLauncher;
  SitePlan m_plan;
  QAction* m_site;
  QAction* m_closePlacement;
  QPointer<SiteWindow> m_shown;
};

}  // namespace tarvisk
