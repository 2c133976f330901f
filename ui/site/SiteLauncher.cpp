#include "site/SiteLauncher.h"

#include <QAction>
#include <QWidget>

#include "common/QtText.h"
#include "planner/PlannerLauncher.h"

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
}

SiteWindow& SiteLauncher::open() {
  if (m_shown && !m_shown->isVisible()) delete m_shown.data();
  if (!m_shown) {
    m_shown = new SiteWindow(m_plan, &m_mainWindow);
    m_shown->openInPlanner = [this](std::size_t row) {
      m_plannerLauncher.open();
      m_plan.openPlacement(row);
    };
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
