#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <cstdio>
#include <ctime>

namespace tarvisk::bench {

// Ends the program once the watched window's first frame is on the screen, and prints the
// monotonic clock at that moment, so that the launcher can tell how long the process took to get
// there. Installed as an event filter on the window.
class QuitAtFirstPaint : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_painting) {
      m_painting = true;
      // Queued: it runs once this frame, every child widget included, is painted and flushed.
      QMetaObject::invokeMethod(this, &QuitAtFirstPaint::report, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static void report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first_paint_ns %lld\n",
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    QCoreApplication::quit();
  }

  bool m_painting = false;
};

}  // namespace tarvisk::bench
