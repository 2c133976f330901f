#include "coverage/Sightlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <boost/geometry/algorithms/append.hpp>
#include <boost/geometry/algorithms/correct.hpp>
#include <boost/geometry/algorithms/remove_spikes.hpp>
#include <boost/geometry/algorithms/unique.hpp>

namespace bg = boost::geometry;

namespace tarvisk::coverage {

namespace {

Xy minus(Xy a, Xy b) {
  return {a.x - b.x, a.y - b.y};
}
double cross(Xy a, Xy b) {
  return a.x * b.y - a.y * b.x;
}
double length(Xy a) {
  return std::hypot(a.x, a.y);
}
Xy along(Xy from, Xy to, double t) {
  return {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
}
Xy snappedXy(Xy point) {
  return {snapped(point.x), snapped(point.y)};
}

// A parameter this close to a segment's end is its end: splitting there would leave a piece
// shorter than the snap grid.
constexpr double EndTolerance = 1e-12;
// Angles closer than this are one angle: a ray between them would not fit between two points a
// micrometre apart even a hundred kilometres away.
constexpr double SameAngle = 1e-12;  // rad
// A segment whose line passes this close to the eye is seen edge-on and hides nothing.
constexpr double EdgeOn = 1e-9;  // m

void addSegment(std::vector<Segment>& segments, Xy from, Xy to, std::size_t source) {
  from = snappedXy(from);
  to = snappedXy(to);
  if (from == to) return;
  segments.push_back({from, to, source});
}

Box boxOf(const Segment& segment) {
  return Box(Point(std::min(segment.from.x, segment.to.x), std::min(segment.from.y, segment.to.y)),
             Point(std::max(segment.from.x, segment.to.x), std::max(segment.from.y, segment.to.y)));
}

// Where `other` meets `segment` strictly inside it, as parameters along `segment`: a crossing, a
// T (an end of one on the other), or the ends of a collinear overlap.
void addSplits(const Segment& segment, const Segment& other, std::vector<double>& splits) {
  const Xy r = minus(segment.to, segment.from);
  const Xy s = minus(other.to, other.from);
  const Xy q = minus(other.from, segment.from);
  const double denominator = cross(r, s);
  const double scale = length(r) * length(s);
  auto inside = [](double t) { return t > EndTolerance && t < 1 - EndTolerance; };
  if (std::abs(denominator) > 1e-12 * scale) {
    const double t = cross(q, s) / denominator;
    const double u = cross(q, r) / denominator;
    if (inside(t) && u >= -EndTolerance && u <= 1 + EndTolerance) splits.push_back(t);
    return;
  }
  // Parallel: only a collinear overlap splits, at the other's ends.
  if (std::abs(cross(q, r)) > EdgeOn * length(r)) return;
  const double rr = r.x * r.x + r.y * r.y;
  for (Xy end : {other.from, other.to}) {
    const Xy d = minus(end, segment.from);
    const double t = (d.x * r.x + d.y * r.y) / rr;
    if (inside(t)) splits.push_back(t);
  }
}

// The part of the segment inside the box (Liang and Barsky's clipping of a line to a box).
std::optional<Segment> clipped(const Segment& segment, const Box& box) {
  const Xy d = minus(segment.to, segment.from);
  double low = 0;
  double high = 1;
  const double p[4] = {-d.x, d.x, -d.y, d.y};
  const double q[4] = {segment.from.x - box.min_corner().x(), box.max_corner().x() - segment.from.x,
                       segment.from.y - box.min_corner().y(),
                       box.max_corner().y() - segment.from.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      low = std::max(low, t);
    else
      high = std::min(high, t);
    if (low > high) return std::nullopt;
  }
  Segment inside = segment;
  if (low > 0) inside.from = along(segment.from, segment.to, low);
  if (high < 1) inside.to = along(segment.from, segment.to, high);
  if (inside.from == inside.to) return std::nullopt;
  return inside;
}

// Where the ray from `eye` along `direction` meets the segment: its distance along the ray (the
// direction being a unit vector), none if it passes by.
std::optional<double> rayMeets(Xy eye, Xy direction, const Segment& segment) {
  const Xy s = minus(segment.to, segment.from);
  const double denominator = cross(direction, s);
  if (denominator == 0) return std::nullopt;
  const Xy q = minus(segment.from, eye);
  const double t = cross(q, s) / denominator;
  const double u = cross(q, direction) / denominator;
  if (t <= 0 || u < 0 || u > 1) return std::nullopt;
  return t;
}

// The point of the segment on the ray along `direction`; the segment spans the ray's angle, so
// the point is clamped to the segment where rounding puts it just past an end.
Xy pointOnRay(Xy eye, Xy direction, const Segment& segment) {
  const Xy s = minus(segment.to, segment.from);
  const double denominator = cross(direction, s);
  if (denominator == 0) return segment.from;
  const double u = std::clamp(cross(minus(segment.from, eye), direction) / denominator, 0.0, 1.0);
  return along(segment.from, segment.to, u);
}

Xy unit(double angle) {
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

std::vector<Segment> opaqueStretches(const Wall& wall, std::size_t source) {
  std::vector<std::pair<double, double>> gaps;
  for (const Door& door : wall.doors) {
    if (!std::isfinite(door.from) || !std::isfinite(door.width) || door.width < 0) continue;
    gaps.emplace_back(door.from, door.from + door.width);
  }
  std::sort(gaps.begin(), gaps.end());

  std::vector<Segment> stretches;
  double start = 0;  // of the current edge, along the wall
  for (std::size_t i = 0; i + 1 < wall.points.size(); ++i) {
    const Xy from = wall.points[i];
    const Xy to = wall.points[i + 1];
    const double edge = length(minus(to, from));
    if (edge == 0) continue;
    // The edge between `start` and `start + edge`, less every gap that falls on it.
    double open = start;  // where the current opaque stretch began
    for (const auto& [gapFrom, gapTo] : gaps) {
      if (gapTo < start || gapFrom > start + edge) continue;
      const double cutFrom = std::clamp(gapFrom, start, start + edge);
      const double cutTo = std::clamp(gapTo, start, start + edge);
      if (cutFrom > open)
        addSegment(stretches, along(from, to, (open - start) / edge),
                   along(from, to, (cutFrom - start) / edge), source);
      open = std::max(open, cutTo);
    }
    if (open < start + edge)
      addSegment(stretches, along(from, to, (open - start) / edge), to, source);
    start += edge;
  }
  return stretches;
}

Sightlines::Sightlines(const std::vector<Wall>& walls, const std::vector<Obstacle>& obstacles) {
  std::vector<Segment> whole;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const std::vector<Segment> stretches = opaqueStretches(walls[i], i);
    whole.insert(whole.end(), stretches.begin(), stretches.end());
  }
  for (std::size_t i = 0; i < obstacles.size(); ++i) {
    const Outline& outline = obstacles[i].outline;
    for (std::size_t k = 0; k < outline.size(); ++k)
      addSegment(whole, outline[k], outline[(k + 1) % outline.size()], walls.size() + i);
  }

  std::vector<Box> boxes;
  boxes.reserve(whole.size());
  for (const Segment& segment : whole) boxes.push_back(boxOf(segment));
  for (std::size_t i = 0; i < whole.size(); ++i) {
    std::vector<double> splits;
    for (std::size_t k = 0; k < whole.size(); ++k)
      if (k != i && boxesMeet(boxes[i], boxes[k])) addSplits(whole[i], whole[k], splits);
    std::sort(splits.begin(), splits.end());
    Xy from = whole[i].from;
    for (double t : splits) {
      const Xy to = along(whole[i].from, whole[i].to, t);
      addSegment(m_segments, from, to, whole[i].source);
      from = snappedXy(to);
    }
    addSegment(m_segments, from, whole[i].to, whole[i].source);
  }
  m_boxes.reserve(m_segments.size());
  for (const Segment& segment : m_segments) m_boxes.push_back(boxOf(segment));
}

Polygon Sightlines::visibleFrom(Xy eye, const Box& bounds, std::size_t only) const {
  const Xy low{bounds.min_corner().x(), bounds.min_corner().y()};
  const Xy high{bounds.max_corner().x(), bounds.max_corner().y()};
  constexpr std::size_t Frame = Every - 1;
  std::vector<Segment> stops{{low, {high.x, low.y}, Frame},
                             {{high.x, low.y}, high, Frame},
                             {high, {low.x, high.y}, Frame},
                             {{low.x, high.y}, low, Frame}};
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    const Segment& segment = m_segments[i];
    if (only != Every && segment.source != only) continue;
    if (!boxesMeet(m_boxes[i], bounds)) continue;
    const std::optional<Segment> inside = clipped(segment, bounds);
    if (!inside) continue;
    const Xy direction = minus(inside->to, inside->from);
    if (std::abs(cross(direction, minus(eye, inside->from))) <= EdgeOn * length(direction))
      continue;
    stops.push_back(*inside);
  }

  std::vector<double> angles;
  angles.reserve(2 * stops.size());
  for (const Segment& stop : stops)
    for (Xy end : {stop.from, stop.to}) angles.push_back(std::atan2(end.y - eye.y, end.x - eye.x));
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end(),
                           [](double a, double b) { return b - a < SameAngle; }),
               angles.end());

  Polygon visible;
  auto& ring = visible.outer();
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const double from = angles[i];
    const double to = i + 1 < angles.size() ? angles[i + 1] : angles.front() + 2 * std::numbers::pi;
    if (to - from < SameAngle) continue;
    const Xy middle = unit((from + to) / 2);
    const Segment* nearest = nullptr;
    double nearestDistance = 0;
    for (const Segment& stop : stops) {
      const std::optional<double> distance = rayMeets(eye, middle, stop);
      if (distance && (!nearest || *distance < nearestDistance)) {
        nearest = &stop;
        nearestDistance = *distance;
      }
    }
    if (!nearest) continue;
    for (double angle : {from, to}) {
      const Xy point = snappedXy(pointOnRay(eye, unit(angle), *nearest));
      bg::append(ring, Point(point.x, point.y));
    }
  }
  bg::correct(visible);
  bg::unique(visible);
  bg::remove_spikes(visible);
  bg::correct(visible);
  if (ring.size() < 4) return {};
  return visible;
}

}  // namespace tarvisk::coverage
