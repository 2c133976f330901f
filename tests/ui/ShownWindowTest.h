#pragma once

#include <memory>

#include <QLineEdit>
#include <QObject>

#include "WindowFixture.h"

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
  // The box cameras, "KT-B610", "KT-VZ31/8S", then 10 typed as the angle calculator's distance.
  void takeTypicalRoad();

  std::unique_ptr<RecordedWindow> m_shown;
};

}  // namespace tarvisk
