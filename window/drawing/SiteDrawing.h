#pragma once

// The site on its drawing: the floor shown, its plan and scale, the placements standing on it
// with their footprints, and the commands that place, move and turn them.
//
// How the pieces meet: the site and its commands are the SitePlan's, so every move is a command
// on its undo and the table and the drawing show one site. A drag moves a placement here alone,
// figuring its footprint again at each step, and becomes one command when it ends. Footprints
// are kept per placement: placed again when its place changed, figured again by the plan engine
// when its plan or the edition changed, so redrawing a site of many cameras after one moved
// places one.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/Footprint.h"
#include "drawing/PlanFiles.h"
#include "site/SitePlan.h"

namespace tarvisk {

inline constexpr std::string_view DrawingTitle = "Drawing";
inline constexpr std::string_view NotOnTheDrawing = "not on the drawing";
inline constexpr std::string_view PlaceAtCentreCommand = "Place at the centre";
inline constexpr std::string_view ReplacePlanCommand = "Replace plan…";
inline constexpr std::string_view SetScaleCommand = "Set scale";
// A plan whose scale is not set yet is drawn as if a unit were this many metres (a picture of a
// plan at 50 px to the metre), so that cameras can be placed before it is.
inline constexpr double UnscaledMetresPerUnit = 0.02;

// The keyboard's moves on the drawing; Coarse is with Shift.
enum class DrawingMove { Left, Right, Up, Down, TurnLeft, TurnRight };
enum class MoveStep { Fine, Coarse };
enum class ChoiceStep { Next, Previous };
inline constexpr double FineMove = 0.1;     // m
inline constexpr double CoarseMove = 1.0;   // m
inline constexpr double FineTurn = 1.0;     // degrees
inline constexpr double CoarseTurn = 15.0;  // degrees

class DrawingCoverage;
class DrawingShapes;

class SiteDrawing {
 public:
  explicit SiteDrawing(SitePlan& plan);
  ~SiteDrawing();

  // The floor's walls, obstacles and zones as drawn and edited (drawing/DrawingShapes.h), and
  // the coverage as the drawing shows it (coverage/DrawingCoverage.h).
  DrawingShapes& shapes() { return *shapes_; }
  const DrawingShapes& shapes() const { return *shapes_; }
  DrawingCoverage& coverage() const { return *coverage_; }

  const SitePlan& plan() const { return plan_; }

  // The floor shown; a site's floors change under it, so it is kept within them.
  std::size_t floor() const;
  const Floor& shownFloor() const;
  void chooseFloor(std::size_t floor);
  // "Floor 1 (2 of 3)"; the names for the floor chooser.
  std::vector<std::string> floorNames() const;
  // A new floor after the others, named "Floor 2", …, shown at once.
  void addFloor();
  std::optional<std::string> renameFloor(std::string_view name);

  // Metres per unit of the shown floor's plan: its scale, a grid's metre, or for a plan not yet
  // scaled UnscaledMetresPerUnit.
  double metresPerUnit() const;
  bool scaled() const;
  PlanKind planKind() const;
  // The plan's file in full, for reading; empty for a grid.
  std::string planPath() const;

  // The placements standing on the shown floor, the chosen one last so that it is drawn on top.
  std::vector<std::size_t> placedRows() const;
  std::vector<std::size_t> offTheDrawing() const;
  // Where the placement stands, as it is being dragged; none when it is not on the drawing.
  std::optional<DrawingPosition> position(std::size_t row) const;
  // Its footprint, figured when its plan or place changed; null without a place or a footprint.
  const Footprint* footprint(std::size_t row) const;
  // How many footprints have been placed, for a check that a move places only one.
  std::size_t footprintsFigured() const { return figured_; }

  // The placement chosen in the drawing and the table alike.
  std::optional<std::size_t> chosen() const;
  void choose(std::optional<std::size_t> row);
  // The placement on this floor after the chosen one (or before it), in the site's order and
  // round again; the first (or last) when none is chosen here, none when none stands here.
  std::optional<std::size_t> neighbour(ChoiceStep step) const;

  // Commands, each one step of the site's undo.
  void placeAt(std::size_t row, DrawingPoint point);
  // At the middle of what is shown, which the view gives.
  void placeAtCentre(std::size_t row, DrawingPoint centre);
  void takeOff(std::size_t row);
  // The chosen placement moved or turned as a key says; false when no placement is chosen on
  // this floor, so that the key goes on to the view.
  bool move(DrawingMove move, MoveStep step);
  // The place and heading typed in fields; a bad value is refused with why, and nothing moves.
  std::optional<std::string> typePosition(std::size_t row, std::string_view x, std::string_view y);
  std::optional<std::string> typeHeading(std::size_t row, std::string_view heading);

  // A drag moves the placement (or turns it, to face `towards`) here alone until it ends.
  void dragTo(std::size_t row, DrawingPoint point);
  void turnTowards(std::size_t row, DrawingPoint towards);
  void endDrag();
  void cancelDrag();

  // The plan and its scale, each one step of the undo.
  // The floor's plan becomes the file at `fullPath` (empty: none, a grid).
  void replacePlan(std::string_view fullPath, int page = 1);
  // The scale from two points of the plan and the distance typed between them; refused with why.
  std::optional<std::string> setScale(PlanPoint from, PlanPoint to, std::string_view distance);
  std::optional<std::string> setNorth(std::string_view degrees);  // empty: no north

  // What a plan that cannot be shown is told with, the floor's plan named once.
  std::string missingPlanMessage(std::string_view reason) const;

  // The drawing in words, for its accessible description: the floor, then each camera: where it
  // stands, which way it looks and how far its view reaches at each level.
  std::string description() const;

 private:
  // The plan's figures are kept while only the place changes, as in a drag.
  struct Cached {
    PlannerPlan plan;
    DensityStandard edition;
    std::optional<LocalFootprint> local;
    std::optional<DrawingPosition> position;  // where it was placed last
    std::optional<Footprint> footprint;
  };
  struct Drag {
    std::size_t row;
    DrawingPosition position;
  };

  void changeShownFloor(const Floor& floor);

  SitePlan& plan_;
  std::size_t floor_ = 0;
  std::optional<std::size_t> chosen_;
  std::optional<Drag> drag_;
  mutable std::vector<std::optional<Cached>> cache_;
  mutable std::size_t figured_ = 0;
  std::unique_ptr<DrawingShapes> shapes_;
  std::unique_ptr<DrawingCoverage> coverage_;
};

// The scale a drawing of `width` × `height` metres is printed at on `pageWidth` × `pageHeight`
// millimetres: the largest of 1:50, 1:100, 1:200, 1:500, 1:1000, … at which it fits.
int fittingScale(double width, double height, double pageWidth, double pageHeight);
// "1:200"
std::string scaleText(int scale);

// A heading brought into 0 up to 360 degrees.
double normalHeading(double degrees);

// "12.5 m", "90°", as the drawing's fields and words show them.
std::string metresText(double metres);
std::string degreesText(double degrees);

}  // namespace tarvisk
