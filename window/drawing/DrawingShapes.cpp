/*
 * Lets the user draw, choose, drag and edit the walls, obstacles and zones of the floor on show.
 * Clicks gather in a draft that finish() turns into a shape, and a drag works on a preview copy of
 * the floor that endDrag() turns into a single move. Changes to the site go through edit(), after
 * the input has been checked, so refused input leaves the plan as it was and comes back as a
 * message. Draft, preview and choice belong to the floor in m_floor and count only while the
 * drawing shows that floor. Methods that read points for an edit drop the preview first or read
 * the drawing's own floor.
 */
#include "drawing/DrawingShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calculators/NumberText.h"
#include "coverage/PlanGeometry.h"

namespace tarvisk {

namespace {

using coverage::Xy;

// Points are kept to the millimetre, finer than any plan is drawn.
Xy toMillimetres(Xy point) {
  // 1.23456 becomes 1.235. Rounded points can be compared with ==, which the checks for repeated
  // and unmoved points rely on.
  return {std::round(point.x * 1000) / 1000, std::round(point.y * 1000) / 1000};
}

// The limit itself is allowed. Comparisons with NaN are false, so a NaN coordinate counts as out
// of reach.
bool withinReach(Xy point) {
  return std::abs(point.x) <= FarthestPosition && std::abs(point.y) <= FarthestPosition;
}

double length(const std::vector<Xy>& line) {
  double total = 0;
  for (std::size_t i = 1; i < line.size(); ++i)
    total += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
  return total;
}

// Even-odd rule: counts the edges that a ray from the point towards larger x crosses. In the
// square (0,0) (4,0) (4,4) (0,4), the ray from (1,2) crosses only the edge at x = 4, so the point
// is inside. An empty outline never enters the loop, so the wrapped start value of j is not used.
bool inside(const std::vector<Xy>& outline, Xy at) {
  bool in = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Xy& a = outline[i];
    const Xy& b = outline[j];
    // The first test passes only if the edge's ends lie on different sides of the ray. It skips
    // horizontal edges, which would divide by zero, and counts a corner lying on the ray for one
    // side only.
    if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x)
      in = !in;
  }
  return in;
}

// Fewer than two points have no edge and give infinity, which is within no finite tolerance.
double distanceToEdges(const std::vector<Xy>& points, bool closed, Xy at) {
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < points.size(); ++i)
    nearest = std::min(nearest, distanceToSegment(at, points[i - 1], points[i]));
  // With two points the closing edge would be the one already measured.
  if (closed && points.size() > 2)
    nearest = std::min(nearest, distanceToSegment(at, points.back(), points.front()));
  return nearest;
}

// Counts by exact equality, comparing each point with those already seen; the repeats need not be
// neighbours.
std::size_t distinctPoints(const std::vector<Xy>& points) {
  std::vector<Xy> seen;
  for (const Xy& point : points)
    if (std::find(seen.begin(), seen.end(), point) == seen.end()) seen.push_back(point);
  return seen.size();
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string pointText(Xy point) {
  return metresText(point.x) + " across, " + metresText(point.y) + " down";
}

// Only spaces are stripped; tabs and other blanks stay in the text.
std::string trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// This order is used twice: chooseNext steps through the shapes in it, and pointAt and shapeAt
// search in it.
constexpr ShapeKind Kinds[] = {ShapeKind::Wall, ShapeKind::Obstacle, ShapeKind::Zone};

}  // namespace

double distanceToSegment(Xy at, Xy a, Xy b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double squared = dx * dx + dy * dy;
  // t is where the point projects onto the segment, 0 at a and 1 at b; clamping makes a point
  // beyond an end measure to that end. If a and b coincide, t is 0 and the result is the distance
  // to a.
  double t = squared > 0 ? ((at.x - a.x) * dx + (at.y - a.y) * dy) / squared : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(at.x - (a.x + t * dx), at.y - (a.y + t * dy));
}

