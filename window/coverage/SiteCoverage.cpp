/*
 * Turns a site's placements and zones into coverage figures, and puts those figures into words and
 * table cells. siteCoverage goes floor by floor: it gathers the zones and the heights they ask
 * for, lays out each camera's level bands at those heights, and hands both to a CoverageSite
 * together with the floor's walls and obstacles. The rows it returns feed the text functions and
 * the CSV table, which work out no geometry of their own. Levels travel as ranks, a rank being the
 * level's index in the edition, so rows must be read with the edition they were figured with.
 */
#include "coverage/SiteCoverage.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "calculators/NumberText.h"
#include "drawing/Footprint.h"

namespace tarvisk {

namespace {

using coverage::CameraFootprint;
using coverage::LevelBand;
using coverage::Outline;
using coverage::Rank;
using coverage::Xy;

// Levels are matched by name, so the pointer need not point into this edition's list; a null level
// or an unknown name has no rank.
std::optional<Rank> rankOf(const DensityEdition& edition, const DensityLevel* level) {
  if (!level) return std::nullopt;
  for (std::size_t i = 0; i < edition.levels.size(); ++i)
    if (edition.levels[i].name == level->name) return i;
  return std::nullopt;
}

// The footprint the drawing draws (drawing/Footprint.h), its level bands as outlines.
std::optional<coverage::FootprintAtHeight> footprintAt(const Placement& placement,
                                                       DensityStandard edition,
                                                       std::optional<double> height) {
  // The height goes into a copy of the plan, so the placement keeps its own.
  PlannerPlan plan = placement.plan;
  if (height) plan.targetHeight = *height;
  const std::optional<LocalFootprint> local = localFootprint(plan, edition);
  if (!local) return std::nullopt;
  // The position is dereferenced unchecked: callers must have made sure that the placement has
  // one.
  return footprintBands(tarvisk::placedFootprint(*local, *placement.position), height);
}

}  // namespace

coverage::FootprintAtHeight footprintBands(const Footprint& placed, std::optional<double> height) {
  coverage::FootprintAtHeight at{height, {}};
  if (!placed.local.edition) return at;
  for (const FootprintBand& band : placed.bands) {
    const std::optional<Rank> rank = rankOf(*placed.local.edition, band.level);
    // A band whose level has no rank in the edition is left out instead of being counted at
    // another level.
    if (!rank) continue;
    Outline outline;
    for (const DrawingPoint& corner : band.corners) outline.push_back({corner.x, corner.y});
    at.bands.push_back({*rank, std::move(outline)});
  }
  return at;
}

coverage::Zone coverageZone(const FloorZone& zone, const DensityEdition& edition) {
  // A level name the edition doesn't hold falls back to rank 0, the first of its levels.
  return {zone.name, zone.outline, rankOf(edition, levelNamed(edition, zone.level)).value_or(0),
          zone.targetHeight};
}

std::optional<CameraFootprint> placedFootprint(const Placement& placement,
                                               DensityStandard edition) {
  if (!placement.position) return std::nullopt;
  auto own = footprintAt(placement, edition, std::nullopt);
  if (!own) return std::nullopt;
  return CameraFootprint{{placement.position->x, placement.position->y}, {std::move(*own)}};
}

std::vector<ZoneRow> siteCoverage(const Site& site) {
  const DensityEdition& edition = densityEdition(site.edition);
  std::vector<ZoneRow> rows;
  for (std::size_t f = 0; f < site.floors.size(); ++f) {
    const Floor& floor = site.floors[f];
    if (floor.zones.empty()) continue;
    // A set, so each height is figured once per camera: zones at 1.5, 1.5 and 0 m add two
    // footprints, not three.
    std::set<double> heights;
    std::vector<coverage::Zone> zones;
    for (const FloorZone& zone : floor.zones) {
      if (zone.targetHeight) heights.insert(*zone.targetHeight);
      zones.push_back(coverageZone(zone, edition));
    }
    std::vector<CameraFootprint> cameras;
    for (const Placement& placement : site.placements) {
      if (!placement.position || placement.position->floor != f) continue;
      CameraFootprint camera{{placement.position->x, placement.position->y}, {}};
      // The entry without a height is the camera's own target height; the entries after it carry
      // the zone heights in rising order.
      if (auto own = footprintAt(placement, site.edition, std::nullopt))
        camera.heights.push_back(std::move(*own));
      for (double height : heights)
        if (auto at = footprintAt(placement, site.edition, height))
          camera.heights.push_back(std::move(*at));
      cameras.push_back(std::move(camera));
    }
    std::vector<coverage::Wall> walls;
    for (const FloorWall& wall : floor.walls) walls.push_back(wall.shape);
    std::vector<coverage::Obstacle> obstacles;
    for (const FloorObstacle& obstacle : floor.obstacles) obstacles.push_back(obstacle.shape);

    coverage::CoverageSite covered(edition.levels.size());
    covered.setSightlines(walls, obstacles);
    covered.setZones(zones);
    covered.setCameras(std::move(cameras));
    // The figures are matched to the zones by index, so `zones` has to keep the order of
    // floor.zones.
    const auto& figures = covered.coverage();
    for (std::size_t z = 0; z < floor.zones.size(); ++z)
      rows.push_back({f, floor.zones[z].name, floor.zones[z].level, figures[z]});
  }
  return rows;
}

namespace {

// A share cut down to the whole per cent: 99.97 % reads 99, never 100.
std::string percentText(double share) {
  // The small addend keeps a product just under a whole number from losing a per cent: 0.29 * 100
  // gives 28.999999999999996 in doubles and still reads 29. A share just below WholeShare could be
  // lifted to 100 by it, which the cap at 99 prevents.
  const double percent = std::floor(share * 100 + 1e-9);
  if (share >= coverage::WholeShare) return "100";
  return integerText(static_cast<int>(std::min(percent, 99.0)));
}

// An area cut down to 0.1 m², past the rounding of the arithmetic: 1 m² worked out as
// 0.999999999999 reads 1.0.
std::string areaText(double area) {
  return cutDownTenths(area + 1e-9);
}

}  // namespace

std::string coverageText(const ZoneRow& row, const DensityEdition& edition, Rank rank) {
  // at() throws for a rank the row has no figures for, before the edition's list is indexed with
  // it.
  const coverage::LevelCoverage& level = row.coverage.levels.at(rank);
  return std::string(edition.levels[rank].name) + " on " + percentText(level.share) + " % (" +
         areaText(level.area) + " of " + areaText(row.coverage.area) + " m²)";
}

std::string metText(const ZoneRow& row, const DensityEdition& edition) {
  const DensityLevel* needed = levelNamed(edition, row.level);
  const std::optional<Rank> rank = rankOf(edition, needed);
  // An unknown level, or a row without figures, reads as not met; the test also guards the
  // indexing by *rank below.
  if (!rank || row.coverage.levels.empty()) return "not met";
  switch (row.coverage.met) {
    case coverage::Met::Whole: return "met";
    case coverage::Met::Share:
      return "met on " + percentText(row.coverage.levels[*rank].share) + " %";
    case coverage::Met::Nowhere: break;
  }
  return "not met";
}

std::string zonesSummary(const std::vector<ZoneRow>& rows) {
  if (rows.empty()) return {};
  const auto met = std::count_if(rows.begin(), rows.end(), [](const ZoneRow& row) {
    return row.coverage.met == coverage::Met::Whole;
  });
  return integerText(static_cast<int>(met)) + " of " + integerText(static_cast<int>(rows.size())) +
         (rows.size() == 1 ? " zone met" : " zones met");
}

CsvTable zonesTable(const Site& site, const std::vector<ZoneRow>& rows) {
  const DensityEdition& edition = densityEdition(site.edition);
  CsvTable table;
  table.header = {"Floor", "Zone", "Level needed", "Area [m²]", "Met"};
  for (const DensityLevel& level : edition.levels) {
    table.header.push_back(std::string(level.name) + " [m²]");
    table.header.push_back(std::string(level.name) + " [%]");
  }
  using Kind = CsvCell::Kind;
  for (const ZoneRow& row : rows) {
    std::vector<CsvCell> cells{{site.floors.at(row.floor).name, Kind::Text},
                               {row.name, Kind::Text},
                               {row.level, Kind::Text},
                               {areaText(row.coverage.area), Kind::Number},
                               {metText(row, edition), Kind::Text}};
    for (std::size_t rank = 0; rank < edition.levels.size(); ++rank) {
      // A row with fewer levels than the edition gets zeros, so each row has as many cells as the
      // header has columns.
      const double area = rank < row.coverage.levels.size() ? row.coverage.levels[rank].area : 0;
      const double share = rank < row.coverage.levels.size() ? row.coverage.levels[rank].share : 0;
      cells.push_back({areaText(area), Kind::Number});
      cells.push_back({percentText(share), Kind::Number});
    }
    table.rows.push_back(std::move(cells));
  }
  return table;
}

}  // namespace tarvisk
