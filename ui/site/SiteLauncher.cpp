/*
 * Ties one site plan, which lives as long as the launcher, to at most one window showing it. The
 * menu action, a dropped file and openFile all go through open(), which makes the window when
 * there is none, connects its callbacks to the planner and to the launcher's own functions, and
 * brings it to the front. An event filter on the main window closes the site window first and can
 * stop the main window from closing.
 */
#include "site/SiteLauncher.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include "common/QtText.h"
#include "planner/PlannerLauncher.h"
#include "site/SiteFileDrops.h"

namespace tarvisk {

SiteLauncher::SiteLauncher(QWidget& mainWindow, MountingPlanner& planner,
                           DensityChoice& densityChoice, PlannerLauncher& plannerLauncher)
    : QObject(&mainWindow),
      m_mainWindow(mainWindow),
      m_plannerLauncher(plannerLauncher),
      m_plan(planner, densityChoice),
      m_site(new QAction(toQString(SitePlanCommand), &mainWindow)),
      m_closePlacement(new QAction(QStringLiteral("Close placement"), &mainWindow)) {
  m_site->setObjectName(QStringLiteral("SitePlan"));
  m_site->setShortcut(shortcut());
  m_site->setShortcutContext(Qt::WindowShortcut);
  m_site->setShortcutVisibleInContextMenu(true);
  connect(m_site, &QAction::triggered, this, [this] { open(); });
  mainWindow.addAction(m_site);
  m_closePlacement->setObjectName(QStringLiteral("ClosePlacement"));
  connect(m_closePlacement, &QAction::triggered, this, [this] { m_plan.closePlacement(); });
  mainWindow.installEventFilter(this);
  new SiteFileDrops(mainWindow, [this](const QString& path) { open().openAsked(path); });
}

// The window goes before the site it shows; whatever was to be asked was asked on closing.
SiteLauncher::~SiteLauncher() {
  if (!m_shown) return;
  // Anything that still asks while the window is torn down gets Discard, with no dialog.
  m_shown->askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
  delete m_shown.data();
}

bool SiteLauncher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_mainWindow && event->type() == QEvent::Close && m_shown &&
      m_shown->isVisible() && !m_shown->close()) {
    event->ignore();
    return true;
  }
  return false;
}

SiteWindow& SiteLauncher::open() {
  // A closed window may still exist, since WA_DeleteOnClose deletes it only later. It must go
  // before a new one is made: its destructor clears the plan's Changed, which would cut off the
  // new window.
  if (m_shown && !m_shown->isVisible()) delete m_shown.data();
  if (!m_shown) {
    m_shown = new SiteWindow(m_plan, &m_mainWindow);
    // The member is looked up at each call, so it may be set after the window is made.
    m_shown->openCameras = [this] {
      if (openCameras) openCameras();
    };
    m_shown->chooseCameraFor = [this](std::size_t row) {
      if (chooseCameraFor) chooseCameraFor(row);
    };
    m_shown->openInPlanner = [this](std::size_t row) {
      m_plannerLauncher.open();
      m_plan.openPlacement(row);
    };
    if (windowMade) windowMade(*m_shown);
  }
  m_shown->show();
  m_shown->raise();
  m_shown->activateWindow();
  return *m_shown;
}

bool SiteLauncher::openFile(const QString& path) {
  return open().openFile(path);
}

}  // namespace tarvisk
