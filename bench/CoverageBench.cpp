// A floor of 100 cameras, some 500 wall segments and 20 zones: one camera dragged across its room
// (its footprint cut by the walls again and every zone's coverage at every level made again), the
// whole site's coverage from nothing, and the level map of the whole floor. Prints
//   coverage NAME MEDIAN_MS P95_MS COUNT
// for each, the times of single actions. With --instructions it takes 20 drags instead and asks
// callgrind, when it runs under it, to dump their count as "coverage drag 20".
//   tarvisk_bench_coverage      valgrind --tool=callgrind tarvisk_bench_coverage --instructions

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string_view>
#include <vector>

#include "coverage/Coverage.h"

namespace tarvisk::coverage {
namespace {

constexpr std::size_t Levels = 7;
// Rooms of 20 × 20 m, ten by five: a floor of 200 × 100 m.
constexpr double Room = 20;
constexpr int RoomsAcross = 10;
constexpr int RoomsDown = 5;
constexpr double WallPiece =
    4.9;  // m: the walls' pieces; with the doors, a little over 500 segments

// A wall along a grid line, in pieces, with a 1.2 m door in the middle of each room's side.
void addGridWall(std::vector<Wall>& walls, Xy from, Xy to, bool doors) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  const int pieces = static_cast<int>(std::ceil(length / WallPiece));
  Wall wall;
  for (int i = 0; i <= pieces; ++i) {
    const double t = static_cast<double>(i) / pieces;
    wall.points.push_back({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
  }
  if (doors)
    for (double side = 0; side < length; side += Room) wall.doors.push_back({side + 9.4, 1.2});
  walls.push_back(std::move(wall));
}

std::vector<Wall> floorWalls() {
  std::vector<Wall> walls;
  for (int i = 0; i <= RoomsAcross; ++i) {
    const double x = i * Room;
    addGridWall(walls, {x, 0}, {x, RoomsDown * Room}, i > 0 && i < RoomsAcross);
  }
  for (int i = 0; i <= RoomsDown; ++i) {
    const double y = i * Room;
    addGridWall(walls, {0, y}, {RoomsAcross * Room, y}, i > 0 && i < RoomsDown);
  }
  return walls;
}

// A camera's footprint as the drawing gives it: a trapezoid from 2 to 28 m ahead, 70° wide,
// in nested bands of five levels, the densest nearest.
CameraFootprint cameraAt(Xy position, double heading) {
  const double half = 35 * std::numbers::pi / 180;
  auto point = [&](double ahead, double aside) {
    const double c = std::cos(heading);
    const double s = std::sin(heading);
    return Xy{position.x + ahead * c - aside * s, position.y + ahead * s + aside * c};
  };
  auto trapezoid = [&](double nearEdge, double farEdge) {
    const double n = nearEdge * std::tan(half);
    const double f = farEdge * std::tan(half);
    return Outline{point(nearEdge, -n), point(farEdge, -f), point(farEdge, f), point(nearEdge, n)};
  };
  const double reaches[] = {28, 20, 14, 9, 5};  // ranks 0 to 4
  std::vector<LevelBand> bands;
  for (Rank rank = 0; rank < 5; ++rank) bands.push_back({rank, trapezoid(2, reaches[rank])});
  return {position, {{std::nullopt, std::move(bands)}}};
}

// Two cameras in each room, in opposite corners, looking across it towards its door.
std::vector<CameraFootprint> floorCameras() {
  std::vector<CameraFootprint> cameras;
  for (int across = 0; across < RoomsAcross; ++across)
    for (int down = 0; down < RoomsDown; ++down) {
      const double x = across * Room;
      const double y = down * Room;
      cameras.push_back(cameraAt({x + 1, y + 1}, std::numbers::pi / 4));
      cameras.push_back(cameraAt({x + Room - 1, y + Room - 1}, -3 * std::numbers::pi / 4));
    }
  return cameras;
}

// Twenty zones of 8 × 6 m spread over the rooms, each needing a level of its own.
std::vector<Zone> floorZones() {
  std::vector<Zone> zones;
  for (int i = 0; i < 20; ++i) {
    const double x = (i % RoomsAcross) * Room + 6 + (i % 3);
    const double y = ((i * 3) % RoomsDown) * Room + 7;
    zones.push_back({"Zone",
                     {{x, y}, {x + 8, y}, {x + 8, y + 6}, {x, y + 6}},
                     static_cast<Rank>(i % 5),
                     std::nullopt});
  }
  return zones;
}

struct Floor {
  std::vector<Wall> walls = floorWalls();
  std::vector<CameraFootprint> cameras = floorCameras();
  std::vector<Zone> zones = floorZones();
};

CoverageSite openedSite(const Floor& floor) {
  CoverageSite site(Levels);
  site.setSightlines(floor.walls, {});
  site.setZones(floor.zones);
  site.setCameras(floor.cameras);
  site.coverage();
  return site;
}

// The dragged camera (room 2, 1's first corner) follows the pointer along a small circle inside
// its room, a step at a time, turning as it goes.
CameraFootprint dragged(int step) {
  const double angle = step * 0.07;
  const Xy centre{2 * Room + 6, 1 * Room + 6};
  return cameraAt({centre.x + 4 * std::cos(angle), centre.y + 4 * std::sin(angle)},
                  std::numbers::pi / 4 + 0.3 * std::sin(angle));
}
constexpr std::size_t DraggedCamera = 2 * RoomsDown * 2 + 2;

double milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void report(std::string_view name, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
  std::printf("coverage %.*s %.3f %.3f %zu\n", static_cast<int>(name.size()), name.data(), median,
              p95, times.size());
}

std::vector<double> timed(int count, const std::function<void(int)>& act) {
  std::vector<double> times;
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    act(i);
    times.push_back(milliseconds(std::chrono::steady_clock::now() - start));
  }
  return times;
}

// The walls' opaque segments as drawn, and as the sweep sees them, split where walls cross.
std::size_t drawnSegments(const Floor& floor) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < floor.walls.size(); ++i)
    count += opaqueStretches(floor.walls[i], i).size();
  return count;
}

