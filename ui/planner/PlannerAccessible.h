#pragma once

class QWidget;

namespace tarvisk {

// The roles assistive technology reads the planner by, which Qt does not give the widgets
// itself: the side view a graphic, each option pair a named group, the status line a status bar
// and the notice above it an alert.
void installPlannerAccessibleInterfaces();

// The notice changed: an alert makes a screen reader speak it where the focus is.
void announceNotice(QWidget& notice);

}  // namespace tarvisk
