/*
 * Works out how much of each zone the cameras see at each level, recomputing only what a change
 * can have reached. The setters store the input and mark kept results as stale; coverage() then
 * brings the cameras up to date first and the zones after them. For each zone it keeps the union
 * of all cameras but the one moved last, so that dragging one camera only needs that camera's own
 * addition worked out again. The area queries refresh a stale camera through coverage(), and
 * levelMap turns the same areas into a grid of cells.
 */
#include "coverage/Coverage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <boost/geometry/algorithms/expand.hpp>

namespace bg = boost::geometry;

namespace tarvisk::coverage {

namespace {

// How far the visibility polygon reaches past a footprint's box: the sweep needs a frame around
// its eye, and nothing beyond the footprint matters.
constexpr double FrameMargin = 1;  // m

Area areaFrom(const std::optional<Polygon>& polygon) {
  if (!polygon) return {};
  return Area{*polygon};
}

// A box whose least x exceeds its greatest counts as empty and yields to the other, so noBox() can
// start a running join.
Box joined(Box a, const Box& b) {
  if (a.min_corner().x() > a.max_corner().x()) return b;
  if (b.min_corner().x() > b.max_corner().x()) return a;
  bg::expand(a, b);
  return a;
}

Box noBox() {
  return boxOf(Area{});
}

}  // namespace

Met metFor(double share) {
  if (share >= WholeShare) return Met::Whole;
  if (share <= NoShare) return Met::Nowhere;
  return Met::Share;
}

// At least one level is kept, so m_levels - 1 cannot wrap and the front of atLeast exists.
CoverageSite::CoverageSite(std::size_t levels) : m_levels(std::max<std::size_t>(levels, 1)) {}

void CoverageSite::setSightlines(const std::vector<Wall>& walls,
                                 const std::vector<Obstacle>& obstacles) {
  // Walls and obstacles can change any camera's view, so every kept result goes stale. With no
  // moving camera, the next unions take in all cameras.
  m_sightlines = Sightlines(walls, obstacles);
  for (Camera& camera : m_cameras) camera.current = false;
  m_moving.reset();
  for (ZoneState& zone : m_zones) zone.othersCurrent = false;
  std::fill(m_zoneCurrent.begin(), m_zoneCurrent.end(), false);
}

void CoverageSite::setZones(std::vector<Zone> zones) {
  m_zones.clear();
  for (Zone& zone : zones) {
    ZoneState state;
    // The outline is read before the zone is moved into its state. The cameras' areas do not
    // depend on zones and stay valid.
    state.polygon = polygonOf(zone.outline);
    state.area = areaFrom(state.polygon);
    state.box = boxOf(state.area);
    state.zone = std::move(zone);
    m_zones.push_back(std::move(state));
  }
  m_zoneCurrent.assign(m_zones.size(), false);
}

void CoverageSite::setCameras(std::vector<CameraFootprint> cameras) {
  m_cameras.clear();
  for (CameraFootprint& footprint : cameras) m_cameras.push_back({std::move(footprint), {}, false});
  m_moving.reset();
  for (ZoneState& zone : m_zones) zone.othersCurrent = false;
  std::fill(m_zoneCurrent.begin(), m_zoneCurrent.end(), false);
}

Box CoverageSite::boxOfCamera(const Camera& camera) {
  Box box = noBox();
  for (const Visible& visible : camera.visible) box = joined(box, visible.box);
  return box;
}

// Replaces one camera's footprint and makes it the moving one. The index must name an existing
// camera, as it is not checked.
void CoverageSite::setCamera(std::size_t index, CameraFootprint footprint) {
  Camera& camera = m_cameras[index];
  // Before the change: what the camera covered until now. A camera not yet computed may have
  // covered anything.
  const bool known = camera.current;
  const Box before = boxOfCamera(camera);
  auto coveredBefore = [&](const ZoneState& zone) { return !known || boxesMeet(before, zone.box); };

  if (m_moving != index) {
    // The kept unions now leave out this camera instead of the one moved before: they stay where
    // neither of the two reached the zone.
    for (ZoneState& zone : m_zones) {
      if (!zone.othersCurrent) continue;
      // After camera 1, moving camera 2 needs unions that hold 1 and lack 2. A zone that neither
      // reached has the same union either way; a camera with stale areas counts as reaching every
      // zone.
      const bool lacksPrevious =
          m_moving &&
          (!m_cameras[*m_moving].current || boxesMeet(boxOfCamera(m_cameras[*m_moving]), zone.box));
      if (lacksPrevious || coveredBefore(zone)) zone.othersCurrent = false;
    }
    m_moving = index;
  }
  // Only zones reached from the old place are marked here. Those reached from the new one are
  // marked by coverage(), once the new areas are known.
  for (std::size_t z = 0; z < m_zones.size(); ++z)
    if (coveredBefore(m_zones[z])) m_zoneCurrent[z] = false;
  camera.footprint = std::move(footprint);
  camera.current = false;
}

void CoverageSite::computeCamera(Camera& camera) const {
  camera.visible.clear();
  for (const FootprintAtHeight& atHeight : camera.footprint.heights) {
    Visible visible;
    visible.height = atHeight.height;
    visible.atLeast.assign(m_levels, Area{});
    visible.box = noBox();

    std::vector<Area> byRank(m_levels);
    Box bands = noBox();
    for (const LevelBand& band : atHeight.bands) {
      Area area = areaFrom(polygonOf(band.outline));
      if (area.empty()) continue;
      bands = joined(bands, boxOf(area));
      // Ranks past the last level fold into it: with three levels, a band of rank 5 is stored
      // under rank 2.
      Area& rank = byRank[std::min(band.rank, m_levels - 1)];
      Area both;
      unite(rank, area, both);
      rank = std::move(both);
    }
    if (bands.min_corner().x() <= bands.max_corner().x()) {
      Box frame = bands;
      const Xy eye = camera.footprint.position;
      // The eye may stand outside its own bands, so the frame is widened to hold it.
      bg::expand(frame, Point(eye.x, eye.y));
      frame.min_corner().x(frame.min_corner().x() - FrameMargin);
      frame.min_corner().y(frame.min_corner().y() - FrameMargin);
      frame.max_corner().x(frame.max_corner().x() + FrameMargin);
      frame.max_corner().y(frame.max_corner().y() + FrameMargin);
      const Polygon seen = m_sightlines.visibleFrom(eye, frame);
      Area seenArea = seen.outer().empty() ? Area{} : Area{seen};

      // From the highest level down, each level's footprint is its bands and all above.
      Area footprint;
      // The test comes before the decrement, so three levels are visited as 2, 1, 0 and the
      // unsigned rank never wraps inside the loop. After rank 0, footprint holds all the bands,
      // not yet cut by the sightlines.
      for (std::size_t rank = m_levels; rank-- > 0;) {
        Area wider;
        unite(footprint, byRank[rank], wider);
        footprint = std::move(wider);
        intersect(footprint, seenArea, visible.atLeast[rank]);
      }
      visible.footprint = std::move(footprint);
      visible.seen = std::move(seenArea);
      // Level 0 includes all higher ones, so its box bounds every level and serves for the quick
      // overlap tests.
      visible.box = boxOf(visible.atLeast.front());
    }
    camera.visible.push_back(std::move(visible));
  }
  camera.current = true;
}

const CoverageSite::Visible* CoverageSite::visibleAt(const Camera& camera,
                                                     std::optional<double> height) const {
  // Heights must match exactly, and an absent height matches only another absent one.
  for (const Visible& visible : camera.visible)
    if (visible.height == height) return &visible;
  return nullptr;
}

void CoverageSite::gatherOthers(ZoneState& zone) {
  zone.others.assign(m_levels, Area{});
  zone.othersArea.assign(m_levels, 0);
  if (zone.area.empty()) {
    zone.othersCurrent = true;
    return;
  }
  for (std::size_t rank = 0; rank < m_levels; ++rank) {
    std::vector<Area> parts;
    for (std::size_t c = 0; c < m_cameras.size(); ++c) {
      // When no camera has moved, the empty optional equals no index and none is left out.
      if (m_moving == c) continue;
      const Visible* visible = visibleAt(m_cameras[c], zone.zone.height);
      if (!visible || visible->atLeast[rank].empty() || !boxesMeet(visible->box, zone.box))
        continue;
      Area inside;
      // Cutting to the zone before the union keeps shapes outside it out of the costlier joining
      // step.
      intersect(visible->atLeast[rank], zone.area, inside);
      if (!inside.empty()) parts.push_back(std::move(inside));
    }
    zone.others[rank] = unionOf(std::move(parts));
    zone.othersArea[rank] = coverage::areaOf(zone.others[rank]);
  }
  zone.othersCurrent = true;
}

void CoverageSite::computeZone(std::size_t index) {
  const ZoneState& zone = m_zones[index];
  ZoneCoverage& result = m_coverage[index];
  result.area = coverage::areaOf(zone.area);
  result.levels.assign(m_levels, LevelCoverage{});
  const Visible* moving = m_moving ? visibleAt(m_cameras[*m_moving], zone.zone.height) : nullptr;
  if (moving && !boxesMeet(moving->box, zone.box)) moving = nullptr;
  // A zone without area skips the loop, which avoids dividing by zero and leaves its levels at
  // their defaults.
  for (std::size_t rank = 0; rank < m_levels && result.area > 0; ++rank) {
    double covered = zone.othersArea[rank];
    if (moving && !moving->atLeast[rank].empty()) {
      Area mine;
      Area added;
      intersect(moving->atLeast[rank], zone.area, mine);
      // Only what the others miss is added. If they cover 60 of 100 and the moving camera covers
      // 30, of which 10 is shared, 20 is added and the share is 0.8.
      subtract(mine, zone.others[rank], added);
      covered += coverage::areaOf(added);
    }
    // The cap keeps the share at 1 or below should the summed areas come out slightly above the
    // zone's.
    covered = std::min(covered, result.area);
    result.levels[rank] = {covered, covered / result.area};
  }
  const Rank level = std::min(zone.zone.level, m_levels - 1);
  result.met = result.area > 0 ? metFor(result.levels[level].share) : Met::Nowhere;
  m_zoneCurrent[index] = true;
}

// Cameras must be finished before zones, because computing a camera is what marks the zones it now
// reaches. The returned list is the kept one, rewritten by later calls.
const std::vector<ZoneCoverage>& CoverageSite::coverage() {
  m_coverage.resize(m_zones.size());
  for (std::size_t c = 0; c < m_cameras.size(); ++c) {
    Camera& camera = m_cameras[c];
    if (camera.current) continue;
    computeCamera(camera);
    // Where the camera reaches now, the zones' figures change.
    const Box now = boxOfCamera(camera);
    for (std::size_t z = 0; z < m_zones.size(); ++z) {
      if (!boxesMeet(now, m_zones[z].box)) continue;
      m_zoneCurrent[z] = false;
      // The moving camera is not in the kept unions, so its new reach makes only the zone's
      // figures stale.
      if (m_moving != c) m_zones[z].othersCurrent = false;
    }
  }
  for (std::size_t z = 0; z < m_zones.size(); ++z) {
    if (!m_zones[z].othersCurrent) {
      gatherOthers(m_zones[z]);
      m_zoneCurrent[z] = false;
    }
    if (!m_zoneCurrent[z]) computeZone(z);
  }
  return m_coverage;
}

// The reference points into the kept areas, so it should not be held across a change to the
// cameras.
const Area& CoverageSite::visibleArea(std::size_t camera, std::optional<double> height, Rank rank) {
  Camera& chosen = m_cameras[camera];
  if (!chosen.current) coverage();
  const Visible* visible = visibleAt(chosen, height);
  if (!visible || rank >= visible->atLeast.size()) return m_nothing;
  return visible->atLeast[rank];
}

const Area& CoverageSite::seenArea(std::size_t camera) {
  Camera& chosen = m_cameras[camera];
  if (!chosen.current) coverage();
  return chosen.visible.empty() ? m_nothing : chosen.visible.front().seen;
}

Box CoverageSite::footprintBox(std::size_t camera) {
  Camera& chosen = m_cameras[camera];
  if (!chosen.current) coverage();
  return chosen.visible.empty() ? noBox() : boxOf(chosen.visible.front().footprint);
}

// Subtracts the part of the footprint still seen, with the source passed to the sightlines, from
// the whole: 200 less 150 gives 50. Being const, it computes no camera and relies on areas kept by
// an earlier coverage().
double CoverageSite::hiddenBy(std::size_t camera, std::size_t source) const {
  const Camera& chosen = m_cameras[camera];
  if (chosen.visible.empty()) return 0;
  const Visible& visible = chosen.visible.front();
  if (visible.footprint.empty()) return 0;
  Box frame = boxOf(visible.footprint);
  const Xy eye = chosen.footprint.position;
  bg::expand(frame, Point(eye.x, eye.y));
  frame.min_corner().x(frame.min_corner().x() - FrameMargin);
  frame.min_corner().y(frame.min_corner().y() - FrameMargin);
  frame.max_corner().x(frame.max_corner().x() + FrameMargin);
  frame.max_corner().y(frame.max_corner().y() + FrameMargin);
  const Polygon seen = m_sightlines.visibleFrom(eye, frame, source);
  Area seenPart;
  if (!seen.outer().empty()) intersect(visible.footprint, Area{seen}, seenPart);
  return std::max(0.0, coverage::areaOf(visible.footprint) - coverage::areaOf(seenPart));
}

namespace {

// Cells whose centres lie inside the area get at least `rank`: a scanline fill by the even-odd
// rule over every ring, so holes stay unfilled.
void fill(LevelMap& map, const Area& area, std::int8_t rank) {
  const Box box = boxOf(area);
  const double top = map.origin.y;
  const auto firstRow = static_cast<std::ptrdiff_t>(
      std::max(0.0, std::floor((box.min_corner().y() - top) / map.cell - 0.5)));
  const auto lastRow =
      std::min(static_cast<std::ptrdiff_t>(map.rows) - 1,
               static_cast<std::ptrdiff_t>(std::ceil((box.max_corner().y() - top) / map.cell)));
  std::vector<double> crossings;
  for (std::ptrdiff_t row = firstRow; row <= lastRow; ++row) {
    // Rows are sampled through their cell centres: with cells of 0.5, row 3 lies 1.75 from the
    // top.
    const double y = top + (static_cast<double>(row) + 0.5) * map.cell;
    crossings.clear();
    auto addRing = [&](const Polygon::ring_type& ring) {
      for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        const Point& a = ring[i];
        const Point& b = ring[i + 1];
        // An edge counts only if its ends fall on different sides, with a point on the line taken
        // as below or equal. Horizontal edges are thus skipped, so the division is never by zero,
        // and a vertex shared by two edges is not counted wrongly.
        if ((a.y() <= y) == (b.y() <= y)) continue;
        crossings.push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
      }
    };
    for (const Polygon& polygon : area) {
      addRing(polygon.outer());
      for (const auto& inner : polygon.inners()) addRing(inner);
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Cells whose centre x lies in [from, to).
      const double from = (crossings[i] - map.origin.x) / map.cell - 0.5;
      const double to = (crossings[i + 1] - map.origin.x) / map.cell - 0.5;
      // With origin 0 and cell 1, crossings at 1.2 and 3.7 give 0.7 and 3.2, so columns 1 to 3 are
      // filled, whose centres are 1.5, 2.5 and 3.5.
      const auto first = static_cast<std::ptrdiff_t>(std::max(0.0, std::ceil(from)));
      const auto last = std::min(static_cast<std::ptrdiff_t>(map.columns),
                                 static_cast<std::ptrdiff_t>(std::ceil(to)));
      std::int8_t* cells = map.best.data() + static_cast<std::size_t>(row) * map.columns;
      for (std::ptrdiff_t column = first; column < last; ++column)
        cells[column] = std::max(cells[column], rank);
    }
  }
}

// No drawing needs more cells than a large screen has pixels, four times over.
constexpr double MostCells = 16e6;

}  // namespace

