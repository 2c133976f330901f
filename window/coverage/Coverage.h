#pragma once

// Zones that must be seen, and how much of each the cameras see at each density level.
//
// How the pieces meet: the site gives each camera's footprint as polygons per level band in plan
// metres (CameraFootprint, at each height a zone asks for), the walls and obstacles (Sightlines)
// and the zones. CoverageSite cuts each footprint to what its camera sees (the visibility polygon
// intersected with each band) and keeps it; a zone's coverage at a level is the area of the zone
// inside the union of every camera's visible footprint at that level or better, so overlap
// counts once. All of it is polygon arithmetic (Boost.Geometry); only the level map is a grid,
// and only for drawing.
//
// Dragging one camera recomputes that camera alone: the union of the other cameras' visible
// footprints inside each zone at each level is kept while the same camera moves, and a zone whose
// box the camera's footprint does not meet keeps its figures.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coverage/PlanGeometry.h"
#include "coverage/Sightlines.h"

namespace tarvisk::coverage {

// Ranks are indexes into the site's edition's levels, from the lowest up.
using Rank = std::size_t;

// The ground where a camera gives the level `rank` or better, at one height. Bands may nest (each
// the whole area of its level or better) or be strips (each only its own level): a camera's area
// at a level is the union of its bands of that level and above either way.
struct LevelBand {
  Rank rank = 0;
  Outline outline;
};

// A camera's footprint at one target height: none for each camera's own target height.
struct FootprintAtHeight {
  std::optional<double> height;  // m
  std::vector<LevelBand> bands;
};

struct CameraFootprint {
  Xy position;  // where the camera stands, the eye of its visibility polygon
  std::vector<FootprintAtHeight> heights;
};

struct Zone {
  std::string name;
  Outline outline;
  Rank level = 0;                // the level it must get
  std::optional<double> height;  // its own target height; none for each camera's own
};

enum class Met { Whole, Share, Nowhere };

struct LevelCoverage {
  double area = 0;   // m² of the zone seen at this level or better
  double share = 0;  // of the zone's area, from 0 to 1
};

struct ZoneCoverage {
  double area = 0;                    // the zone's own, m²
  std::vector<LevelCoverage> levels;  // by rank, one for every level of the edition
  Met met = Met::Nowhere;             // at the zone's level
};

// Whether a share counts as the whole zone or as none of it: the snap grid moves an edge by at
// most half a micrometre, which on a zone of a square metre is a few millionths.
inline constexpr double WholeShare = 1 - 1e-5;
inline constexpr double NoShare = 1e-5;
Met metFor(double share);

// The best level any camera gives at each cell's centre, for drawing the level map only.
struct LevelMap {
  Xy origin;        // the top-left corner of the first cell
  double cell = 1;  // m
  std::size_t columns = 0;
  std::size_t rows = 0;
  std::vector<std::int8_t> best;  // row by row; Unseen where no camera sees the cell
  static constexpr std::int8_t Unseen = -1;
  std::int8_t at(std::size_t column, std::size_t row) const { return best[row * columns + column]; }
};

class CoverageSite {
 public:
  // `levels` is the number of levels of the site's edition.
  explicit CoverageSite(std::size_t levels);

  void setSightlines(const std::vector<Wall>& walls, const std::vector<Obstacle>& obstacles);
  void setZones(std::vector<Zone> zones);
  void setCameras(std::vector<CameraFootprint> cameras);
  // One camera moved, turned or changed: only it is computed again.
  void setCamera(std::size_t index, CameraFootprint camera);

  // Every zone's coverage, in the zones' order; computed where something changed.
  const std::vector<ZoneCoverage>& coverage();

  // A zone's outline that is not a simple polygon of some area covers nothing; its coverage is
  // all zeros.
  bool zoneValid(std::size_t zone) const { return m_zones[zone].polygon.has_value(); }

  // The camera's visible area at `rank` or better at the given height (none: its own).
  const Area& visibleArea(std::size_t camera, std::optional<double> height, Rank rank);

  // What the camera sees around its footprint at its own height (its first), walls considered:
  // the visibility polygon within the footprint's box; empty for a camera without a footprint.
  const Area& seenArea(std::size_t camera);
  // The box of the camera's footprint at its own height before the walls; an inverted box for none.
  Box footprintBox(std::size_t camera);

  // The area of the camera's footprint (at its own height, all levels) that `source` (a wall's
  // index, or the wall count plus an obstacle's) hides from it, m².
  double hiddenBy(std::size_t camera, std::size_t source) const;

  // The level map over `bounds` in square cells of `cell` metres, at the cameras' own heights.
  LevelMap levelMap(const Box& bounds, double cell);

  const Sightlines& sightlines() const { return m_sightlines; }

 private:
  struct Visible {
    std::optional<double> height;
    std::vector<Area> atLeast;  // by rank
    Area footprint;             // all its bands, before the walls
    Area seen;                  // the visibility polygon within the footprint's frame
    Box box;
  };
  struct Camera {
    CameraFootprint footprint;
    std::vector<Visible> visible;  // one for each height of the footprint
    bool current = false;
  };
  struct ZoneState {
    Zone zone;
    std::optional<Polygon> polygon;
    Area area;
    Box box;
    // The union of every camera's visible area but the moving one inside the zone, by rank.
    std::vector<Area> others;
    std::vector<double> othersArea;
    bool othersCurrent = false;
  };

  static Box boxOfCamera(const Camera& camera);
  void computeCamera(Camera& camera) const;
  const Visible* visibleAt(const Camera& camera, std::optional<double> height) const;
  void gatherOthers(ZoneState& zone);
  void computeZone(std::size_t index);

  std::size_t m_levels;
  Sightlines m_sightlines;
  std::vector<Camera> m_cameras;
  std::vector<ZoneState> m_zones;
  std::vector<ZoneCoverage> m_coverage;
  // The camera left out of every zone's `others`: the one being moved. None: `others` holds all.
  std::optional<std::size_t> m_moving;
  std::vector<bool> m_zoneCurrent;
  Area m_nothing;
};

}  // namespace tarvisk::coverage
