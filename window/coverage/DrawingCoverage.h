#pragma once

// The coverage as the drawing shows it: what each camera on a floor sees past the walls, the
// floor's zones with their coverage, the level map, and what each wall hides from each camera,
// kept true while a camera or a wall's point is dragged.
//
// How the pieces meet: one CoverageSite a floor, fed from a CoverageSource: for the drawing, where
// each camera stands as it is dragged and the floor's shapes with a point as it is dragged; for
// the site window's summary and the report, the site as it is. A camera's footprint is the
// drawing's (drawing/Footprint.h) at its target height and at each zone height of its floor, the
// plan engine's figures kept while only its place changes. Every question first compares what
// the floor holds with what its CoverageSite was given, and hands on only what changed: one
// camera moved is one setCamera, the cached path whose other cameras' unions per zone are kept.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "coverage/SiteCoverage.h"

namespace tarvisk {

// What the coverage is worked out from.
struct CoverageSource {
  std::function<const Site&()> site;
  // Where the placement stands, as it is being dragged; none off the drawing.
  std::function<std::optional<DrawingPosition>(std::size_t row)> position;
  // The floor's walls, obstacles and zones as they are drawn.
  std::function<const Floor&(std::size_t floor)> floor;
  // The floor the questions without a floor are about: the one the drawing shows.
  std::function<std::size_t()> shownFloor;
};

// The site as it is: its placements' own places and its floors as saved.
CoverageSource coverageOf(const Site& site);

class DrawingCoverage {
 public:
  explicit DrawingCoverage(CoverageSource source);

  // What the placement sees around its footprint on the floor, walls considered; null when
  // nothing on the floor stops a view (it sees its whole footprint) or it is not on the floor.
  const coverage::Area* seen(std::size_t row) { return seenOn(m_source.shownFloor(), row); }
  const coverage::Area* seenOn(std::size_t floor, std::size_t row);
  // The floor's zones and their coverage, as drawn now.
  const std::vector<ZoneRow>& zones() { return zonesOn(m_source.shownFloor()); }
  const std::vector<ZoneRow>& zonesOn(std::size_t floor);
  // Every floor's zones.
  std::vector<ZoneRow> siteZones();
  // The best level at each cell of `bounds` on the shown floor, walls considered.
  coverage::LevelMap levelMap(const coverage::Box& bounds, double cell);
  // What each wall and obstacle hides from each camera it cuts on the shown floor, in words:
  // "Wall 2 hides 18.0 m² of the view of camera 1 Gate."
  std::vector<std::string> hidden();

  // How many camera footprints have been handed to the coverage, for a check that a drag hands
  // over one a step.
  std::size_t camerasGiven() const { return m_given; }

 private:
  struct Camera {
    std::size_t row = 0;
    PlannerPlan plan;
    DrawingPosition position;
    // The plan engine's footprint at its own target height and at each zone height, kept while
    // only the place changes.
    std::optional<std::optional<LocalFootprint>> own;
    std::vector<std::pair<double, std::optional<LocalFootprint>>> atHeights;
    // What each wall or obstacle (by its source index) hides from it, m².
    std::optional<std::vector<std::pair<std::size_t, double>>> hidden;
  };
  struct FloorState {
    bool made = false;
    DensityStandard edition = DensityStandard::Iec2025;
    std::vector<FloorWall> walls;
    std::vector<FloorObstacle> obstacles;
    std::vector<FloorZone> zones;
    std::vector<Camera> cameras;
    std::optional<coverage::CoverageSite> site;
    std::vector<ZoneRow> rows;
  };

  FloorState& update(std::size_t floor);
  coverage::CameraFootprint footprintOf(Camera& camera, const FloorState& state);

  CoverageSource m_source;
  std::vector<FloorState> m_floors;
  std::size_t m_given = 0;
};

}  // namespace tarvisk