double distanceAlong(const std::vector<Xy>& wall, Xy at) {
  double best = std::numeric_limits<double>::infinity();
  double along = 0;
  double walked = 0;
  for (std::size_t i = 1; i < wall.size(); ++i) {
    const Xy& a = wall[i - 1];
    const Xy& b = wall[i];
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0 ? std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / squared, 0.0, 1.0) : 0;
    const double distance = std::hypot(at.x - (a.x + t * dx), at.y - (a.y + t * dy));
    const double segment = std::sqrt(squared);
    // Strictly less, so that of two equally near edges the earlier one counts.
    if (distance < best) {
      best = distance;
      along = walked + t * segment;
    }
    walked += segment;
  }
  return along;
}

DrawingShapes::DrawingShapes(SitePlan& plan, const SiteDrawing& drawing)
    : m_plan(plan), m_drawing(drawing) {}

// State kept for another floor is not cleared when the drawing changes floors, only ignored, so
// each reader of it has to ask here first.
bool DrawingShapes::current() const {
  return m_floor == m_drawing.floor();
}

const Floor& DrawingShapes::floor() const {
  // During a drag the readers that go through floor() see the preview, so the shape on show
  // follows the pointer while the site stays unchanged.
  if (m_preview && current()) return *m_preview;
  return m_drawing.shownFloor();
}

// at() throws for a shape that isn't there, so callers test exists() first. The reference points
// into the floor on show or the preview, and must not be held across an edit or the end of a drag.
const std::vector<Xy>& DrawingShapes::points(ShapeRef shape) const {
  const Floor& shown = floor();
  switch (shape.kind) {
    case ShapeKind::Wall: return shown.walls.at(shape.index).shape.points;
    case ShapeKind::Obstacle: return shown.obstacles.at(shape.index).shape.outline;
    case ShapeKind::Zone: break;
  }
  return shown.zones.at(shape.index).outline;
}

// Writes to the floor it is given, be it the preview in a drag or the site's floor inside an edit.
std::vector<Xy>& DrawingShapes::pointsIn(Floor& floor, ShapeRef shape) const {
  switch (shape.kind) {
    case ShapeKind::Wall: return floor.walls.at(shape.index).shape.points;
    case ShapeKind::Obstacle: return floor.obstacles.at(shape.index).shape.outline;
    case ShapeKind::Zone: break;
  }
  return floor.zones.at(shape.index).outline;
}

std::size_t DrawingShapes::count(ShapeKind kind) const {
  const Floor& shown = floor();
  switch (kind) {
    case ShapeKind::Wall: return shown.walls.size();
    case ShapeKind::Obstacle: return shown.obstacles.size();
    case ShapeKind::Zone: break;
  }
  return shown.zones.size();
}

bool DrawingShapes::exists(ShapeRef shape) const {
  return shape.index < count(shape.kind);
}

// Walls and obstacles have no name of their own and are numbered from 1 by position, so removing
// one renumbers those after it.
std::string DrawingShapes::nameOf(ShapeRef shape) const {
  switch (shape.kind) {
    case ShapeKind::Wall: return "Wall " + std::to_string(shape.index + 1);
    case ShapeKind::Obstacle: return "Obstacle " + std::to_string(shape.index + 1);
    case ShapeKind::Zone: break;
  }
  return exists(shape) ? "Zone " + inQuotes(floor().zones[shape.index].name)
                       : "Zone " + std::to_string(shape.index + 1);
}

void DrawingShapes::startDrawing(ShapeKind kind) {
  // A preview left over from a drag would otherwise go on standing in for the floor while the new
  // shape is drawn.
  cancelDrag();
  m_floor = m_drawing.floor();
  m_drawingKind = kind;
  m_draft.clear();
}

std::optional<ShapeKind> DrawingShapes::drawing() const {
  return current() ? m_drawingKind : std::nullopt;
}

void DrawingShapes::addPoint(Xy point) {
  if (!drawing() || !withinReach(point)) return;
  // Rounding comes before the comparison, so two clicks that fall on the same millimetre add one
  // point.
  point = toMillimetres(point);
  if (!m_draft.empty() && m_draft.back() == point) return;
  m_draft.push_back(point);
}

void DrawingShapes::removeLastPoint() {
  if (drawing() && !m_draft.empty()) m_draft.pop_back();
}

