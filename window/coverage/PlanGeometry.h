#pragma once

// Shapes on a floor's plan in metres, x to the right and y downwards from the plan's top-left
// corner (the drawing's own frame), and the few operations the coverage needs on them. Every
// polygon operation is Boost.Geometry's; this file only prepares its input.
//
// Robustness: double-precision overlay breaks where edges are collinear or points nearly
// coincide (a wall along a footprint's edge, a camera on a wall's end). Every coordinate that
// enters an overlay is first rounded to a grid of SnapGrid (snap rounding), so points that are
// meant to coincide become identical and a vertex meant to lie on an axis-parallel edge lies on
// it exactly; rings are then closed, oriented and freed of repeated points and spikes. Boost 1.74
// also rescales each overlay's input to integers on its own (BOOST_GEOMETRY_USE_RESCALING).

#include <optional>
#include <vector>

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "coverage/Shapes.h"

namespace tarvisk::coverage {

// A micrometre: far below anything drawn or measured on a site, far above double's rounding at
// site sizes (1 µm in 100 km is 1e-11).
inline constexpr double SnapGrid = 1e-6;  // m

using Point = boost::geometry::model::d2::point_xy<double>;
using Polygon = boost::geometry::model::polygon<Point>;  // clockwise in a y-up frame, closed
using Area = boost::geometry::model::multi_polygon<Polygon>;
using Box = boost::geometry::model::box<Point>;

double snapped(double value);

// The outline as a valid polygon on the snap grid; none for fewer than three distinct points,
// a zero area or edges that cross each other.
std::optional<Polygon> polygonOf(const Outline& outline);

// What keeps an outline from bounding a zone: fewer than three distinct points, an area of a
// square millimetre or less (its points on one line), or edges that cross or run back over each
// other.
enum class OutlineFault { None, TooFewPoints, NoArea, EdgesCross };
OutlineFault outlineFault(const Outline& outline);

// The polygon's outer ring as an outline (the closing point dropped).
Outline outlineOf(const Polygon& polygon);

// Rounds every point to the snap grid and mends what that may do to the rings (repeated points,
// spikes, orientation); what is left of nothing is nothing.
void snapToGrid(Area& area);

// Boost.Geometry's overlays, kept from throwing past this room: a failed overlay (which 1.74 may
// report by an exception on input it finds invalid) leaves an empty result and false.
bool intersect(const Area& a, const Area& b, Area& out);
bool unite(const Area& a, const Area& b, Area& out);
bool subtract(const Area& a, const Area& b, Area& out);

double areaOf(const Area& area);
Box boxOf(const Area& area);
Box boxOf(const Outline& outline);
bool boxesMeet(const Box& a, const Box& b);

// The union of many areas, pairwise in a tree so that no operand grows with the count.
Area unionOf(std::vector<Area> parts);

}  // namespace tarvisk::coverage
