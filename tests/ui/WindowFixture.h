#pragma once

#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>

#include "FrmMain.h"
#include "MainWindow.h"
#include "PlanningTips.h"
#include "RecordingMessageBox.h"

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

}  // namespace tarvisk
