/*
 * Keeps a per-floor copy of what its CoverageSite was last given, and answers questions from that
 * site once the copy has been brought up to date. `update` does this in a fixed order: edition,
 * sightlines, zones, then cameras, whose footprints need the new zone heights. A camera's or
 * zone's place in the state's lists is also its index in the CoverageSite, so the lists and the
 * site must change together. Two results are cached per camera: the engine's footprints, which
 * last while its plan does, and the hidden areas, which also depend on its position and the
 * floor's shapes.
 */
#include "coverage/DrawingCoverage.h"

#include <algorithm>
#include <set>

#include "calculators/NumberText.h"

namespace tarvisk {

namespace {

// Each height comes once, in ascending order: zones at 1.5, none and 1.5 give {1.5}. Zones without
// a height are left out because footprintOf adds the camera's own height separately.
std::set<double> heightsOf(const std::vector<FloorZone>& zones) {
  std::set<double> heights;
  for (const FloorZone& zone : zones)
    if (zone.targetHeight) heights.insert(*zone.targetHeight);
  return heights;
}

// One for one and in the same order, since zonesOn pairs the figures with the zones by index.
std::vector<coverage::Zone> coverageZones(const std::vector<FloorZone>& zones,
                                          const DensityEdition& edition) {
  std::vector<coverage::Zone> converted;
  for (const FloorZone& zone : zones) converted.push_back(coverageZone(zone, edition));
  return converted;
}

// A hidden area below this is a sliver where a wall's end grazes a view: not worth a sentence.
constexpr double LeastHiddenArea = 0.05;  // m²

}  // namespace

// The functions hold a reference to `site`, so it must outlive the source and anything built from
// it. A row past the placements has no position, while a floor past the end throws from `at`.
CoverageSource coverageOf(const Site& site) {
  return {[&site]() -> const Site& { return site; },
          [&site](std::size_t row) -> std::optional<DrawingPosition> {
            if (row >= site.placements.size()) return std::nullopt;
            return site.placements[row].position;
          },
          [&site](std::size_t floor) -> const Floor& { return site.floors.at(floor); },
          [] { return std::size_t{0}; }};
}

DrawingCoverage::DrawingCoverage(CoverageSource source) : m_source(std::move(source)) {}

// Reads the zone heights from `state`, so `update` must have stored the new zones before calling
// this. The engine is asked just for heights not yet kept; placing the result at the camera's
// position is done anew each time.
coverage::CameraFootprint DrawingCoverage::footprintOf(Camera& camera, const FloorState& state) {
  ++m_given;
  coverage::CameraFootprint footprint{{camera.position.x, camera.position.y}, {}};
  // The outer optional says whether the engine has been asked, the inner one whether it gave a
  // footprint. A camera without one is therefore not asked again at every step of a drag.
  if (!camera.own) camera.own = localFootprint(camera.plan, state.edition);
  if (*camera.own)
    footprint.heights.push_back(
        footprintBands(placedFootprint(**camera.own, camera.position), std::nullopt));
  for (double height : heightsOf(state.zones)) {
    auto kept = std::find_if(camera.atHeights.begin(), camera.atHeights.end(),
                             [height](const auto& at) { return at.first == height; });
    if (kept == camera.atHeights.end()) {
      PlannerPlan plan = camera.plan;
      plan.targetHeight = height;
      camera.atHeights.emplace_back(height, localFootprint(plan, state.edition));
      // Adding to the vector may have moved its elements, so the iterator is taken again.
      kept = camera.atHeights.end() - 1;
    }
    if (kept->second)
      footprint.heights.push_back(
          footprintBands(placedFootprint(*kept->second, camera.position), height));
  }
  return footprint;
}

// `floor` must be below the site's floor count, as the state is taken by plain index. The returned
// reference lasts until the number of floors changes, because resizing can move the states.
DrawingCoverage::FloorState& DrawingCoverage::update(std::size_t floor) {
  const Site& site = m_source.site();
  if (m_floors.size() != site.floors.size()) m_floors.resize(site.floors.size());
  FloorState& state = m_floors[floor];
  const Floor& shapes = m_source.floor(floor);
  const DensityEdition& edition = densityEdition(site.edition);

  const bool fresh = !state.made || state.edition != site.edition;
  if (fresh) {
    // This also drops the kept cameras, whose engine footprints were made for the old edition.
    state = FloorState{};
    state.made = true;
    state.edition = site.edition;
    state.site.emplace(edition.levels.size());
  }
  bool everyCamera = fresh;
  if (fresh || state.walls != shapes.walls || state.obstacles != shapes.obstacles) {
    state.walls = shapes.walls;
    state.obstacles = shapes.obstacles;
    std::vector<coverage::Wall> walls;
    for (const FloorWall& wall : state.walls) walls.push_back(wall.shape);
    std::vector<coverage::Obstacle> obstacles;
    for (const FloorObstacle& obstacle : state.obstacles) obstacles.push_back(obstacle.shape);
    state.site->setSightlines(walls, obstacles);
    for (Camera& camera : state.cameras) camera.hidden.reset();
  }
  if (fresh || state.zones != shapes.zones) {
    // Another zone height asks every camera for its footprint there.
    if (heightsOf(state.zones) != heightsOf(shapes.zones)) everyCamera = true;
    state.zones = shapes.zones;
    state.site->setZones(coverageZones(state.zones, edition));
  }

  std::vector<std::size_t> rows;
  for (std::size_t row = 0; row < site.placements.size(); ++row) {
    const auto at = m_source.position(row);
    if (at && at->floor == floor) rows.push_back(row);
  }
  // The cheap path needs the same placements in the same order, because setCamera goes by index.
  // Rows 0, 2, 5 against kept cameras 0, 2 mean that one has come onto the floor, so the whole
  // list is given again.
  const bool sameRows =
      rows.size() == state.cameras.size() &&
      std::equal(rows.begin(), rows.end(), state.cameras.begin(),
                 [](std::size_t row, const Camera& camera) { return camera.row == row; });
  if (!sameRows || everyCamera) {
    std::vector<Camera> cameras;
    for (std::size_t row : rows) {
      const Placement& placement = site.placements[row];
      Camera camera{row, placement.plan, *m_source.position(row), {}, {}, {}};
      // The engine's figures at the zone heights stay while the plan and the heights do.
      const auto before = std::find_if(state.cameras.begin(), state.cameras.end(),
                                       [row](const Camera& kept) { return kept.row == row; });
      // Heights no longer asked for may stay in `atHeights`: footprintOf looks up just the current
      // ones. The hidden areas are not carried over, as the position may differ.
      if (before != state.cameras.end() && before->plan == camera.plan && !fresh) {
        camera.own = std::move(before->own);
        camera.atHeights = std::move(before->atHeights);
      }
      cameras.push_back(std::move(camera));
    }
    state.cameras = std::move(cameras);
    std::vector<coverage::CameraFootprint> footprints;
    for (Camera& camera : state.cameras) footprints.push_back(footprintOf(camera, state));
    state.site->setCameras(std::move(footprints));
  } else {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      Camera& camera = state.cameras[i];
      const Placement& placement = site.placements[camera.row];
      const DrawingPosition at = *m_source.position(camera.row);
      // A changed plan makes the engine's figures stale; a changed position only makes the hidden
      // areas stale, so a plain drag does not reach the engine again.
      const bool planChanged = !(camera.plan == placement.plan);
      if (!planChanged && camera.position == at) continue;
      if (planChanged) {
        camera.plan = placement.plan;
        camera.own.reset();
        camera.atHeights.clear();
      }
      camera.position = at;
      camera.hidden.reset();
      state.site->setCamera(i, footprintOf(camera, state));
    }
  }
  return state;
}

