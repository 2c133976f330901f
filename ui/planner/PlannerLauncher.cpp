#include "planner/PlannerLauncher.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include "common/QtText.h"
#include "planner/PlannerWindow.h"

namespace tarvisk {

PlannerLauncher::PlannerLauncher(QWidget& mainWindow, MountingPlanner& planner,
                                 DensityChoice& densityChoice)
    : QObject(&mainWindow),
      m_mainWindow(mainWindow),
      m_planner(planner),
      m_densityChoice(densityChoice),
      m_plan(new QAction(toQString(PlanMountingCommand), &mainWindow)) {
  m_plan->setObjectName(QStringLiteral("PlanMounting"));
  m_plan->setShortcut(shortcut());
  m_plan->setShortcutContext(Qt::WindowShortcut);
  m_plan->setShortcutVisibleInContextMenu(true);
  connect(m_plan, &QAction::triggered, this, &PlannerLauncher::open);
  // Added to the window, the shortcut works wherever the focus is in it.
  mainWindow.addAction(m_plan);
  mainWindow.installEventFilter(this);
}

void PlannerLauncher::offerOn(QWidget& widget) {
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&widget, &QWidget::customContextMenuRequested, this, [this, &widget](QPoint at) {
    auto* menu = new QMenu(&widget);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(m_plan);
    menu->addActions(m_offered);
    menu->popup(widget.mapToGlobal(at));
  });
}

void PlannerLauncher::open() {
  // A closed planner lingers until its deferred delete; it goes now, so that it is never shown
  // again and its end cannot stop the planner that replaces it.
  if (m_shown && !m_shown->isVisible()) delete m_shown.data();
  if (!m_shown) {
    m_planner.start();
    m_shown = new PlannerWindow(m_planner, m_densityChoice, &m_mainWindow);
    emit opened(*m_shown);
  }
  m_shown->show();
  m_shown->raise();
  m_shown->activateWindow();
}

bool PlannerLauncher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_mainWindow && event->type() == QEvent::Close && m_shown) m_shown->close();
  return false;
}

}  // namespace tarvisk
