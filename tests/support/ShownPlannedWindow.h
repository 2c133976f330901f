#pragma once

#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QTest>

#include "RecordedWindow.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk {

// The planned window as a person finds it after starting the program: shown and active.
inline bool shownAndActive(PlannedWindow& shown) {
  shown.window.show();
  return QTest::qWaitForWindowActive(&shown.window);
}

// The planner opened from the main window by its key; null when it did not open.
inline PlannerWindow* plannerOpenedByKey(PlannedWindow& shown) {
  QTest::keyClick(&shown.window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  return shown.window.plannerLauncher()->planner();
}

// The site window opened at `size`, its messages kept in `told` and unsaved changes discarded
// when asked, so that no dialog opens; null when it was not shown.
inline SiteWindow* siteWindowShown(PlannedWindow& shown, QStringList& told, QSize size) {
  SiteWindow& site = shown.window.siteLauncher()->open();
  site.tell = [&told](const QString& text) { told << text; };
  site.askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
  site.resize(size);
  return QTest::qWaitForWindowExposed(&site) ? &site : nullptr;
}

}  // namespace tarvisk