const coverage::Area* DrawingCoverage::seenOn(std::size_t floor, std::size_t row) {
  FloorState& state = update(floor);
  if (state.walls.empty() && state.obstacles.empty()) return nullptr;
  for (std::size_t i = 0; i < state.cameras.size(); ++i)
    if (state.cameras[i].row == row) return &state.site->seenArea(i);
  return nullptr;
}

// The returned rows belong to the floor's state and are rewritten by the next call for the same
// floor; siteZones copies them for that reason.
const std::vector<ZoneRow>& DrawingCoverage::zonesOn(std::size_t floor) {
  FloorState& state = update(floor);
  const std::vector<coverage::ZoneCoverage>& figures = state.site->coverage();
  state.rows.clear();
  for (std::size_t z = 0; z < state.zones.size(); ++z)
    state.rows.push_back({floor, state.zones[z].name, state.zones[z].level, figures[z]});
  return state.rows;
}

std::vector<ZoneRow> DrawingCoverage::siteZones() {
  std::vector<ZoneRow> rows;
  for (std::size_t floor = 0; floor < m_source.site().floors.size(); ++floor) {
    // Asked before zonesOn, so a floor without zones costs no footprints.
    if (m_source.floor(floor).zones.empty()) continue;
    const std::vector<ZoneRow>& own = zonesOn(floor);
    rows.insert(rows.end(), own.begin(), own.end());
  }
  return rows;
}