std::optional<std::string> DrawingShapes::finish() {
  const std::optional<ShapeKind> kind = drawing();
  if (!kind) return std::nullopt;
  // A copy, so a refused shape leaves the draft in place and the user can add or remove points and
  // try again.
  std::vector<Xy> points = m_draft;
  std::optional<std::string> refused;
  switch (*kind) {
    case ShapeKind::Wall: refused = addWall(std::move(points)); break;
    case ShapeKind::Obstacle: refused = addObstacle(std::move(points)); break;
    case ShapeKind::Zone: refused = addZone(std::move(points)); break;
  }
  if (refused) return refused;
  const ShapeKind drawn = *kind;
  cancel();
  // The add methods append, so the new shape is the last of its kind.
  choose(ShapeRef{drawn, count(drawn) - 1});
  return std::nullopt;
}

void DrawingShapes::cancel() {
  m_drawingKind.reset();
  m_draft.clear();
}

// Returns the message for points that can't make a shape of this kind, or nothing if they can.
// Walls and obstacles are checked only for reach and for enough distinct points; zones must also
// enclose an area with edges that don't cross.
std::optional<std::string> DrawingShapes::faultOf(ShapeKind kind,
                                                  const std::vector<Xy>& points) const {
  if (!std::all_of(points.begin(), points.end(), withinReach)) {
    return std::string("A point lies beyond 100 km of the plan's corner.");
  }
  switch (kind) {
    case ShapeKind::Wall:
      if (distinctPoints(points) < 2)
        return std::string("A wall needs at least 2 points: click where it begins and ends.");
      return std::nullopt;
    case ShapeKind::Obstacle:
      if (distinctPoints(points) < 3)
        return std::string("An obstacle needs at least 3 points around it.");
      return std::nullopt;
    case ShapeKind::Zone: break;
  }
  switch (coverage::outlineFault(points)) {
    case coverage::OutlineFault::None: return std::nullopt;
    case coverage::OutlineFault::TooFewPoints:
      return std::string("A zone needs at least 3 points apart around it.");
    case coverage::OutlineFault::NoArea:
      return std::string("The zone has no area: its points lie on one line.");
    case coverage::OutlineFault::EdgesCross:
      return std::string("The zone's edges cross each other; a zone's outline goes round once.");
  }
  return std::nullopt;
}

// Applies one named change to the floor on show. The lambda refers to locals of this method and of
// its caller, so it has to run before apply returns.
void DrawingShapes::edit(std::string name, const std::function<void(Floor&)>& change) {
  const std::size_t index = m_drawing.floor();
  m_plan.apply(std::move(name), [&](Site& site) { change(site.floors.at(index)); });
}

std::optional<std::string> DrawingShapes::addWall(std::vector<Xy> points) {
  if (auto fault = faultOf(ShapeKind::Wall, points)) return fault;
  // The points are moved out inside the change, so it can be run only once.
  edit("Draw a wall", [&](Floor& floor) { floor.walls.push_back({{std::move(points), {}}, {}}); });
  return std::nullopt;
}

std::optional<std::string> DrawingShapes::addObstacle(coverage::Outline outline) {
  if (auto fault = faultOf(ShapeKind::Obstacle, outline)) return fault;
  edit("Draw an obstacle", [&](Floor& floor) {
    floor.obstacles.push_back({{std::move(outline)}, {}});
  });
  return std::nullopt;
}

std::optional<std::string> DrawingShapes::addZone(coverage::Outline outline) {
  if (auto fault = faultOf(ShapeKind::Zone, outline)) return fault;
  const Floor& shown = m_drawing.shownFloor();
  std::string name;
  // Starts one past the number of zones and counts up until the name is free: with "Zone 1" and
  // "Zone 3" there, n = 3 is taken and the new zone becomes "Zone 4".
  for (std::size_t n = shown.zones.size() + 1; name.empty(); ++n) {
    name = "Zone " + std::to_string(n);
    for (const FloorZone& zone : shown.zones)
      if (zone.name == name) name.clear();
  }
  FloorZone zone;
  zone.name = name;
  zone.outline = std::move(outline);
  // The lowest level asks least; the zone list raises it to what the zone needs.
  zone.level = std::string(densityEdition(m_plan.site().edition).levels.front().name);
  edit("Draw zone " + name, [&](Floor& floor) { floor.zones.push_back(std::move(zone)); });
  return std::nullopt;
}

