#pragma once

#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QObject>

#include "RecordedWindow.h"

namespace tarvisk {

// The base of a QtTest class whose every test gets a freshly loaded window, shown and active,
// whose message boxes are only recorded. QtTest runs these slots for the derived class too.
class ShownWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

 protected:
  template <typename W>
  W* widget(const char* name) const {
    return widgetNamed<W>(m_shown->window, name);
  }
  QLineEdit* edit(const char* name) const { return widget<QLineEdit>(name); }
  // A label as it stands once the event loop has shown the label changes of the last action.
  QLabel* shownLabel(const char* name) const {
    QApplication::processEvents();
    return widget<QLabel>(name);
  }
  // The box cameras chosen in the model, "KT-B610" and "KT-VZ31/8S" clicked, then 10 typed as the
  // angle calculator's distance; the focus stays where it was.
  void takeTypicalRoad();

  std::unique_ptr<RecordedWindow> m_shown;
};

}  // namespace tarvisk