coverage::LevelMap DrawingCoverage::levelMap(const coverage::Box& bounds, double cell) {
  return update(m_source.shownFloor()).site->levelMap(bounds, cell);
}

// The areas are worked out once per camera and kept, but the sentences are written at every call,
// so a new camera name or number shows at once.
std::vector<std::string> DrawingCoverage::hidden() {
  FloorState& state = update(m_source.shownFloor());
  std::vector<std::string> texts;
  if (state.walls.empty() && state.obstacles.empty()) return texts;
  // Each wall's and obstacle's box, so that a camera asks only those that reach its footprint.
  const std::size_t sources = state.walls.size() + state.obstacles.size();
  std::vector<coverage::Outline> ends(sources);
  for (const coverage::Segment& segment : state.site->sightlines().segments()) {
    ends[segment.source].push_back(segment.from);
    ends[segment.source].push_back(segment.to);
  }
  const Site& site = m_source.site();
  for (std::size_t i = 0; i < state.cameras.size(); ++i) {
    Camera& camera = state.cameras[i];
    if (!camera.hidden) {
      camera.hidden.emplace();
      // A wall between the camera and its footprint hides it too: the box reaches the camera.
      coverage::Box box = state.site->footprintBox(i);
      // A camera without a footprint has an inverted box, which meets nothing. Stretching it to
      // the camera's position would turn it into a real box of one point, so it is left alone.
      if (box.min_corner().x() <= box.max_corner().x()) {
        box.min_corner().x(std::min(box.min_corner().x(), camera.position.x));
        box.min_corner().y(std::min(box.min_corner().y(), camera.position.y));
        box.max_corner().x(std::max(box.max_corner().x(), camera.position.x));
        box.max_corner().y(std::max(box.max_corner().y(), camera.position.y));
      }
      for (std::size_t source = 0; source < sources; ++source) {
        if (ends[source].empty() || !coverage::boxesMeet(box, coverage::boxOf(ends[source])))
          continue;
        const double area = state.site->hiddenBy(i, source);
        if (area >= LeastHiddenArea) camera.hidden->emplace_back(source, area);
      }
    }
    const Placement& placement = site.placements[camera.row];
    for (const auto& [source, area] : *camera.hidden) {
      // Sources count the walls first, then the obstacles, and people count from one. With 3
      // walls, source 2 is Wall 3 and source 4 is Obstacle 4 - 3 + 1 = 2.
      const std::string what = source < state.walls.size()
                                   ? "Wall " + std::to_string(source + 1)
                                   : "Obstacle " + std::to_string(source - state.walls.size() + 1);
      texts.push_back(what + " hides " + cutDownTenths(area) + " m² of the view of camera " +
                      std::to_string(placement.number) + " " + placement.name + ".");
    }
  }
  return texts;
}

}  // namespace tarvisk