std::optional<std::string> DrawingShapes::movePoint(PointRef point, Xy to) {
  // Dropping the preview first makes points() below return the saved points, not the dragged ones.
  cancelDrag();
  if (!exists(point.shape) || point.point >= points(point.shape).size()) return std::nullopt;
  to = toMillimetres(to);
  std::vector<Xy> moved = points(point.shape);
  // A point that stays on its millimetre makes no edit.
  if (moved[point.point] == to) return std::nullopt;
  // The move is tried on a copy, so the whole shape can be checked before the plan is touched.
  moved[point.point] = to;
  if (auto fault = faultOf(point.shape.kind, moved)) return fault;
  edit("Move a point of " + nameOf(point.shape),
       [&](Floor& floor) { pointsIn(floor, point.shape) = moved; });
  return std::nullopt;
}

void DrawingShapes::removeShape(ShapeRef shape) {
  cancelDrag();
  if (!exists(shape)) return;
  // Taken before the edit: afterwards the index would mean the next shape, or none.
  const std::string name = nameOf(shape);
  edit("Remove " + name, [&](Floor& floor) {
    const auto at = static_cast<std::ptrdiff_t>(shape.index);
    switch (shape.kind) {
      case ShapeKind::Wall: floor.walls.erase(floor.walls.begin() + at); break;
      case ShapeKind::Obstacle: floor.obstacles.erase(floor.obstacles.begin() + at); break;
      case ShapeKind::Zone: floor.zones.erase(floor.zones.begin() + at); break;
    }
  });
  if (m_chosen == shape) choose(std::nullopt);
}

std::optional<std::string> DrawingShapes::renameZone(std::size_t zone, std::string_view name) {
  const Floor& shown = m_drawing.shownFloor();
  // A name left as it was is no edit and no error; tested first, or the zone would clash with
  // itself in the search below.
  if (zone >= shown.zones.size() || shown.zones[zone].name == name) return std::nullopt;
  if (name.empty()) return std::string("A zone needs a name.");
  // The cast matters where char is signed: the bytes of a non-ASCII UTF-8 letter would be negative
  // and count as control characters.
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return std::string("A name may not hold a tab, a line break or another control character.");
  for (const FloorZone& other : shown.zones)
    if (other.name == name) return "Another zone of this floor is named " + inQuotes(name) + ".";
  edit("Rename zone " + std::string(name),
       [&](Floor& floor) { floor.zones[zone].name = std::string(name); });
  return std::nullopt;
}

std::optional<std::string> DrawingShapes::setZoneLevel(std::size_t zone, std::string_view level) {
  const Floor& shown = m_drawing.shownFloor();
  if (zone >= shown.zones.size() || shown.zones[zone].level == level) return std::nullopt;
  const DensityEdition& edition = densityEdition(m_plan.site().edition);
  // Only names of the site's own edition are accepted, since the coverage ranks a zone's level by
  // looking its name up there.
  if (!levelNamed(edition, level)) {
    return inQuotes(level) + " is not a level of " + std::string(edition.name) + ".";
  }
  edit("Zone " + inQuotes(shown.zones[zone].name) + ": level needed",
       [&](Floor& floor) { floor.zones[zone].level = std::string(level); });
  return std::nullopt;
}

std::optional<std::string> DrawingShapes::setZoneHeight(std::size_t zone, std::string_view height) {
  const Floor& shown = m_drawing.shownFloor();
  if (zone >= shown.zones.size()) return std::nullopt;
  const std::string typed = trimmed(height);
  std::optional<double> metres;
  // Blank text leaves `metres` empty, which clears the zone's height.
  if (!typed.empty()) {
    metres = parseStrict(typed);
    // The planner's own bounds of a target height.
    if (!metres || *metres > 100) {
      return std::string(
          "Type the zone's target height in metres, from 0 to 100, or nothing for each "
          "camera's own.");
    }
  }
  // Comparing the optionals covers both cases: the same height typed again, and nothing typed
  // where none was set.
  if (shown.zones[zone].targetHeight == metres) return std::nullopt;
  edit("Zone " + inQuotes(shown.zones[zone].name) + ": target height",
       [&](Floor& floor) { floor.zones[zone].targetHeight = metres; });
  return std::nullopt;
}

