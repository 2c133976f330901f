/*
 * Keeps the state of the drawing (the floor shown, the choice, a drag under way) over a site that
 * belongs to the SitePlan. Changes to the site are made on copies and handed to plan_ through
 * place and changeFloors. A drag lives in drag_ alone, and position() answers with it before the
 * stored place, so footprints, coverage and the description follow the drag until endDrag() hands
 * it over or cancelDrag() drops it. Methods that take typed text return a message when they refuse
 * it, and none otherwise.
 */
#include "drawing/SiteDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculators/NumberText.h"
#include "coverage/DrawingCoverage.h"
#include "drawing/DrawingShapes.h"

namespace tarvisk {

namespace {

// A drag ends at whole centimetres and tenths of a degree, as a person would type them.
double toCentimetres(double metres) {
  // 12.346 becomes 12.35.
  return std::round(metres * 100) / 100;
}

double toTenths(double degrees) {
  return std::round(degrees * 10) / 10;
}

bool withinReach(double metres) {
  // NaN fails this comparison as infinity does, so neither can become a position.
  return std::abs(metres) <= FarthestPosition;
}

// A typed number, which may be below 0 here: a place left of the plan's corner, a heading
// counted the other way.
std::optional<double> typedNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // True for a plus sign as well: it says that there is a sign to take off, and `minus` says which
  // one.
  const bool negative = !text.empty() && (text.front() == '-' || text.front() == '+');
  const bool minus = negative && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::optional<double> number = parseStrict(text);
  if (!number) return std::nullopt;
  return minus ? -*number : *number;
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

}  // namespace

// Tries 50, 100, 200, then 500, 1000, 2000 and so on, and returns the first that fits both ways. A
// drawing of 30 by 20 m on 277 by 190 mm would be 600 mm wide at 1:50 and 300 mm at 1:100, so it
// gets 1:200, where it takes 150 by 100 mm.
int fittingScale(double width, double height, double pageWidth, double pageHeight) {
  for (int power = 10; power < 100'000'000; power *= 10) {
    for (int step : {5, 10, 20}) {
      const int scale = power * step;
      if (width * 1000 / scale <= pageWidth && height * 1000 / scale <= pageHeight) return scale;
    }
  }
  return 100'000'000;
}

std::string scaleText(int scale) {
  return "1:" + std::to_string(scale);
}

double normalHeading(double degrees) {
  // fmod keeps the sign of what it is given: 725 gives 5, but -90 stays -90 and needs the full
  // turn added to become 270.
  double heading = std::fmod(degrees, 360.0);
  if (heading < 0) heading += 360;
  // A heading a hair below 0 comes back as 360 from the addition; it is 0.
  return heading >= 360 ? 0 : heading;
}

std::string metresText(double metres) {
  return numberText(toCentimetres(metres)) + " m";
}

std::string degreesText(double degrees) {
  return numberText(toTenths(degrees)) + "°";
}

// The callbacks hold `this` and look things up when called, so coverage sees the floor, the places
// and a drag as they are at that moment. shapes_ is declared before coverage_ and so is made
// before it and destroyed after it, which the callback that uses shapes_ relies on. The SitePlan
// is held by reference and must outlive the drawing.
SiteDrawing::SiteDrawing(SitePlan& plan)
    : plan_(plan),
      shapes_(std::make_unique<DrawingShapes>(plan, *this)),
      coverage_(std::make_unique<DrawingCoverage>(CoverageSource{
          [this]() -> const Site& { return plan_.site(); },
          [this](std::size_t row) { return position(row); },
          [this](std::size_t floor) -> const Floor& {
            // The shown floor comes from the shapes being edited, the others from the site as it
            // is stored.
            return floor == this->floor() ? shapes_->floor() : plan_.site().floors.at(floor);
          },
          [this] { return floor(); }})) {}

// Defined here because the header only declares DrawingShapes and DrawingCoverage, and unique_ptr
// needs the whole types to delete them.
SiteDrawing::~SiteDrawing() = default;

std::size_t SiteDrawing::floor() const {
  // Expects a site with at least one floor. floor_ itself is left alone: at 2 with two floors left
  // this gives 1, and once a third floor is back it gives 2 again.
  return std::min(floor_, plan_.site().floors.size() - 1);
}

const Floor& SiteDrawing::shownFloor() const {
  return plan_.site().floors[floor()];
}

// An index past the last floor leaves the floor as it was, but a drag is dropped either way.
void SiteDrawing::chooseFloor(std::size_t floor) {
  if (floor < plan_.site().floors.size()) floor_ = floor;
  cancelDrag();
}

std::vector<std::string> SiteDrawing::floorNames() const {
  std::vector<std::string> names;
  for (const Floor& floor : plan_.site().floors) names.push_back(floor.name);
  return names;
}

void SiteDrawing::addFloor() {
  std::vector<Floor> floors = plan_.site().floors;
  const auto taken = [&floors](const std::string& name) {
    return std::any_of(floors.begin(), floors.end(),
                       [&name](const Floor& f) { return f.name == name; });
  };
  std::string name;
  // Counting starts after the number of floors: with two floors the first try is "Floor 3", and if
  // that is taken, "Floor 4". The empty name lets the loop run its first time.
  for (std::size_t n = floors.size() + 1; name.empty() || taken(name); ++n) {
    name = "Floor " + std::to_string(n);
  }
  floors.push_back(floorNamed(name));
  // Taken before the list is moved from, when its size can still be relied on.
  const std::size_t added = floors.size() - 1;
  plan_.changeFloors(std::move(floors));
  floor_ = added;
}

std::optional<std::string> SiteDrawing::renameFloor(std::string_view name) {
  // Comes before the search for duplicates, which would find this floor's own name and refuse it.
  if (name == shownFloor().name) return std::nullopt;
  if (name.empty()) return std::string("A floor needs a name.");
  for (const Floor& floor : plan_.site().floors) {
    if (floor.name == name) return "Another floor is named " + inQuotes(name) + ".";
  }
  Floor renamed = shownFloor();
  renamed.name = std::string(name);
  changeShownFloor(renamed);
  return std::nullopt;
}

// Replaces the shown floor within a copy of the whole list, since the SitePlan takes the floors
// together. Callers start from a copy of shownFloor(), so that the fields they do not touch are
// kept.
void SiteDrawing::changeShownFloor(const Floor& floor) {
  std::vector<Floor> floors = plan_.site().floors;
  floors[this->floor()] = floor;
  plan_.changeFloors(std::move(floors));
}

double SiteDrawing::metresPerUnit() const {
  const Floor& floor = shownFloor();
  if (floor.planFile.empty()) return 1;
  if (floor.scale) {
    // The qualified name calls the free function, which this method's own name would hide. A scale
    // it can make nothing of is treated as not set, here and in scaled().
    if (const auto scale = tarvisk::metresPerUnit(*floor.scale)) return *scale;
  }
  return UnscaledMetresPerUnit;
}

bool SiteDrawing::scaled() const {
  const Floor& floor = shownFloor();
  return floor.planFile.empty() || (floor.scale && tarvisk::metresPerUnit(*floor.scale));
}

PlanKind SiteDrawing::planKind() const {
  return tarvisk::planKind(shownFloor().planFile);
}

std::string SiteDrawing::planPath() const {
  return tarvisk::planPath(shownFloor().planFile, plan_.path());
}

// Goes by the stored places, not the drag, so a camera dragged in from another floor joins the
// list when its drag ends. With nothing chosen, `top` is empty and differs from each row, so none
// is held back.
std::vector<std::size_t> SiteDrawing::placedRows() const {
  std::vector<std::size_t> rows;
  const auto& placements = plan_.site().placements;
  const std::optional<std::size_t> top = chosen();
  for (std::size_t row = 0; row < placements.size(); ++row) {
    const auto& at = placements[row].position;
    if (at && at->floor == floor() && row != top) rows.push_back(row);
  }
  if (top && placements[*top].position && placements[*top].position->floor == floor()) {
    rows.push_back(*top);
  }
  return rows;
}

std::optional<std::size_t> SiteDrawing::neighbour(ChoiceStep step) const {
  std::vector<std::size_t> rows = placedRows();
  if (rows.empty()) return std::nullopt;
  // placedRows() puts the chosen row last, so the site's order has to be restored before stepping.
  std::sort(rows.begin(), rows.end());
  const std::optional<std::size_t> now = chosen();
  const auto at = now ? std::find(rows.begin(), rows.end(), *now) : rows.end();
  // Also the case where the chosen placement stands on another floor. Otherwise, with rows 1, 4
  // and 7 and 4 chosen, Next gives 7, and Next from 7 comes round to 1.
  if (at == rows.end()) return step == ChoiceStep::Next ? rows.front() : rows.back();
  if (step == ChoiceStep::Next) return std::next(at) == rows.end() ? rows.front() : *std::next(at);
  return at == rows.begin() ? rows.back() : *std::prev(at);
}

std::vector<std::size_t> SiteDrawing::offTheDrawing() const {
  std::vector<std::size_t> rows;
  const auto& placements = plan_.site().placements;
  for (std::size_t row = 0; row < placements.size(); ++row) {
    if (!placements[row].position) rows.push_back(row);
  }
  return rows;
}

std::optional<DrawingPosition> SiteDrawing::position(std::size_t row) const {
  // The drag comes first, so a placement that is not on the drawing yet has a position while it is
  // dragged in.
  if (drag_ && drag_->row == row) return drag_->position;
  const auto& placements = plan_.site().placements;
  if (row >= placements.size()) return std::nullopt;
  return placements[row].position;
}

// Works in two stages: the local footprint depends on the plan and edition, the placed one on the
// position as well. The pointer leads into cache_, so use it at once and do not keep it over a
// change to the placements, the edition or a drag.
const Footprint* SiteDrawing::footprint(std::size_t row) const {
  const auto& placements = plan_.site().placements;
  const std::optional<DrawingPosition> at = position(row);
  if (row >= placements.size() || !at) return nullptr;
  // Entries go by row, and after a removal a row may find another placement's entry. The
  // comparisons below catch that, as they test what the figures were made from.
  if (cache_.size() != placements.size()) cache_.resize(placements.size());
  std::optional<Cached>& cached = cache_[row];
  const Placement& placement = placements[row];
  const DensityStandard edition = plan_.site().edition;
  if (!cached || cached->edition != edition || !(cached->plan == placement.plan)) {
    // The new entry has no position, so the test below goes on to place it.
    cached = Cached{placement.plan, edition, localFootprint(placement.plan, edition), {}, {}};
  }
  if (!(cached->position == at)) {
    ++figured_;
    // Noted even when there is no local footprint, so that a plan without one is not tried again
    // at the same place.
    cached->position = *at;
    cached->footprint.reset();
    if (cached->local) cached->footprint = placedFootprint(*cached->local, *at);
  }
  return cached->footprint ? &*cached->footprint : nullptr;
}

std::optional<std::size_t> SiteDrawing::chosen() const {
  // The row is checked on reading, as placements may have been removed since it was chosen. It is
  // a row number, not a tie to one placement.
  if (chosen_ && *chosen_ < plan_.site().placements.size()) return chosen_;
  return std::nullopt;
}

void SiteDrawing::choose(std::optional<std::size_t> row) {
  chosen_ = row;
}

// The common end of placing by pointer, at the centre and by typed position. It moves the
// placement to the shown floor and keeps the heading it had, even one from a drag under way. A row
// that does not exist or a point out of reach changes nothing.
void SiteDrawing::placeAt(std::size_t row, DrawingPoint point) {
  if (row >= plan_.site().placements.size()) return;
  if (!withinReach(point.x) || !withinReach(point.y)) return;
  DrawingPosition at = position(row).value_or(DrawingPosition{});
  at.floor = floor();
  at.x = toCentimetres(point.x);
  at.y = toCentimetres(point.y);
  // The drag has to go, or position() would keep answering with it instead of the new place.
  drag_.reset();
  plan_.place(row, at);
}

void SiteDrawing::placeAtCentre(std::size_t row, DrawingPoint centre) {
  placeAt(row, centre);
}

void SiteDrawing::takeOff(std::size_t row) {
  drag_.reset();
  plan_.place(row, std::nullopt);
}

bool SiteDrawing::move(DrawingMove move, MoveStep step) {
  const std::optional<std::size_t> row = chosen();
  if (!row) return false;
  // Starts from the stored place: a key does not take up a drag under way.
  std::optional<DrawingPosition> at = plan_.site().placements[*row].position;
  if (!at || at->floor != floor()) return false;
  const double distance = step == MoveStep::Coarse ? CoarseMove : FineMove;
  const double turn = step == MoveStep::Coarse ? CoarseTurn : FineTurn;
  switch (move) {
    case DrawingMove::Left: at->x -= distance; break;
    case DrawingMove::Right: at->x += distance; break;
    case DrawingMove::Up: at->y -= distance; break;
    case DrawingMove::Down: at->y += distance; break;
    // Rounded first, then brought into range: a fine turn left from 0 gives -1 and so 359.
    case DrawingMove::TurnLeft: at->heading = normalHeading(toTenths(at->heading - turn)); break;
    case DrawingMove::TurnRight: at->heading = normalHeading(toTenths(at->heading + turn)); break;
  }
  // Rounding after each step keeps repeated moves of 0.1, which binary numbers cannot hold
  // exactly, from drifting off whole centimetres.
  at->x = toCentimetres(at->x);
  at->y = toCentimetres(at->y);
  // At the edge of the reach a key moves nothing, and says nothing either.
  if (withinReach(at->x) && withinReach(at->y)) plan_.place(*row, at);
  return true;
}

std::optional<std::string> SiteDrawing::typePosition(std::size_t row, std::string_view x,
                                                     std::string_view y) {
  if (row >= plan_.site().placements.size()) return std::nullopt;
  const std::optional<double> across = typedNumber(x);
  const std::optional<double> down = typedNumber(y);
  if (!across || !down) return std::string("Type the position in metres, as 12.5.");
  // Checked here as well as in placeAt(), which would turn the point away without a word.
  if (!withinReach(*across) || !withinReach(*down)) {
    return std::string("A position lies within 100 km of the plan's corner.");
  }
  placeAt(row, {*across, *down});
  return std::nullopt;
}

std::optional<std::string> SiteDrawing::typeHeading(std::size_t row, std::string_view heading) {
  if (row >= plan_.site().placements.size()) return std::nullopt;
  std::optional<DrawingPosition> at = position(row);
  if (!at) return std::string("Place the camera on the drawing first.");
  const std::optional<double> degrees = typedNumber(heading);
  // An infinite heading would come out of fmod as NaN, so it is refused first. Others are brought
  // into range but not rounded: -90 is kept as 270.
  if (!degrees || !std::isfinite(*degrees)) {
    return std::string("Type the heading in degrees clockwise from the plan's up, as 90.");
  }
  at->heading = normalHeading(*degrees);
  plan_.place(row, at);
  return std::nullopt;
}

void SiteDrawing::dragTo(std::size_t row, DrawingPoint point) {
  std::optional<DrawingPosition> at = drag_ && drag_->row == row ? drag_->position : position(row);
  // A placement that stands nowhere yet starts with heading 0.
  if (!at) at = DrawingPosition{floor(), 0, 0, 0, {}};
  // Past the reach the drag stays at its last good point instead of ending.
  if (!withinReach(point.x) || !withinReach(point.y)) return;
  at->floor = floor();
  at->x = point.x;
  at->y = point.y;
  // Kept unrounded so that the picture follows the pointer smoothly; endDrag() rounds. A drag of
  // another row is replaced by this one.
  drag_ = Drag{row, *at};
}

void SiteDrawing::turnTowards(std::size_t row, DrawingPoint towards) {
  std::optional<DrawingPosition> at = position(row);
  if (!at) return;
  const double dx = towards.x - at->x;
  const double dy = towards.y - at->y;
  // A pointer right on the camera gives no direction, and atan2 would still answer with one; the
  // heading stays as it was.
  if (dx == 0 && dy == 0) return;
  // Headings run clockwise from up while y runs down, hence dx first and dy negated: a point to
  // the right gives atan2(1, 0) = 90, one below gives 180, and one to the left gives -90, which
  // becomes 270.
  at->heading = normalHeading(std::atan2(dx, -dy) * 180 / std::numbers::pi);
  drag_ = Drag{row, *at};
}

// A whole drag becomes one command, and without a drag there is none. The drag is copied and
// cleared before the command, so that position() answers from the site again.
void SiteDrawing::endDrag() {
  if (!drag_) return;
  Drag drag = *drag_;
  drag_.reset();
  drag.position.x = toCentimetres(drag.position.x);
  drag.position.y = toCentimetres(drag.position.y);
  // Rounding can reach a full turn: 359.97 becomes 360 and then 0.
  drag.position.heading = normalHeading(toTenths(drag.position.heading));
  plan_.place(drag.row, drag.position);
}

void SiteDrawing::cancelDrag() {
  drag_.reset();
}

void SiteDrawing::replacePlan(std::string_view fullPath, int page) {
  Floor floor = shownFloor();
  // Compared in the form the floor stores, relative to the site file where it can be, so choosing
  // the same file and page again makes no command.
  const std::string named = planFileName(fullPath, plan_.path());
  if (named == floor.planFile && page == floor.planPage) return;
  // Another file has other units: its scale is set again from its own points.
  if (named != floor.planFile) floor.scale.reset();
  floor.planFile = named;
  floor.planPage = std::max(page, 1);
  changeShownFloor(floor);
}

std::optional<std::string> SiteDrawing::setScale(PlanPoint from, PlanPoint to,
                                                 std::string_view distance) {
  const std::optional<double> metres = parseStrict(distance);
  // The negated test refuses NaN along with 0 and less.
  if (!metres || !(*metres > 0) || *metres > FarthestPosition) {
    return std::string(
        "Type the distance between the two points in metres, above 0 and up to "
        "100 km.");
  }
  PlanScale scale{from, to, *metres, {}};
  // Tried on the new scale before the floor is touched, so a refusal leaves the old scale in
  // place.
  if (!tarvisk::metresPerUnit(scale)) {
    return std::string("The two points are one point; click two points a known distance apart.");
  }
  Floor floor = shownFloor();
  // The new scale starts with an empty `kept`; what the old one held there is carried over.
  if (floor.scale) scale.kept = floor.scale->kept;
  floor.scale = scale;
  changeShownFloor(floor);
  return std::nullopt;
}

std::optional<std::string> SiteDrawing::setNorth(std::string_view degrees) {
  Floor floor = shownFloor();
  // An empty field is a choice, not a mistake: it clears north, and like a new angle it goes to
  // the site as a command.
  if (degrees.empty()) {
    floor.north.reset();
  } else {
    const std::optional<double> angle = typedNumber(degrees);
    if (!angle || !std::isfinite(*angle)) {
      return std::string("Type north in degrees clockwise from the plan's up, as 15.");
    }
    floor.north = normalHeading(*angle);
  }
  changeShownFloor(floor);
  return std::nullopt;
}

std::string SiteDrawing::missingPlanMessage(std::string_view reason) const {
  return "The plan of " + inQuotes(shownFloor().name) + ", " + planPath() +
         ", cannot be shown: " + std::string(reason) + ". The site opens without it; \"" +
         std::string(ReplacePlanCommand) + "\" points the floor at another file.";
}

std::string SiteDrawing::description() const {
  const auto& placements = plan_.site().placements;
  const std::vector<std::size_t> rows = placedRows();
  const Floor& shown = shownFloor();
  std::string text =
      shown.name + ", " +
      (shown.planFile.empty() ? std::string("a grid in metres") : "the plan " + shown.planFile) +
      (scaled() ? "" : ", its scale not set") + ". ";
  text +=
      std::to_string(rows.size()) + (rows.size() == 1 ? " camera" : " cameras") + " on this floor";
  const std::size_t off = offTheDrawing().size();
  if (off > 0) text += ", " + std::to_string(off) + " " + std::string(NotOnTheDrawing);
  text += ".";
  std::vector<std::size_t> ordered = rows;
  // placedRows() moves the chosen camera to the end; in the site's order the text does not change
  // around with the choice.
  std::sort(ordered.begin(), ordered.end());
  for (std::size_t row : ordered) {
    const Placement& placement = placements[row];
    // Safe to read without a check: each of these rows has a stored place, and a drag would only
    // put another in its stead.
    const DrawingPosition at = *position(row);
    text += " Camera " + std::to_string(placement.number) + ", " + placement.name + ": at " +
            metresText(at.x) + " across and " + metresText(at.y) + " down, looking " +
            degreesText(at.heading) + " clockwise from the plan's up";
    // Without a footprint the camera is still named with its place and heading, and the last
    // branch says why no distances follow.
    if (const Footprint* footprint = this->footprint(row)) {
      const LocalFootprint& local = footprint->local;
      // Rings take the place of near and far distances here, so this branch ends its own sentence
      // and skips the rest.
      if (!local.rings.empty()) {
        text += "; looking straight down, its levels in rings around the point below";
        for (const LevelRing& ring : local.rings) {
          text += ", " + std::string(ring.level->name) + " within " + metresText(ring.radius);
        }
        text += ".";
        continue;
      }
      // Distances are given along the view: where it begins, where it ends, then each level's
      // stretch. The added words tell a view cut off by its lowest level from one that runs to its
      // far edge.
      text += "; blind to " + metresText(local.nearAlong) + ", its view reaching " +
              metresText(local.endAlong) + (local.toFarEdge ? "" : " where its lowest level ends");
      for (const DensityBand& band : local.bands) {
        text += ", " + std::string(band.level->name) + " from " + metresText(band.from) + " to " +
                metresText(band.to);
      }
    } else {
      text += "; its view does not meet the plane at target height";
    }
    text += ".";
  }
  return text;
}

}  // namespace tarvisk
