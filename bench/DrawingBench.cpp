// The site's drawing in the site window, on the offscreen platform: a site of 100 placements on a
// 100 × 60 m floor whose plan is a 20-megapixel picture. One camera dragged with the mouse at the
// drawing's 1:200, each step timed from the pointer's move until the view is repainted (the model
// moves it and places its footprint again, the view paints the stretch it left and the one it
// reaches, plan picture included); and the site opened from its file, timed to the site window's
// first frame with the table and the drawing's cameras, and on to the plan picture shown. Prints
//   drawing NAME MEDIAN_MS P95_MS COUNT
// With --instructions it takes 20 drag steps instead and asks callgrind, when it runs under it, to
// dump their count as "drawing drag 20".
//   tarvisk_bench_drawing
//   valgrind --tool=callgrind --instr-atstart=no tarvisk_bench_drawing --instructions

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "ShownWindow.h"
#include "SiteCases.h"
#include "common/Fonts.h"
#include "drawing/DrawingPane.h"
#include "site/SiteFile.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double PlanWidth = 100;  // m
constexpr double PlanHeight = 60;  // m
// 58 pixels a metre: 5800 × 3480, a little over 20 megapixels.
constexpr int PixelsPerMetre = 58;
constexpr int Placements = 100;
// 1:200 on a screen of 96 pixels to the inch: 5 mm of screen a metre.
constexpr double ZoomAt1To200 = 96.0 / 25.4 * 1000.0 / 200.0;
constexpr std::size_t DraggedRow = 44;

double milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void report(std::string_view name, std::vector<double> times) {
  if (times.empty()) {
    std::printf("drawing %.*s error\n", static_cast<int>(name.size()), name.data());
    return;
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
  std::printf("drawing %.*s %.3f %.3f %zu\n", static_cast<int>(name.size()), name.data(), median,
              p95, times.size());
  std::fflush(stdout);
}

// A floor plan as a CAD program exports it: rooms of 10 × 6 m in grey walls, a coloured line in
// each and a room number, on white.
bool writePlanPicture(const QString& path) {
  QImage plan(PlanWidth * PixelsPerMetre, PlanHeight * PixelsPerMetre, QImage::Format_RGB32);
  plan.fill(Qt::white);
  QPainter painter(&plan);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(40);
  painter.setFont(font);
  for (int across = 0; across < 10; ++across) {
    for (int down = 0; down < 10; ++down) {
      const QRectF room(across * 10 * PixelsPerMetre, down * 6 * PixelsPerMetre,
                        10 * PixelsPerMetre, 6 * PixelsPerMetre);
      painter.setPen(QPen(QColor(60, 60, 60), 8));
      painter.drawRect(room.adjusted(4, 4, -4, -4));
      painter.setPen(QPen(QColor::fromHsv((across * 36 + down * 7) % 360, 160, 200), 3));
      painter.drawLine(room.topLeft() + QPointF(40, 80), room.bottomRight() - QPointF(40, 40));
      painter.setPen(Qt::black);
      painter.drawText(room.adjusted(30, 20, 0, 0), QString::number(across * 10 + down + 1));
    }
  }
  painter.end();
  return plan.save(path, "PNG");
}

// The benchmark's site: the placements in ten rows of ten over the floor, each looking its own
// way, on the plan of that name, scaled by its width.
std::string siteText(const std::string& planFile) {
  Site site = mixedSite(Placements);
  site.floors[0].planFile = planFile;
  site.floors[0].scale = PlanScale{{0, 0}, {PlanWidth * PixelsPerMetre, 0}, PlanWidth, {}};
  for (int i = 0; i < Placements; ++i) {
    DrawingPosition at;
    at.x = 5 + 10 * (i % 10);
    at.y = 3 + 6 * (i / 10);
    at.heading = (i * 37) % 360;
    site.placements[static_cast<std::size_t>(i)].position = at;
  }
  return writeSite(site);
}

bool writeText(const QString& path, const std::string& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(text.data(), static_cast<qint64>(text.size())) ==
             static_cast<qint64>(text.size());
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
 public:
  int painted = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++painted;
    return QObject::eventFilter(watched, event);
  }
};

