#pragma once

// The shapes drawn on a floor's plan that the coverage works on, as plain values (the site file
// holds them): points in metres, x to the right and y downwards from the plan's top-left corner,
// as the placements' positions are.

#include <vector>

namespace tarvisk::coverage {

struct Xy {
  double x = 0;
  double y = 0;
  bool operator==(const Xy&) const = default;
};

// A closed outline: its points in order, the last not repeating the first.
using Outline = std::vector<Xy>;

// A gap in a wall: `from` metres along the wall from its first point, `width` metres long.
struct Door {
  double from = 0;
  double width = 0;
  bool operator==(const Door&) const = default;
};

struct Wall {
  std::vector<Xy> points;  // at least two
  std::vector<Door> doors;
  bool operator==(const Wall&) const = default;
};

struct Obstacle {
  Outline outline;  // at least three points
  bool operator==(const Obstacle&) const = default;
};

}  // namespace tarvisk::coverage
