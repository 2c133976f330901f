// The windows the calculator opens, each timed from the request (F1, the site plan's and the
// planner's commands) to its first frame painted and flushed, the first time and then again after
// closing it; and the resident memory after the start, with each window first open and along 10,000
// keys in the planner. Prints
//   open_ms WINDOW FIRST MEDIAN_AGAIN
//   resident_mib WHEN MIB
//   tarvisk_bench_windows [TIMES]      (21 openings after the first unless given)

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "Resident.h"
#include "ShownWindow.h"
#include "common/Fonts.h"
#include "site/SiteLauncher.h"

namespace tarvisk::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for the first frame of a window other than the one given: once a paint of it has begun,
// the next turn of the event loop comes after the whole frame is painted and flushed.
class FirstFrameOfAnother : public QObject {
 public:
  explicit FirstFrameOfAnother(const QWidget& existing) : m_existing(existing) {
    qApp->installEventFilter(this);
  }
  ~FirstFrameOfAnother() override { qApp->removeEventFilter(this); }

  // The window that painted, once its frame is done; null if none did within five seconds.
  QWidget* waitForIt() {
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (!m_done && Clock::now() < until) QApplication::processEvents(QEventLoop::AllEvents, 50);
    return m_done ? m_painted : nullptr;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      if (window != &m_existing) {
        m_painted = window;
        QMetaObject::invokeMethod(
            this, [this] { m_done = true; }, Qt::QueuedConnection);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QWidget& m_existing;
  QWidget* m_painted = nullptr;
  bool m_done = false;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Milliseconds from the request to the window's first frame; the window is left open. The main
// window is in front when it is asked, as it is when a person asks.
double openOnce(QWidget& main, const std::function<void()>& request, QWidget** opened) {
  main.activateWindow();
  if (!QTest::qWaitForWindowActive(&main)) std::fprintf(stderr, "the main window stays inactive\n");
  showPendingChanges();
  FirstFrameOfAnother frame(main);
  const auto started = Clock::now();
  request();
  *opened = frame.waitForIt();
  return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

void closeAndDelete(QWidget* window) {
  const QPointer<QWidget> closing(window);
  window->close();
  // A window that is deleted on closing goes with the deferred deletes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  if (closing && closing->isVisible()) std::fprintf(stderr, "a window stays open\n");
}

void timeOpening(const char* name, QWidget& main, const std::function<void()>& request, int times) {
  QWidget* opened = nullptr;
  const double first = openOnce(main, request, &opened);
  std::printf("resident_mib with_%s %.2f\n", name, residentMiB());
  std::vector<double> again;
  for (int i = 0; i < times && opened; ++i) {
    closeAndDelete(opened);
    again.push_back(openOnce(main, request, &opened));
  }
  if (!opened) {
    std::printf("open_ms %s error\n", name);
    return;
  }
  closeAndDelete(opened);
  std::printf("open_ms %s %.2f %.2f\n", name, first, median(again));
  std::fflush(stdout);
}

}  // namespace
}  // namespace tarvisk::bench

int main(int argc, char* argv[]) {
  using namespace tarvisk::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int times = 21;
  if (argc > 1) std::from_chars(argv[1], argv[1] + std::string_view(argv[1]).size(), times);
  QApplication application(argc, argv);
  tarvisk::installFontSubstitutions();

  Shown<tarvisk::PlannedWindow> shown;
  std::printf("resident_mib after_start %.2f\n", residentMiB());
  auto* box = shown.widget<QLineEdit>("Txt_ang_L");
  timeOpening(
      "help", shown.window, [box] { QTest::keyClick(box, Qt::Key_F1); }, times);
  tarvisk::SiteLauncher& site = *shown.window.siteLauncher();
  timeOpening(
      "site", shown.window, [&site] { site.open(); }, times);
  tarvisk::PlannerLauncher& launcher = *shown.window.plannerLauncher();
  timeOpening(
      "planner", shown.window, [&launcher] { launcher.open(); }, times);

  // The planner's keys, a digit after the camera height and a backspace in turn.
  tarvisk::PlannerWindow* planner = openTypicalPlanner(shown);
  if (!planner) return 1;
  auto* height = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
  for (int key = 1; key <= 10000; ++key) {
    QTest::keyClick(height, key % 2 != 0 ? Qt::Key_5 : Qt::Key_Backspace);
    showPendingChanges();
    if (key == 1000 || key == 10000) {
      std::printf("resident_mib after_%d_planner_keys %.2f\n", key, residentMiB());
    }
  }
  return 0;
}