LevelMap CoverageSite::levelMap(const Box& bounds, double cell) {
  coverage();
  LevelMap map;
  const double width = bounds.max_corner().x() - bounds.min_corner().x();
  const double height = bounds.max_corner().y() - bounds.min_corner().y();
  // The negated comparisons also turn away NaN, for which the map stays without cells.
  if (!(cell > 0) || !(width > 0) || !(height > 0)) return map;
  // Cells grow when the grid would be too large: 8000 by 8000 at cell 1 needs 64 million, so the
  // cell becomes 2 and 16 million remain.
  cell = std::max(cell, std::sqrt(width * height / MostCells));
  map.origin = {bounds.min_corner().x(), bounds.min_corner().y()};
  map.cell = cell;
  map.columns = static_cast<std::size_t>(std::ceil(width / cell));
  map.rows = static_cast<std::size_t>(std::ceil(height / cell));
  map.best.assign(map.columns * map.rows, LevelMap::Unseen);
  for (const Camera& camera : m_cameras) {
    const Visible* visible = visibleAt(camera, std::nullopt);
    // A camera without an entry for the absent height is drawn with its first height instead.
    if (!visible && !camera.visible.empty()) visible = &camera.visible.front();
    if (!visible || !boxesMeet(visible->box, bounds)) continue;
    // fill keeps the greater rank in each cell, so the wider areas of lower levels do not
    // overwrite higher ones, whether from this camera or another.
    for (std::size_t rank = m_levels; rank-- > 0;)
      if (!visible->atLeast[rank].empty())
        fill(map, visible->atLeast[rank], static_cast<std::int8_t>(rank));
  }
  return map;
}

}  // namespace tarvisk::coverage
