/*
 * Puts one action on the main window and shares it among the window's shortcut, the text boxes'
 * edit menus and the diagram's context menu, so that they all end in open(). A frame's menu finds
 * the same action again by its object name. The constructor looks for the boxes and the diagram
 * among the window's existing children, so those widgets must be built before it runs.
 */
#include "PlannerLauncher.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include "PlannerWindow.h"
#include "QtText.h"
#include "TextBoxEdit.h"

namespace tarvisk {

namespace {

const QString PlanActionName = QStringLiteral("PlanMounting");

}  // namespace

PlannerLauncher::PlannerLauncher(QWidget& mainWindow, MountingPlanner& planner,
                                 DensityChoice& densityChoice)
    : QObject(&mainWindow),
      m_mainWindow(mainWindow),
      m_planner(planner),
      m_densityChoice(densityChoice) {
  auto* plan = new QAction(toQString(PlanMountingCommand), &mainWindow);
  plan->setObjectName(PlanActionName);
  plan->setShortcut(shortcut());
  plan->setShortcutContext(Qt::WindowShortcut);
  plan->setShortcutVisibleInContextMenu(true);
  connect(plan, &QAction::triggered, this, &PlannerLauncher::open);
  // Added to the window, the shortcut works wherever the focus is in it.
  mainWindow.addAction(plan);

  auto* separator = new QAction(&mainWindow);
  separator->setSeparator(true);
  for (TextBoxEdit* box : mainWindow.findChildren<TextBoxEdit*>()) {
    box->addMenuAction(separator);
    box->addMenuAction(plan);
  }
  offerOnDiagram(*plan);
  mainWindow.installEventFilter(this);
}

void PlannerLauncher::open() {
  // The QPointer turns null when the planner window is deleted; the next call then starts the
  // planner anew before a window is built on it.
  if (!m_shown) {
    m_planner.start();
    m_shown = new PlannerWindow(m_planner, m_densityChoice, &m_mainWindow);
  }
  m_shown->show();
  m_shown->raise();
  m_shown->activateWindow();
}

bool PlannerLauncher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &m_mainWindow && event->type() == QEvent::Close && m_shown) m_shown->close();
  // False lets the main window go on to handle its own close.
  return false;
}

void PlannerLauncher::offerOnDiagram(QAction& plan) {
  auto* diagram = m_mainWindow.findChild<QWidget*>(QStringLiteral("Image1"));
  if (!diagram) return;
  diagram->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(diagram, &QWidget::customContextMenuRequested, this, [diagram, &plan](QPoint at) {
    // The menu is deleted as it closes, but the action belongs to the main window and outlives it.
    auto* menu = new QMenu(diagram);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(&plan);
    menu->popup(diagram->mapToGlobal(at));
  });
}

void appendPlanMounting(QMenu& menu, const QWidget& mainWindow) {
  auto* plan = mainWindow.findChild<QAction*>(PlanActionName, Qt::FindDirectChildrenOnly);
  // Without the action the menu stays as it was, with no separator left at its end.
  if (!plan) return;
  menu.addSeparator();
  menu.addAction(plan);
}

}  // namespace tarvisk
