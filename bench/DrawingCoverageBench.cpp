// The drawing of a floor of 100 cameras, some 500 wall segments and 20 zones in the site window:
// one camera dragged by the mouse across its room, each step until the drawing is repainted (its
// footprint cut by the walls again, every zone's coverage at every level made again, the zone
// list's figures and the zones' labels written again), and the same with the level map shown.
// Prints
//   coverage drawing_NAME MEDIAN_MS P95_MS COUNT
// for each, the times of single drag steps, beside the coverage's own rows. With --instructions
// it takes 20 steps instead and asks callgrind, when it runs under it, to dump their count as
// "coverage drawing_drag 20".
//   tarvisk_bench_drawn_coverage
//   valgrind --tool=callgrind tarvisk_bench_drawn_coverage --instructions

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "RecordedWindow.h"
#include "common/Fonts.h"
#include "drawing/DrawingPane.h"
#include "site/SiteFile.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk::bench {
namespace {

// Rooms of 20 × 20 m, ten by five: a floor of 200 × 100 m, as the coverage's own bench.
constexpr double Room = 20;
constexpr int RoomsAcross = 10;
constexpr int RoomsDown = 5;
constexpr double WallPiece = 4.9;  // m: with the doors, a little over 500 segments

void addGridWall(Floor& floor, coverage::Xy from, coverage::Xy to, bool doors) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const int pieces = static_cast<int>(std::ceil(length / WallPiece));
  FloorWall wall;
  for (int i = 0; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces;
    wall.shape.points.push_back({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
  }
  if (doors)
    for (double side = 0; side < length; side += Room)
      wall.shape.doors.push_back({side + 9.4, 1.2});
  floor.walls.push_back(std::move(wall));
}

// Two cameras in each room, in opposite corners, looking across it; a zone in 20 of the rooms.
Site benchSite() {
  Site site;
  site.name = "Bench floor";
  Floor& floor = site.floors.front();
  for (int i = 0; i <= RoomsAcross; ++i)
    addGridWall(floor, {i * Room, 0}, {i * Room, RoomsDown * Room}, i > 0 && i < RoomsAcross);
  for (int i = 0; i <= RoomsDown; ++i)
    addGridWall(floor, {0, i * Room}, {RoomsAcross * Room, i * Room}, i > 0 && i < RoomsDown);
  int number = 0;
  for (int across = 0; across < RoomsAcross; ++across) {
    for (int down = 0; down < RoomsDown; ++down) {
      const double x = across * Room;
      const double y = down * Room;
      for (int corner = 0; corner < 2; ++corner) {
        Placement placement;
        placement.number = ++number;
        placement.name = "Camera " + std::to_string(number);
        placement.plan.camera = {{}, {}, 4.8, 3.6, 1920};
        placement.plan.focalLength = 4;
        placement.plan.cameraHeight = 3;
        placement.plan.targetHeight = 1.6;
        placement.plan.targetDistance = 8;
        placement.position = corner == 0 ? DrawingPosition{0, x + 1, y + 1, 135, {}}
                                         : DrawingPosition{0, x + Room - 1, y + Room - 1, 315, {}};
        site.placements.push_back(std::move(placement));
      }
      if ((across + down) % 5 == 0) {
        FloorZone zone;
        zone.name = "Zone " + std::to_string(floor.zones.size() + 1);
        zone.outline = {{x + 5, y + 5}, {x + 15, y + 5}, {x + 15, y + 15}, {x + 5, y + 15}};
        zone.level = "Perceive";
        floor.zones.push_back(std::move(zone));
      }
    }
  }
  return site;
}

struct Timing {
  double median = 0;
  double p95 = 0;
};

Timing timingOf(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
}

void print(std::string_view name, const std::vector<double>& ms) {
  const Timing t = timingOf(ms);
  std::printf("coverage drawing_%.*s %.3f %.3f %zu\n", static_cast<int>(name.size()), name.data(),
              t.median, t.p95, ms.size());
}

int run(bool instructions) {
  installFontSubstitutions();
  PlannedWindow shown;
  shown.window.show();
  SiteWindow& site = shown.window.siteLauncher()->open();
  site.tell = [](const QString&) {};
  site.askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
  site.resize(1600, 1000);
  site.show();
  QApplication::processEvents();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("bench.tarvisk"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(QByteArray::fromStdString(writeSite(benchSite())));
  file.close();
  if (!site.openFile(path)) return 1;
  DrawingPane& pane = site.drawing();
  DrawingView& view = pane.view();
  // The room of the camera dragged at 1:200 or so, the whole room in view.
  view.zoomTo(8);
  view.centerOn(50, 50);
  QApplication::processEvents();
  view.viewport()->repaint();

  // Camera 21 stands in the corner of the room from (40, 40): dragged along its diagonal.
  const std::size_t row = 20;
  const auto at = [&](int step) {
    const double t = (step % 40) / 40.0;
    return view.mapFromScene(QPointF(41 + 16 * t, 41 + 8 * t));
  };
  std::vector<double>* handled = nullptr;
  const auto drag = [&](int steps, std::vector<double>* ms) {
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(0));
    for (int step = 1; step <= steps; ++step) {
      const auto start = std::chrono::steady_clock::now();
      QMouseEvent move(QEvent::MouseMove, QPointF(at(step)), view.viewport()->mapToGlobal(at(step)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(view.viewport(), &move);
      const auto moved = std::chrono::steady_clock::now();
      // What the step marked for repainting, as the event loop paints it.
      QApplication::processEvents();
      if (handled)
        handled->push_back(std::chrono::duration<double, std::milli>(moved - start).count());
      if (ms) {
        ms->push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
      }
    }
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(steps));
    QApplication::processEvents();
  };
  (void)row;
  if (instructions) {
    drag(2, nullptr);
    CALLGRIND_ZERO_STATS;
    drag(20, nullptr);
    CALLGRIND_DUMP_STATS_AT("coverage drawing_drag 20");
    return 0;
  }
  std::vector<double> plain;
  std::vector<double> model;
  handled = &model;
  for (int round = 0; round < 5; ++round) drag(40, &plain);
  handled = nullptr;
  print("drag_step_repainted", plain);
  print("drag_step_model", model);
  view.showLevelMap(true);
  std::vector<double> mapped;
  for (int round = 0; round < 3; ++round) drag(40, &mapped);
  print("drag_step_level_map", mapped);
  // The whole floor's level map drawn from nothing, the view showing all of it.
  view.zoomTo(4);
  view.centerOn(100, 50);
  std::vector<double> whole;
  for (int i = 0; i < 10; ++i) {
    const auto start = std::chrono::steady_clock::now();
    view.refresh();
    view.viewport()->repaint();
    whole.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  print("level_map_whole_floor", whole);
  return 0;
}

}  // namespace
}  // namespace tarvisk::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const bool instructions = argc > 1 && std::string_view(argv[1]) == "--instructions";
  return tarvisk::bench::run(instructions);
}
