#pragma once

#include <QEvent>
#include <QObject>

namespace tarvisk {

// Counts the paint events of the widgets it is installed on as an event filter.
class PaintCounter : public QObject {
 public:
  int painted = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++painted;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace tarvisk
