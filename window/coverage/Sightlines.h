#pragma once

// What stops a camera's view on a floor: walls (polylines, with doors as gaps) and obstacles
// (closed outlines: a pillar, a rack), all full height and opaque. Sightlines turns them into
// the segments a straight line of sight cannot cross, and gives the visibility polygon from a
// camera's position: every point a straight line from there reaches without crossing one.
//
// Method: a rotational (angular) sweep about the position over the segments' ends. Segments are
// split where they cross, so that between two consecutive end angles no segment begins, ends or
// passes another; the nearest segment along the interval's middle ray is then the nearest over
// the whole interval, and the polygon's boundary over it is that segment between the interval's
// two bounding rays. No ray is cast through an end itself, which is what makes a sweep leak
// through a gap of zero width or stop at the end of a wall that only touches the ray.

#include <cstddef>
#include <vector>

#include "coverage/PlanGeometry.h"

namespace tarvisk::coverage {

struct Segment {
  Xy from;
  Xy to;
  std::size_t source = 0;  // the wall's index, or the wall count plus the obstacle's
};

// The opaque stretches of a wall: its polyline without its doors. A door of zero width leaves
// the wall whole (its two sides meet at one point, through which nothing is seen).
std::vector<Segment> opaqueStretches(const Wall& wall, std::size_t source);

class Sightlines {
 public:
  Sightlines() = default;
  Sightlines(const std::vector<Wall>& walls, const std::vector<Obstacle>& obstacles);

  // What a straight line from `eye` reaches inside `bounds` (which the eye must lie in), as a
  // star-shaped polygon on the snap grid; only segments whose boxes meet `bounds` are looked at.
  // `only` limits the stops to one wall or obstacle (its source index); by default every one.
  Polygon visibleFrom(Xy eye, const Box& bounds, std::size_t only = Every) const;

  const std::vector<Segment>& segments() const { return m_segments; }

  static constexpr std::size_t Every = static_cast<std::size_t>(-1);

 private:
  std::vector<Segment> m_segments;  // split where they cross
  std::vector<Box> m_boxes;
};

}  // namespace tarvisk::coverage
