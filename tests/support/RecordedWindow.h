#pragma once

#include <QApplication>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>

#include "RecordingMessageBox.h"
#include "main/FrmMain.h"
#include "main/MainWindow.h"
#include "planner/MountingPlanner.h"
#include "tips/PlanningTips.h"

namespace tarvisk {

// A freshly loaded window, with its planning tips, whose message boxes are only recorded and
// answered at once, so that no test can wait on a modal dialog.
struct RecordedWindow {
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice density;
  PlanningTips tips{form, density};
  MainWindow window{form, density};
};

// The same with the mounting planner the program gives it, which the window's menus and its
// shortcut open.
struct PlannedWindow {
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice density;
  PlanningTips tips{form, density};
  MountingPlanner planner{form, density};
  MainWindow window{form, density, &planner};
};

// Finds a widget of the window by its control's name.
template <typename W>
W* widgetNamed(const QWidget& window, const char* name) {
  return window.findChild<W*>(QString::fromLatin1(name));
}

// Clicks a list's item as a person would; false when the list does not offer it.
inline bool clickItem(const QWidget& window, const char* list, const char* item) {
  auto* view = widgetNamed<QListWidget>(window, list);
  if (!view) return false;
  const QList<QListWidgetItem*> found =
      view->findItems(QString::fromLatin1(item), Qt::MatchExactly);
  if (found.isEmpty()) return false;
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualItemRect(found.front()).center());
  return true;
}

// The typical road through the widgets as a person takes it: a click on the box cameras,
// "KT-B610", "KT-VZ31/8S", then a click into the angle calculator's distance, which keeps the
// focus, and 10 typed there. False when a widget or an item is missing.
inline bool takeTypicalRoad(QWidget& window) {
  auto* boxCameras = widgetNamed<QWidget>(window, "OptCameraType(0)");
  auto* distance = widgetNamed<QWidget>(window, "Txt_ang_L");
  if (!boxCameras || !distance) return false;
  QTest::mouseClick(boxCameras, Qt::LeftButton);
  if (!clickItem(window, "LstCamera", "KT-B610") || !clickItem(window, "LstLens", "KT-VZ31/8S"))
    return false;
  QTest::mouseClick(distance, Qt::LeftButton);
  QApplication::processEvents();
  QTest::keyClicks(distance, QStringLiteral("10"));
  QApplication::processEvents();
  return true;
}

}  // namespace tarvisk
