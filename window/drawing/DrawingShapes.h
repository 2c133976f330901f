#pragma once

// The walls, obstacles and zones drawn on the shown floor, and the commands that draw, move and
// remove them.
//
// How the pieces meet: the shapes are the site's (Floor::walls, obstacles, zones), so every edit
// is one step of the SitePlan's undo, as the placements' moves are. A new shape is drawn point by
// point into a draft that becomes one command when it is finished; a point dragged moves in a
// preview of the floor here alone (the coverage reads it, so views stop at a wall as it is
// dragged) and becomes one command when the drag ends. A shape that the file would refuse (a zone
// whose edges cross) is refused here with the same reason, and nothing changes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/SiteDrawing.h"

namespace tarvisk {

inline constexpr std::string_view DrawWallCommand = "Draw wall";
inline constexpr std::string_view DrawObstacleCommand = "Draw obstacle";
inline constexpr std::string_view DrawZoneCommand = "Draw zone";
// A door put on a wall by a click is this wide, centred where it was clicked.
inline constexpr double DefaultDoorWidth = 0.9;  // m

enum class ShapeKind { Wall, Obstacle, Zone };

struct ShapeRef {
  ShapeKind kind = ShapeKind::Wall;
  std::size_t index = 0;
  bool operator==(const ShapeRef&) const = default;
};

struct PointRef {
  ShapeRef shape;
  std::size_t point = 0;
  bool operator==(const PointRef&) const = default;
};

class DrawingShapes {
 public:
  DrawingShapes(SitePlan& plan, const SiteDrawing& drawing);

  // The shown floor with its shapes as they are drawn now: a point being dragged where it is.
  const Floor& floor() const;
  const std::vector<coverage::Xy>& points(ShapeRef shape) const;
  std::size_t count(ShapeKind kind) const;
  bool exists(ShapeRef shape) const;
  // "Wall 2", "Obstacle 1", "Zone \"Entrance\"", as the description and the messages name them.
  std::string nameOf(ShapeRef shape) const;

  // A new shape, point by point: Enter or a double-click finishes it, Esc cancels it.
  void startDrawing(ShapeKind kind);
  std::optional<ShapeKind> drawing() const;
  const std::vector<coverage::Xy>& draft() const { return m_draft; }
  // A point at the last one's place (a double-click's second press) adds nothing.
  void addPoint(coverage::Xy point);
  void removeLastPoint();
  // The draft becomes the shape, one step of the undo; a shape the file would refuse is refused
  // with why, and the draft stays to be mended.
  std::optional<std::string> finish();
  void cancel();

  // Commands, each one step of the undo; a refused one says why and changes nothing.
  std::optional<std::string> addWall(std::vector<coverage::Xy> points);
  std::optional<std::string> addObstacle(coverage::Outline outline);
  std::optional<std::string> addZone(coverage::Outline outline);
  std::optional<std::string> movePoint(PointRef point, coverage::Xy to);
  void removeShape(ShapeRef shape);
  std::optional<std::string> renameZone(std::size_t zone, std::string_view name);
  // A level of the site's edition, by its name.
  std::optional<std::string> setZoneLevel(std::size_t zone, std::string_view level);
  // Metres; empty for each camera's own target height.
  std::optional<std::string> setZoneHeight(std::size_t zone, std::string_view height);
  // A door of DefaultDoorWidth centred on the wall where it passes nearest `at`.
  void addDoorAt(std::size_t wall, coverage::Xy at);
  // The doors as typed, "from width" pairs in metres along the wall, separated by ";": "2.5 0.9;
  // 10 1.2". Empty: no doors.
  std::string doorsText(std::size_t wall) const;
  std::optional<std::string> typeDoors(std::size_t wall, std::string_view text);

  // The shape chosen on the drawing, and its point chosen for the keys.
  std::optional<ShapeRef> chosen() const;
  std::optional<PointRef> chosenPoint() const;
  void choose(std::optional<ShapeRef> shape);
  void choosePoint(std::optional<PointRef> point);
  // The next (or, backwards, the one before) shape of the floor, walls then obstacles then zones;
  // and the chosen shape's next point.
  void chooseNext(bool backwards);
  void chooseNextPoint();
  // The chosen point moved by a key, as the placements move; false when none is chosen.
  bool moveChosenPoint(DrawingMove move, MoveStep step);

  // What lies under a click `tolerance` metres wide: a shape's point first, then a wall's line or
  // an obstacle's or a zone's edge or inside (zones last: they are large and lie under the rest).
  std::optional<PointRef> pointAt(coverage::Xy at, double tolerance) const;
  std::optional<ShapeRef> shapeAt(coverage::Xy at, double tolerance) const;

  // A drag of a point previews here alone until it ends as one command (refused with why when
  // the shape would be refused; the point goes back).
  void dragPoint(PointRef point, coverage::Xy to);
  bool dragging() const { return m_preview.has_value(); }
  std::optional<std::string> endDrag();
  void cancelDrag();

  // The floor's shapes in words, for the drawing's accessible description.
  std::string description() const;

 private:
  std::optional<std::string> faultOf(ShapeKind kind, const std::vector<coverage::Xy>& points) const;
  void edit(std::string name, const std::function<void(Floor&)>& change);
  std::vector<coverage::Xy>& pointsIn(Floor& floor, ShapeRef shape) const;
  bool current() const;

  SitePlan& m_plan;
  const SiteDrawing& m_drawing;
  // What is drawn or dragged belongs to the floor it began on: another floor shown drops it.
  std::size_t m_floor = 0;
  std::optional<ShapeKind> m_drawingKind;
  std::vector<coverage::Xy> m_draft;
  std::optional<ShapeRef> m_chosen;
  std::optional<std::size_t> m_chosenPoint;
  std::optional<Floor> m_preview;
  std::optional<PointRef> m_dragged;
};

// "2.5 m" along: where on the wall's polyline the point nearest `at` lies, in metres from its
// first point.
double distanceAlong(const std::vector<coverage::Xy>& wall, coverage::Xy at);
// The distance from `at` to the segment from a to b.
double distanceToSegment(coverage::Xy at, coverage::Xy a, coverage::Xy b);

}  // namespace tarvisk