// Waits, handling events, until `done` or five seconds have passed.
template <typename Done>
bool waitFor(Done done) {
  const auto until = Clock::now() + std::chrono::seconds(5);
  while (!done() && Clock::now() < until) QApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

struct Opened {
  double siteShownMs = 0;
  double planShownMs = 0;
};

// The site opened from its file in the site window already open: to the window's next frame,
// then on to the frame that shows the plan.
std::optional<Opened> openSite(SiteWindow& window, const QString& path) {
  DrawingPane& pane = window.drawing();
  PaintCounter windowPaints;
  PaintCounter drawingPaints;
  window.installEventFilter(&windowPaints);
  pane.view().viewport()->installEventFilter(&drawingPaints);
  const auto started = Clock::now();
  if (!window.openFile(path)) return std::nullopt;
  showPendingChanges();
  Opened opened;
  opened.siteShownMs = milliseconds(Clock::now() - started);
  const bool shown = drawingPaints.painted > 0 && windowPaints.painted > 0 &&
                     pane.drawing().placedRows().size() == Placements;
  drawingPaints.painted = 0;
  if (!waitFor([&] { return pane.planShown(); })) return std::nullopt;
  showPendingChanges();
  opened.planShownMs = milliseconds(Clock::now() - started);
  if (!shown || drawingPaints.painted == 0) return std::nullopt;
  return opened;
}

void sendMouse(QWidget& viewport, QEvent::Type type, QPointF at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, viewport.mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(&viewport, &event);
}

int run(bool instructions) {
  QTemporaryDir folder;
  const QDir into(folder.path());
  if (!folder.isValid() || !writePlanPicture(into.filePath(QStringLiteral("plan-a.png"))) ||
      !QFile::copy(into.filePath(QStringLiteral("plan-a.png")),
                   into.filePath(QStringLiteral("plan-b.png"))) ||
      !writeText(into.filePath(QStringLiteral("site-a.tarvisk")), siteText("plan-a.png")) ||
      !writeText(into.filePath(QStringLiteral("site-b.tarvisk")), siteText("plan-b.png"))) {
    std::fprintf(stderr, "the benchmark's site cannot be written\n");
    return 1;
  }

  Shown<PlannedWindow> shown;
  SiteWindow& window = shown.window.siteLauncher()->open();
  window.tell = [](const QString& text) {
    std::fprintf(stderr, "told: %s\n", text.toLocal8Bit().constData());
  };
  window.askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
  window.resize(1400, 800);
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  showPendingChanges();

  // Each opening reads the other file, so that its plan is read again.
  std::vector<double> siteShown;
  std::vector<double> planShown;
  for (int i = 0; i < (instructions ? 1 : 11); ++i) {
    const QString path = into.filePath(i % 2 == 0 ? QStringLiteral("site-a.tarvisk")
                                                  : QStringLiteral("site-b.tarvisk"));
    const std::optional<Opened> opened = openSite(window, path);
    if (!opened) {
      std::fprintf(stderr, "the site or its plan is not shown\n");
      break;
    }
    siteShown.push_back(opened->siteShownMs);
    planShown.push_back(opened->planShownMs);
  }
  if (!instructions) {
    report("open_site_shown", siteShown);
    report("open_plan_shown", planShown);
  }
  if (planShown.empty()) return 1;

  DrawingPane& pane = window.drawing();
  DrawingView& view = pane.view();
  QWidget& viewport = *view.viewport();
  view.zoomTo(ZoomAt1To200);
  const DrawingPosition start = *pane.drawing().position(DraggedRow);
  view.centerOn(start.x, start.y);
  showPendingChanges();
  const QPointF grabbed = view.mapFromScene(QPointF(start.x, start.y));
  sendMouse(viewport, QEvent::MouseButtonPress, grabbed);
  showPendingChanges();
  if (pane.drawing().chosen() != DraggedRow) {
    std::fprintf(stderr, "the camera is not grabbed\n");
    return 1;
  }

  // The pointer goes round a circle of 3 m, a little further each step.
  PaintCounter paints;
  viewport.installEventFilter(&paints);
  const double radius = 3 * ZoomAt1To200;
  const auto step = [&](int i) {
    const double angle = i * 0.05;
    sendMouse(viewport, QEvent::MouseMove,
              grabbed + QPointF(radius * std::sin(angle), radius * (1 - std::cos(angle))));
    showPendingChanges();
  };
  std::vector<double> times;
  if (instructions) {
    step(1);
    // Run with --instr-atstart=no: writing and reading the plan is not counted, and goes faster.
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int i = 2; i <= 21; ++i) step(i);
    CALLGRIND_DUMP_STATS_AT("drawing drag 20");
  } else {
    for (int i = 1; i <= 400; ++i) {
      const int before = paints.painted;
      const auto started = Clock::now();
      step(i);
      times.push_back(milliseconds(Clock::now() - started));
      if (paints.painted == before) {
        std::fprintf(stderr, "a drag step left the drawing unpainted\n");
        times.clear();
        break;
      }
    }
  }
  const DrawingPosition moved = *pane.drawing().position(DraggedRow);
  sendMouse(viewport, QEvent::MouseButtonRelease, view.mapFromScene(QPointF(moved.x, moved.y)));
  showPendingChanges();
  const auto& placed = window.drawing().drawing().plan().site().placements[DraggedRow].position;
  if (!placed || std::hypot(placed->x - start.x, placed->y - start.y) < 0.5) {
    std::fprintf(stderr, "the drag did not move the camera\n");
    return 1;
  }
  if (!instructions) report("drag", times);
  return 0;
}

}  // namespace
}  // namespace tarvisk::bench

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool instructions = argc > 1 && std::string_view(argv[1]) == "--instructions";
  QApplication application(argc, argv);
  tarvisk::installFontSubstitutions();
  return tarvisk::bench::run(instructions);
}