int run(bool instructions) {
  const Floor floor;
  CoverageSite site = openedSite(floor);
  // The first step leaves the dragged camera out of the kept unions; the drag proper follows.
  site.setCamera(DraggedCamera, dragged(0));
  site.coverage();
  if (instructions) {
    CALLGRIND_ZERO_STATS;
    for (int step = 1; step <= 20; ++step) {
      site.setCamera(DraggedCamera, dragged(step));
      site.coverage();
    }
    CALLGRIND_DUMP_STATS_AT("coverage drag 20");
    return 0;
  }
  std::printf("coverage_floor cameras %zu segments %zu split %zu zones %zu\n", floor.cameras.size(),
              drawnSegments(floor), Sightlines(floor.walls, {}).segments().size(),
              floor.zones.size());
  report("drag", timed(400, [&](int step) {
           site.setCamera(DraggedCamera, dragged(step + 1));
           site.coverage();
         }));
  // The first step of a drag on another camera: the kept unions of the zones it meets are made
  // again without it.
  std::vector<double> firstSteps;
  for (int step = 0; step < 21; ++step) {
    CoverageSite fresh = openedSite(floor);
    const auto start = std::chrono::steady_clock::now();
    fresh.setCamera(DraggedCamera, dragged(step));
    fresh.coverage();
    firstSteps.push_back(milliseconds(std::chrono::steady_clock::now() - start));
  }
  report("first_drag_step", firstSteps);
  report("open", timed(21, [&](int) { openedSite(floor); }));
  const Box whole(Point(0, 0), Point(RoomsAcross * Room, RoomsDown * Room));
  report("level_map", timed(21, [&](int) { site.levelMap(whole, 0.25); }));
  return 0;
}

}  // namespace
}  // namespace tarvisk::coverage

int main(int argc, char** argv) {
  const bool instructions = argc > 1 && std::string_view(argv[1]) == "--instructions";
  return tarvisk::coverage::run(instructions);
}
