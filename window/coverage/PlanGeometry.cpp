/*
 * Turns outlines into polygons on a common grid and combines areas with Boost.Geometry. Overlay
 * results are snapped and mended before they are handed back, so the next operation starts from
 * grid points again. The three overlay functions return false when Boost throws, which keeps a
 * failure apart from a result that is truly empty; unionOf is the one that settles such a failure
 * itself.
 */
#include "coverage/PlanGeometry.h"

#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include <boost/geometry/algorithms/area.hpp>
#include <boost/geometry/algorithms/convex_hull.hpp>
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/difference.hpp>
#include <boost/geometry/algorithms/envelope.hpp>
#include <boost/geometry/algorithms/intersection.hpp>
#include <boost/geometry/algorithms/is_valid.hpp>
#include <boost/geometry/algorithms/remove_spikes.hpp>
#include <boost/geometry/algorithms/union.hpp>
#include <boost/geometry/algorithms/unique.hpp>
#include <boost/geometry/strategies/strategies.hpp>

namespace bg = boost::geometry;

namespace tarvisk::coverage {

double snapped(double value) {
  // Adding 0.0 turns a rounded -0 into 0, so that equal points compare equal bit for bit.
  return std::round(value / SnapGrid) * SnapGrid + 0.0;
}

namespace {

void snapRing(Polygon::ring_type& ring) {
  for (Point& point : ring) {
    point.x(snapped(point.x()));
    point.y(snapped(point.y()));
  }
}

// A ring that snapping has squeezed to a line or a point no longer bounds anything.
bool boundsNothing(const Polygon::ring_type& ring) {
  // A closed triangle already has four points, the first being repeated at the end.
  return ring.size() < 4 || bg::area(ring) == 0;
}

void mend(Polygon& polygon) {
  // Closed first: the other two read the ring as closed.
  bg::correct(polygon);
  bg::unique(polygon);
  bg::remove_spikes(polygon);
  // Points may have gone since the first call, so closure and winding are settled once more.
  bg::correct(polygon);
}

}  // namespace

// Gives none for a coordinate that is not finite, for an outline without area and for one that
// crosses itself. Repeated points and spikes are mended, not refused.
std::optional<Polygon> polygonOf(const Outline& outline) {
  Polygon polygon;
  for (const Xy& point : outline) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    bg::append(polygon.outer(), Point(snapped(point.x), snapped(point.y)));
  }
  mend(polygon);
  if (boundsNothing(polygon.outer())) return std::nullopt;
  if (!bg::is_valid(polygon)) return std::nullopt;
  return polygon;
}

// The order of the checks picks the message. Points on one line would also fail is_valid, so the
// hull is tested first to report them as having no area. The bow tie (0,0), (1,1), (1,0), (0,1)
// has a signed area of 0 but a hull of 1 m², so it gets past that test and is reported as
// crossing.
OutlineFault outlineFault(const Outline& outline) {
  constexpr double LeastArea = 1e-6;  // m²
  Polygon polygon;
  for (const Xy& point : outline) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return OutlineFault::NoArea;
    bg::append(polygon.outer(), Point(snapped(point.x), snapped(point.y)));
  }
  bg::correct(polygon);
  bg::unique(polygon);
  // Closed, a ring of three distinct points has four.
  if (polygon.outer().size() < 4) return OutlineFault::TooFewPoints;
  // Points on one line span no hull; a bow tie's hull is whole though its signed area is nought.
  Polygon hull;
  bg::convex_hull(polygon, hull);
  if (std::abs(bg::area(hull)) <= LeastArea) return OutlineFault::NoArea;
  if (!bg::is_valid(polygon)) return OutlineFault::EdgesCross;
  // A very thin V gets here: its hull has a real area, the shape itself next to none.
  if (std::abs(bg::area(polygon)) <= LeastArea) return OutlineFault::NoArea;
  return OutlineFault::None;
}

Outline outlineOf(const Polygon& polygon) {
  Outline outline;
  const auto& ring = polygon.outer();
  // Leaves out the closing point, so a square's ring of five gives four. Writing `i + 1 <` keeps
  // an empty ring from wrapping below zero. Holes are not part of the outline.
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) outline.push_back({ring[i].x(), ring[i].y()});
  return outline;
}