void DrawingShapes::addDoorAt(std::size_t wall, Xy at) {
  const Floor& shown = m_drawing.shownFloor();
  if (wall >= shown.walls.size()) return;
  const std::vector<Xy>& line = shown.walls[wall].shape.points;
  const double along = distanceAlong(line, at);
  // On a wall shorter than the default width the door takes the whole wall.
  const double width = std::min(DefaultDoorWidth, length(line));
  // The door is centred on the clicked spot, then pushed back inside the wall. For a 1 m door on a
  // 5 m wall, a click 0.2 m along gives -0.3, clamped to 0, and a click at 4.8 gives 4.3, clamped
  // to 4. The inner max keeps the upper bound from falling below the lower, which std::clamp
  // requires.
  const double from = std::clamp(along - width / 2, 0.0, std::max(0.0, length(line) - width));
  edit("Add a door to Wall " + std::to_string(wall + 1), [&](Floor& floor) {
    auto& doors = floor.walls[wall].shape.doors;
    doors.push_back({std::round(from * 1000) / 1000, width});
    // Doors are kept in order of where they begin, as typeDoors also leaves them.
    std::sort(doors.begin(), doors.end(),
              [](const coverage::Door& a, const coverage::Door& b) { return a.from < b.from; });
  });
}

// Writes each door as its start and width with "; " between doors, the layout that typeDoors
// reads.
std::string DrawingShapes::doorsText(std::size_t wall) const {
  const Floor& shown = m_drawing.shownFloor();
  if (wall >= shown.walls.size()) return {};
  std::string text;
  for (const coverage::Door& door : shown.walls[wall].shape.doors) {
    if (!text.empty()) text += "; ";
    text += numberText(door.from) + " " + numberText(door.width);
  }
  return text;
}

// Replaces all the wall's doors by those in the text. The whole text is read before anything
// changes, so one bad entry refuses the lot; blank text removes every door.
std::optional<std::string> DrawingShapes::typeDoors(std::size_t wall, std::string_view text) {
  const Floor& shown = m_drawing.shownFloor();
  if (wall >= shown.walls.size()) return std::nullopt;
  const double wallLength = length(shown.walls[wall].shape.points);
  std::vector<coverage::Door> doors;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    const std::string pair = trimmed(rest.substr(0, end));
    // Without another ";" this was the last entry, and the emptied rest ends the loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Empty entries are skipped, so a trailing ";" does no harm.
    if (pair.empty()) continue;
    const std::size_t gap = pair.find(' ');
    const auto from = gap == std::string::npos ? std::nullopt : parseStrict(pair.substr(0, gap));
    // Trimmed again, so several spaces may stand between the two numbers.
    const auto width =
        gap == std::string::npos ? std::nullopt : parseStrict(trimmed(pair.substr(gap + 1)));
    if (!from || !width) {
      return "Type each door as where it begins along the wall and its width in metres, as "
             "\"2.5 0.9\", doors separated by \";\". " +
             inQuotes(pair) + " is not.";
    }
    if (*from > wallLength) {
      return "A door begins within the wall's " + metresText(wallLength) + "; " + inQuotes(pair) +
             " does not.";
    }
    // A door running past the wall's end is cut there: "4.5 0.9" on a 5 m wall becomes 0.5 m wide.
    doors.push_back({*from, std::min(*width, wallLength - *from)});
  }
  std::sort(doors.begin(), doors.end(),
            [](const coverage::Door& a, const coverage::Door& b) { return a.from < b.from; });
  // Compared after sorting, so the same doors typed in another order make no edit.
  if (doors == shown.walls[wall].shape.doors) return std::nullopt;
  edit("Doors of Wall " + std::to_string(wall + 1),
       [&](Floor& floor) { floor.walls[wall].shape.doors = doors; });
  return std::nullopt;
}

