#pragma once

#include <string_view>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "RecordedWindow.h"
#include "Roads.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"

namespace tarvisk::bench {

// What the event loop does after an action: the posted events, among them the window's update
// request, which repaints every widget that changed and flushes the frame.
inline void showPendingChanges() {
  QApplication::processEvents();
}

// The window as the program shows it, with messages answered at once so that nothing can wait
// on a modal dialog.
template <typename Recorded = RecordedWindow>
struct Shown : Recorded {
  bool active = false;

  Shown() {
    this->window.show();
    active = QTest::qWaitForWindowActive(&this->window);
    showPendingChanges();
  }

  template <typename W>
  W* widget(std::string_view name) const {
    return this->window.template findChild<W*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  }
};
using ShownWindow = Shown<RecordedWindow>;

// The mounting planner opened from the shown window on the typical camera, with a focal length of
// 8.0 and the caret at the end of the camera height 4.0; null where it does not open.
inline PlannerWindow* openTypicalPlanner(Shown<PlannedWindow>& shown) {
  chooseTypicalCamera(shown.form);
  PlannerLauncher& launcher = *shown.window.plannerLauncher();
  launcher.open();
  PlannerWindow* planner = launcher.planner();
  auto* edit =
      planner ? planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight")) : nullptr;
  auto* focalLength =
      planner ? planner->findChild<QLineEdit*>(QStringLiteral("TxtFocalLength")) : nullptr;
  if (!edit || !focalLength || !QTest::qWaitForWindowExposed(planner)) return nullptr;
  focalLength->setText(QStringLiteral("8.0"));
  shown.planner.TxtFocalLength.setText("8.0");
  edit->setFocus(Qt::OtherFocusReason);
  edit->end(false);
  showPendingChanges();
  return planner;
}

}  // namespace tarvisk::bench