void snapToGrid(Area& area) {
  Area kept;
  for (Polygon& polygon : area) {
    snapRing(polygon.outer());
    for (auto& inner : polygon.inners()) snapRing(inner);
    mend(polygon);
    if (boundsNothing(polygon.outer())) continue;
    auto& inners = polygon.inners();
    // A hole that has collapsed is dropped and so counts as filled, while a collapsed outer ring
    // above takes its whole polygon with it.
    std::erase_if(inners, [](const Polygon::ring_type& ring) { return boundsNothing(ring); });
    kept.push_back(std::move(polygon));
  }
  area = std::move(kept);
}

namespace {

template <typename Overlay>
bool overlaid(Area& out, Overlay overlay) {
  // Emptied before the overlay runs, so `out` must not be one of the areas being combined.
  out.clear();
  try {
    overlay();
    snapToGrid(out);
    return true;
  } catch (const std::exception&) {
    out.clear();
    return false;
  }
}

}  // namespace

bool intersect(const Area& a, const Area& b, Area& out) {
  if (a.empty() || b.empty()) {
    out.clear();
    return true;
  }
  return overlaid(out, [&] { bg::intersection(a, b, out); });
}

bool unite(const Area& a, const Area& b, Area& out) {
  if (a.empty() || b.empty()) {
    out = a.empty() ? b : a;
    return true;
  }
  return overlaid(out, [&] { bg::union_(a, b, out); });
}

bool subtract(const Area& a, const Area& b, Area& out) {
  if (a.empty() || b.empty()) {
    out = a;
    return true;
  }
  return overlaid(out, [&] { bg::difference(a, b, out); });
}

double areaOf(const Area& area) {
  // Holes are taken off: a 10 m square with a 2 m square hole gives 96 m².
  return std::abs(bg::area(area));
}

namespace {

Box emptyBox() {
  constexpr double far = std::numeric_limits<double>::max();
  // Inverted, so that the first point added sets both corners and boxesMeet is false against any
  // ordinary box.
  return Box(Point(far, far), Point(-far, -far));
}

}  // namespace

Box boxOf(const Area& area) {
  if (area.empty()) return emptyBox();
  return bg::return_envelope<Box>(area);
}

Box boxOf(const Outline& outline) {
  Box box = emptyBox();
  for (const Xy& point : outline) {
    box.min_corner().x(std::min(box.min_corner().x(), point.x));
    box.min_corner().y(std::min(box.min_corner().y(), point.y));
    box.max_corner().x(std::max(box.max_corner().x(), point.x));
    box.max_corner().y(std::max(box.max_corner().y(), point.y));
  }
  return box;
}

bool boxesMeet(const Box& a, const Box& b) {
  // Touching edges count as meeting: 0 to 2 meets 2 to 5.
  return a.min_corner().x() <= b.max_corner().x() && b.min_corner().x() <= a.max_corner().x() &&
         a.min_corner().y() <= b.max_corner().y() && b.min_corner().y() <= a.max_corner().y();
}

// Joins neighbours in rounds, so five parts become three, then two, then one. Each part goes
// through a few unions of similar size instead of one growing area being overlaid again for every
// part.
Area unionOf(std::vector<Area> parts) {
  std::erase_if(parts, [](const Area& part) { return part.empty(); });
  if (parts.empty()) return {};
  while (parts.size() > 1) {
    std::vector<Area> next;
    next.reserve((parts.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
      Area joined;
      // A failed union keeps the larger part: coverage is then understated, never overstated.
      if (!unite(parts[i], parts[i + 1], joined))
        joined = areaOf(parts[i]) >= areaOf(parts[i + 1]) ? parts[i] : parts[i + 1];
      next.push_back(std::move(joined));
    }
    if (parts.size() % 2 == 1) next.push_back(std::move(parts.back()));
    parts = std::move(next);
  }
  return parts.front();
}

}  // namespace tarvisk::coverage