std::optional<ShapeRef> DrawingShapes::chosen() const {
  // Tested at each reading, because the shape may have gone from the plan since it was chosen.
  if (m_chosen && current() && exists(*m_chosen)) return m_chosen;
  return std::nullopt;
}

std::optional<PointRef> DrawingShapes::chosenPoint() const {
  const std::optional<ShapeRef> shape = chosen();
  if (!shape || !m_chosenPoint || *m_chosenPoint >= points(*shape).size()) return std::nullopt;
  return PointRef{*shape, *m_chosenPoint};
}

void DrawingShapes::choose(std::optional<ShapeRef> shape) {
  m_floor = m_drawing.floor();
  m_chosen = shape;
  // A point index means nothing on another shape, so choosing a shape always forgets the point.
  m_chosenPoint.reset();
}

void DrawingShapes::choosePoint(std::optional<PointRef> point) {
  if (!point) {
    m_chosenPoint.reset();
    return;
  }
  // The shape has to come first, since choose() clears the chosen point.
  choose(point->shape);
  m_chosenPoint = point->point;
}

void DrawingShapes::chooseNext(bool backwards) {
  std::vector<ShapeRef> all;
  for (ShapeKind kind : Kinds)
    for (std::size_t i = 0; i < count(kind); ++i) all.push_back({kind, i});
  if (all.empty()) return choose(std::nullopt);
  const auto at = chosen() ? std::find(all.begin(), all.end(), *chosen()) : all.end();
  std::size_t next = 0;
  if (at == all.end()) {
    next = backwards ? all.size() - 1 : 0;
  } else {
    const auto index = static_cast<std::size_t>(at - all.begin());
    // Wraps at both ends; adding the size before subtracting keeps the unsigned index from going
    // below zero. With three shapes, backwards from 0 gives (0 + 3 - 1) % 3 = 2.
    next = backwards ? (index + all.size() - 1) % all.size() : (index + 1) % all.size();
  }
  choose(all[next]);
}

void DrawingShapes::chooseNextPoint() {
  const std::optional<ShapeRef> shape = chosen();
  if (!shape) return;
  const std::size_t size = points(*shape).size();
  // Starts at the first point and wraps after the last: with 4 points, 3 is followed by 0.
  m_chosenPoint = m_chosenPoint ? (*m_chosenPoint + 1) % size : 0;
}

// True means that the key was meant for the chosen point, even if the point didn't move; false
// leaves the key to the caller.
bool DrawingShapes::moveChosenPoint(DrawingMove move, MoveStep step) {
  const std::optional<PointRef> point = chosenPoint();
  if (!point) return false;
  Xy at = points(point->shape)[point->point];
  const double distance = step == MoveStep::Coarse ? CoarseMove : FineMove;
  switch (move) {
    case DrawingMove::Left: at.x -= distance; break;
    // y grows downwards on the plan, so Up subtracts.
    case DrawingMove::Right: at.x += distance; break;
    case DrawingMove::Up: at.y -= distance; break;
    case DrawingMove::Down: at.y += distance; break;
    case DrawingMove::TurnLeft:
    // A point can't be turned, but the key still counts as used.
    case DrawingMove::TurnRight: return true;
  }
  // A move that would spoil the shape (a zone's edges crossing) is not made; the key says nothing.
  movePoint(*point, at);
  return true;
}

std::optional<PointRef> DrawingShapes::pointAt(Xy at, double tolerance) const {
  std::optional<PointRef> nearest;
  double best = tolerance;
  const auto look = [&](ShapeRef shape) {
    const std::vector<Xy>& shapePoints = points(shape);
    for (std::size_t i = 0; i < shapePoints.size(); ++i) {
      const double distance = std::hypot(shapePoints[i].x - at.x, shapePoints[i].y - at.y);
      // `best` starts at the tolerance and shrinks with each hit, so later points must be at least
      // as near; a point exactly at the tolerance still counts.
      if (distance <= best) {
        best = distance;
        nearest = PointRef{shape, i};
      }
    }
  };
  // The chosen shape's points come first: where shapes meet, a click takes the one being edited.
  if (const auto shape = chosen()) look(*shape);
  if (nearest) return nearest;
  for (ShapeKind kind : Kinds)
    for (std::size_t i = 0; i < count(kind); ++i) look({kind, i});
  return nearest;
}

// Searches kind by kind, so a wall within tolerance wins over an obstacle or zone beneath it,
// however near their edges are.
std::optional<ShapeRef> DrawingShapes::shapeAt(Xy at, double tolerance) const {
  for (ShapeKind kind : Kinds) {
    std::optional<ShapeRef> found;
    double best = tolerance;
    for (std::size_t i = 0; i < count(kind); ++i) {
      const ShapeRef shape{kind, i};
      const std::vector<Xy>& shapePoints = points(shape);
      const bool closed = kind != ShapeKind::Wall;
      const double distance = distanceToEdges(shapePoints, closed, at);
      if (distance <= best) {
        best = distance;
        found = shape;
      } else if (closed && !found && inside(shapePoints, at)) {
        found = shape;
      }
    }
    if (found) return found;
  }
  return std::nullopt;
}

void DrawingShapes::dragPoint(PointRef point, Xy to) {
  if (!withinReach(to)) return;
  // The first call of a drag, or one after the floor has changed, checks the point and copies the
  // floor; later calls move points in that copy.
  if (!m_preview || !current()) {
    if (!exists(point.shape) || point.point >= points(point.shape).size()) return;
    m_floor = m_drawing.floor();
    m_preview = m_drawing.shownFloor();
  }
  m_dragged = point;
  // Kept unrounded while dragging; movePoint rounds to the millimetre when the drag ends.
  pointsIn(*m_preview, point.shape).at(point.point) = to;
}

std::optional<std::string> DrawingShapes::endDrag() {
  if (!m_preview || !m_dragged) return std::nullopt;
  const PointRef point = *m_dragged;
  // Target and floor test are read before cancelDrag() throws the preview away.
  const Xy to = pointsIn(*m_preview, point.shape).at(point.point);
  const bool onFloor = current();
  cancelDrag();
  // If another floor came on show during the drag, the move is dropped, as its indices belong to
  // the old floor.
  if (!onFloor) return std::nullopt;
  const auto refused = movePoint(point, to);
  // A drag that ends where it began isn't refused either, so it still chooses the point.
  if (!refused) choosePoint(point);
  return refused;
}

void DrawingShapes::cancelDrag() {
  m_preview.reset();
  m_dragged.reset();
}

// Tells in words what is drawn on the floor, including a drag under way; empty if nothing is
// drawn. Walls and obstacles must have at least one point, because front() and back() are read
// unchecked.
std::string DrawingShapes::description() const {
  const Floor& shown = floor();
  if (shown.walls.empty() && shown.obstacles.empty() && shown.zones.empty()) return {};
  std::string text = "On this floor " + plural(shown.walls.size(), "wall", "walls") + ", " +
                     plural(shown.obstacles.size(), "obstacle", "obstacles") + " and " +
                     plural(shown.zones.size(), "zone", "zones") + ".";
  for (std::size_t i = 0; i < shown.walls.size(); ++i) {
    const coverage::Wall& wall = shown.walls[i].shape;
    text += " Wall " + std::to_string(i + 1) + " runs " + metresText(length(wall.points)) +
            " from " + pointText(wall.points.front()) + " to " + pointText(wall.points.back());
    if (!wall.doors.empty()) text += ", with " + plural(wall.doors.size(), "door", "doors");
    text += ".";
  }
  for (std::size_t i = 0; i < shown.obstacles.size(); ++i) {
    text += " Obstacle " + std::to_string(i + 1) + " has " +
            plural(shown.obstacles[i].shape.outline.size(), "point", "points") + " around " +
            pointText(shown.obstacles[i].shape.outline.front()) + ".";
  }
  for (const FloorZone& zone : shown.zones) {
    text += " Zone " + inQuotes(zone.name) + " needs " + zone.level + ".";
  }
  return text;
}

}  // namespace tarvisk
