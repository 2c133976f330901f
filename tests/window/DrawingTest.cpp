/*
 * Checks the site drawing from its geometry up to the commands a person gives it. Camera plans go
 * through localFootprint and placedFootprint and are compared with corners worked out from the
 * engine's own figures, while plan file names, SVG elements and the choice of a finer plan part
 * are tested as plain functions. SiteDrawingTest stacks a SiteDrawing on a SitePlan on a
 * MountingPlanner on the loaded form, acts through the drawing and reads the result back from the
 * site. Its undo checks lean on the exact number of commands given before, so adding a command to
 * such a test shifts what each undo takes back.
 */
#include "drawing/PlanDetail.h"
#include "drawing/SiteDrawing.h"
#include "drawing/SvgProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "LoadedWindow.h"
#include "engine/PlanFigures.h"
#include "planning/ViewFootprint.h"
#include "site/SiteFile.h"

namespace tarvisk {
namespace {

// ---------------------------------------------------------------------------------------------
// The footprint on the plan: its corners are the geometry's edges and widths, turned and moved.

PlannerPlan planOf(double focal, double height, double target, double distance,
                   std::optional<double> tilt) {
  PlannerPlan plan;
  // One camera serves all the cases, so they differ only in lens, heights, distance and tilt.
  plan.camera = {{}, {}, 4.8, 3.6, 1920};
  plan.focalLength = focal;
  plan.cameraHeight = height;
  plan.targetHeight = target;
  plan.targetDistance = distance;
  plan.tilt = tilt;
  return plan;
}

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits and underscores. The position reads floor, x, y, heading in degrees; the corners checked
// here do not depend on the floor.
struct FootprintCase {
  std::string name;
  PlannerPlan plan;
  DrawingPosition at;
};

class FootprintTest : public testing::TestWithParam<FootprintCase> {};

// Placed corners have gone through sine and cosine, so they are compared within 1e-9 and not for
// equality.
void expectNear(const DrawingPoint& got, const DrawingPoint& wanted) {
  EXPECT_NEAR(got.x, wanted.x, 1e-9);
  EXPECT_NEAR(got.y, wanted.y, 1e-9);
}

// The local footprint is first compared with the engine's edges, lengthwise and sideways from the
// camera; then the placed one is compared with the same numbers turned and moved by hand. A
// failure in the first half therefore lies in the figures, and one only in the second half in the
// placing.
TEST_P(FootprintTest, CornersAreTheEnginesNearAndFarEdgesAndTheWidthsThere) {
  const FootprintCase& c = GetParam();
  const auto local = localFootprint(c.plan, DensityStandard::Iec2025);
  ASSERT_TRUE(local);
  PlanContext context;
  context.edition = DensityStandard::Iec2025;
  const PlanFigures engine = figuresOf(c.plan, context);
  // The optionals are dereferenced below, so a plan the engine has no figures for must stop the
  // test here.
  ASSERT_TRUE(engine.footprint && engine.sideView && engine.mounting && engine.view);
  const ViewFootprint& edges = *engine.footprint;
  const std::vector<DensityBand>& bands = engine.sideView->bands;
  const double nearAlong = edges.nearAlong;
  // A far edge beyond FarthestShownEdge is treated like none at all, as happens when the view's
  // upper side comes near the horizon.
  const bool farEdge = edges.farAlong && *edges.farAlong <= FarthestShownEdge;
  // Without a far edge the drawing ends where the lowest level's band ends.
  const double endAlong = farEdge ? *edges.farAlong : bands.back().to;
  // The engine's far half width belongs to its own far edge; where the drawing ends at a band
  // instead, the half width has to be figured anew for that distance.
  const double endAside =
      farEdge ? *edges.farAside : footprintHalfWidth(*engine.mounting, *engine.view, endAlong);
  EXPECT_EQ(local->toFarEdge, farEdge);
  EXPECT_DOUBLE_EQ(local->nearAlong, nearAlong);
  EXPECT_DOUBLE_EQ(local->endAlong, endAlong);
  EXPECT_DOUBLE_EQ(local->nearAside, edges.nearAside);
  EXPECT_DOUBLE_EQ(local->endAside, endAside);
  const Mounting& m = *engine.mounting;
  const MountingView& view = *engine.view;

  const Footprint footprint = placedFootprint(*local, c.at);
  const double heading = c.at.heading * std::acos(-1.0) / 180;
  // The plan's y grows downwards and headings run clockwise from up: heading 0 gives ahead (0, -1)
  // and right (1, 0), heading 90 gives ahead (1, 0) and right (0, 1).
  const DrawingPoint ahead{std::sin(heading), -std::cos(heading)};
  const DrawingPoint right{std::cos(heading), std::sin(heading)};
  // Takes metres ahead of the camera and metres to its right, negative for left. With the camera
  // at (3.5, -2) and heading 90, 10 ahead and 1 aside is (13.5, -1).
  const auto point = [&](double along, double aside) {
    return DrawingPoint{c.at.x + along * ahead.x + aside * right.x,
                        c.at.y + along * ahead.y + aside * right.y};
  };
  expectNear(footprint.camera, {c.at.x, c.at.y});
  // The outline runs near left, near right, far right, far left. The band corners follow the same
  // order, which the index pairs below depend on.
  expectNear(footprint.outline[0], point(nearAlong, -local->nearAside));
  expectNear(footprint.outline[1], point(nearAlong, local->nearAside));
  expectNear(footprint.outline[2], point(endAlong, local->endAside));
  expectNear(footprint.outline[3], point(endAlong, -local->endAside));
  // The blind zone starts level with the camera, at the half width the view has there, and ends on
  // the footprint's near edge, so its corner 2 is the outline's corner 1.
  expectNear(footprint.blindZone[0], point(0, -footprintHalfWidth(m, view, 0)));
  expectNear(footprint.blindZone[2], point(nearAlong, local->nearAside));
  // The bands tile the footprint from the near edge on, the highest level first.
  ASSERT_FALSE(footprint.bands.empty());
  expectNear(footprint.bands.front().corners[0], footprint.outline[0]);
  for (std::size_t i = 0; i < footprint.bands.size(); ++i) {
    EXPECT_EQ(footprint.bands[i].level, bands[i].level);
    // A band's near right corner is the far right corner of the band before it, so no gap or
    // overlap lies between them.
    if (i > 0) expectNear(footprint.bands[i].corners[1], footprint.bands[i - 1].corners[2]);
  }
  // The lowest level can end short of the far edge, leaving a part of the footprint without a
  // band; only bands that reach the end must share its corner.
  if (farEdge && bands.back().to >= endAlong) {
    expectNear(footprint.bands.back().corners[2], footprint.outline[2]);
  }
}

// The cases cover a plan with no tilt given, headings in several quadrants, a camera looking
// straight down and a tilt of 2 degrees that has to end with the lowest band. They register as
// "Plans/FootprintTest", apart from the plain test of the same name below.
INSTANTIATE_TEST_SUITE_P(
    Plans, FootprintTest,
    testing::Values(
        FootprintCase{
            "AimedAtTheTargetLookingUp", planOf(4, 4, 1.6, 6, std::nullopt), {0, 10, 20, 0, {}}},
        FootprintCase{"TiltedLookingEast", planOf(8, 6, 1.6, 12, 30), {0, 3.5, -2, 90, {}}},
        FootprintCase{"StraightDownTurned", planOf(2.8, 3, 0, 0, 90), {0, 0, 0, 225, {}}},
        FootprintCase{
            "NoFarEdgeEndsWithTheLowestLevel", planOf(12, 5, 1.6, 40, 2), {0, 50, 50, 310.5, {}}},
        FootprintCase{
            "LongLensLookingSouth", planOf(50, 8, 1.8, 60, std::nullopt), {0, -20, 7, 180, {}}}),
    [](const testing::TestParamInfo<FootprintCase>& row) { return row.param.name; });

// Camera and target both at 3 m leave no height between them, and the answer is an empty optional,
// not a footprint of zero size.
TEST(FootprintTest, NoneWhereTheTargetIsNotBelowTheCamera) {
  EXPECT_FALSE(localFootprint(planOf(4, 3, 3, 6, std::nullopt), DensityStandard::Iec2025));
}

// ---------------------------------------------------------------------------------------------
// Plan files: relative to the site's folder, in full while it is saved nowhere.

TEST(PlanFilesTest, PlansAreNamedFromTheSitesFolderAndFollowItWhenSavedElsewhere) {
  // The kind comes from the extension alone, in upper or lower case, and no file name at all means
  // the grid.
  EXPECT_EQ(planKind(""), PlanKind::Grid);
  EXPECT_EQ(planKind("a/Ground.PNG"), PlanKind::Picture);
  EXPECT_EQ(planKind("ground.svg"), PlanKind::Svg);
  EXPECT_EQ(planKind("ground.Pdf"), PlanKind::Pdf);

  EXPECT_EQ(planFileName("/work/site/plans/ground.png", "/work/site/depot.tarvisk"),
            "plans/ground.png");
  EXPECT_EQ(planFileName("/work/plans/ground.png", "/work/site/depot.tarvisk"),
            "../plans/ground.png");
  // Without a site file there is no folder to be relative to, so the full path stays.
  EXPECT_EQ(planFileName("/work/plans/ground.png", ""), "/work/plans/ground.png");
  EXPECT_EQ(planPath("plans/ground.png", "/work/site/depot.tarvisk"),
            "/work/site/plans/ground.png");
  EXPECT_EQ(planPath("../plans/ground.png", "/work/site/depot.tarvisk"), "/work/plans/ground.png");

  Site site;
  site.floors[0].planFile = "plans/ground.png";
  site.floors.push_back(floorNamed("Yard"));
  // The old site file resolves the name to /work/site/plans/ground.png, which is then named anew
  // from /work/copy/deeper: two folders up, then down into site.
  rebasePlans(site, "/work/site/depot.tarvisk", "/work/copy/deeper/depot.tarvisk");
  EXPECT_EQ(site.floors[0].planFile, "../../site/plans/ground.png");
  EXPECT_EQ(site.floors[1].planFile, "");
  // With no old site file a relative name cannot be resolved, so it is left as it is.
  rebasePlans(site, "", "/work/copy/deeper/depot.tarvisk");
  EXPECT_EQ(site.floors[0].planFile, "../../site/plans/ground.png");
}

// Three floors use two files, since the first and third share one. That one is copied once and
// both floors name it, while the other file, equal only in its last name part, gets a number
// before the extension.
TEST(PlanFilesTest, AHandOverCopyPutsThePlansBesideTheSiteUnderNamesOfTheirOwn) {
  Site site;
  site.floors[0].planFile = "a/plan.png";
  site.floors.push_back(floorNamed("Two"));
  site.floors[1].planFile = "b/plan.png";
  site.floors.push_back(floorNamed("Three"));
  site.floors[2].planFile = "a/plan.png";
  const HandOverCopy copy = handOverCopy(site, "/site/depot.tarvisk");
  ASSERT_EQ(copy.plans.size(), 2u);
  EXPECT_EQ(copy.plans[0].source, "/site/a/plan.png");
  EXPECT_EQ(copy.plans[0].name, "plan.png");
  EXPECT_EQ(copy.plans[1].source, "/site/b/plan.png");
  EXPECT_EQ(copy.plans[1].name, "plan 2.png");
  EXPECT_EQ(copy.site.floors[0].planFile, "plan.png");
  EXPECT_EQ(copy.site.floors[1].planFile, "plan 2.png");
  EXPECT_EQ(copy.site.floors[2].planFile, "plan.png");
}

// The text holds near misses on purpose: an element with a foreign prefix, a mask inside a
// comment, a clip-path attribute and an escaped "<". None of them may be named, and clipPath,
// which occurs twice as an element, is named once.
TEST(SvgProfileTest, NamesWhatAPlanUsesBeyondSvgTinyOnceAndNothingElse) {
  const std::string svg = R"svg(<?xml version="1.0"?><!DOCTYPE svg>
    <svg xmlns="http://www.w3.org/2000/svg"><sodipodi:namedview/><!-- <mask/> -->
    <defs><clipPath id="c"><rect/></clipPath><filter id="f"/></defs>
    <g clip-path="url(#c)"><path d="M0 0"/><text>a &lt; b</text><clipPath/></g></svg>)svg";
  EXPECT_EQ(elementsBeyondSvgTiny(svg), (std::vector<std::string>{"clipPath", "filter"}));
  EXPECT_EQ(svgTinyWarning(elementsBeyondSvgTiny(svg)),
            "The plan uses what SVG Tiny 1.2 lacks (clipPath, filter), which may be drawn wrong "
            "or left out; a plan exported from CAD shows as drawn when saved as PDF.");
  EXPECT_TRUE(elementsBeyondSvgTiny("<svg><rect/><circle/></svg>").empty());
}

// ---------------------------------------------------------------------------------------------
// The drawing's model over a site plan: every move a command on the site's undo.

struct SiteDrawingTest : LoadedWindow {
  // Declared in the order they build on each other, so destruction runs the other way and the
  // drawing goes before the site it was made from.
  DensityChoice densityChoice;
  std::optional<MountingPlanner> planner;
  std::optional<SitePlan> site;
  std::optional<SiteDrawing> drawing;

  // The base class comes first because the planner is built on its form. The two placements added
  // at the end are rows 0 and 1, neither yet on the drawing.
  void SetUp() override {
    LoadedWindow::SetUp();
    planner.emplace(form, densityChoice);
    planner->start();
    site.emplace(*planner, densityChoice);
    drawing.emplace(*site);
    site->add();
    site->add();
  }

  // Only for a row that stands on the drawing: the row number is checked, but the position is
  // dereferenced unchecked.
  const DrawingPosition& at(std::size_t row) const {
    return *site->site().placements.at(row).position;
  }
};

TEST_F(SiteDrawingTest, ANewSiteHasOneFloorAndItsPlacementsAreOffTheDrawing) {
  EXPECT_EQ(drawing->floorNames(), std::vector<std::string>{"Floor 1"});
  EXPECT_EQ(drawing->offTheDrawing(), (std::vector<std::size_t>{0, 1}));
  EXPECT_TRUE(drawing->placedRows().empty());
  EXPECT_EQ(drawing->planKind(), PlanKind::Grid);
  EXPECT_EQ(drawing->metresPerUnit(), 1);
  EXPECT_EQ(site->site().placements[1].number, 2);
}

TEST_F(SiteDrawingTest, KeysMoveAndTurnTheChosenCameraEachOneStepOfTheUndo) {
  drawing->placeAtCentre(0, {10, 20});
  EXPECT_EQ(drawing->offTheDrawing(), std::vector<std::size_t>{1});
  // The refused move must also leave no undo step, or the counting at the end of this test would
  // come out one off.
  EXPECT_FALSE(drawing->move(DrawingMove::Right, MoveStep::Fine)) << "nothing chosen";
  drawing->choose(0);
  struct Step {
    DrawingMove move;
    MoveStep step;
    double x, y, heading;
  };
  // The rows build on one another, each starting where the one before ended. A fine step is 0.1 m
  // or 1 degree, a coarse one 1 m or 15 degrees; turning left from 1 gives -14, kept as 346, and
  // turning right from there gives 361, kept as 1.
  const Step steps[] = {
      {DrawingMove::Right, MoveStep::Fine, 10.1, 20, 0},
      {DrawingMove::Down, MoveStep::Coarse, 10.1, 21, 0},
      {DrawingMove::Up, MoveStep::Fine, 10.1, 20.9, 0},
      {DrawingMove::Left, MoveStep::Coarse, 9.1, 20.9, 0},
      {DrawingMove::TurnRight, MoveStep::Fine, 9.1, 20.9, 1},
      {DrawingMove::TurnLeft, MoveStep::Coarse, 9.1, 20.9, 346},  // past 0, round to 346
      {DrawingMove::TurnRight, MoveStep::Coarse, 9.1, 20.9, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.x) + ", " + std::to_string(step.heading));
    EXPECT_TRUE(drawing->move(step.move, step.step));
    EXPECT_DOUBLE_EQ(at(0).x, step.x);
    EXPECT_DOUBLE_EQ(at(0).y, step.y);
    EXPECT_DOUBLE_EQ(at(0).heading, step.heading);
    EXPECT_EQ(site->changedRow(), std::optional<std::size_t>(0)) << "only its row is told";
  }
  // One undo for each row of the table leads back to the placing, and the single undo after that
  // takes the camera off the drawing.
  for (std::size_t i = 0; i < std::size(steps); ++i) site->undo();
  EXPECT_EQ(at(0), (DrawingPosition{0, 10, 20, 0, {}}));
  site->undo();
  EXPECT_FALSE(site->site().placements[0].position);
}

TEST_F(SiteDrawingTest, ADragPlacesOneFootprintAStepAndEndsAsOneCommand) {
  drawing->placeAt(0, {5, 5});
  drawing->placeAt(1, {15, 5});
  // Both footprints are figured before the count is read, so the count below holds just what the
  // drag adds.
  drawing->footprint(0);
  drawing->footprint(1);
  const std::size_t figured = drawing->footprintsFigured();
  for (int step = 1; step <= 10; ++step) {
    drawing->dragTo(1, {15 + 0.25 * step, 5.123});
    for (std::size_t row : drawing->placedRows()) ASSERT_TRUE(drawing->footprint(row));
  }
  // Ten steps add ten figures although both footprints were asked for each time: the camera
  // standing still is answered from what was figured before.
  EXPECT_EQ(drawing->footprintsFigured(), figured + 10);
  EXPECT_EQ(at(1).x, 15) << "the site is untouched while dragging";
  // The pointer is level with the dragged camera at (17.5, 5.123) and to its right, which is
  // heading 90. Ending the drag rounds to centimetres, hence 5.12.
  drawing->turnTowards(1, {30, 5.123});
  drawing->endDrag();
  EXPECT_EQ(at(1), (DrawingPosition{0, 17.5, 5.12, 90, {}}));
  // The ten moves and the turn are taken back together.
  site->undo();
  EXPECT_EQ(at(1), (DrawingPosition{0, 15, 5, 0, {}}));
}

TEST_F(SiteDrawingTest, PageKeysChooseTheNextCameraOnTheFloorAndGoRound) {
  EXPECT_FALSE(drawing->neighbour(ChoiceStep::Next)) << "none stands on the floor";
  drawing->placeAt(0, {5, 5});
  drawing->placeAt(1, {15, 5});
  struct Case {
    std::optional<std::size_t> chosen;
    ChoiceStep step;
    std::size_t wanted;
  };
  // With nothing chosen, Next starts at the first camera and Previous at the last; with one
  // chosen, both wrap round at the ends.
  const Case cases[] = {
      {std::nullopt, ChoiceStep::Next, 0},
      {std::nullopt, ChoiceStep::Previous, 1},
      {0, ChoiceStep::Next, 1},
      {1, ChoiceStep::Next, 0},
      {0, ChoiceStep::Previous, 1},
      {1, ChoiceStep::Previous, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen ? std::to_string(*c.chosen) : "none");
    drawing->choose(c.chosen);
    EXPECT_EQ(drawing->neighbour(c.step), std::optional<std::size_t>(c.wanted));
  }
  drawing->takeOff(1);
  drawing->choose(0);
  // A camera alone on its floor is its own neighbour.
  EXPECT_EQ(drawing->neighbour(ChoiceStep::Next), std::optional<std::size_t>(0));
}

TEST_F(SiteDrawingTest, TheChosenPlacementIsDrawnLast) {
  drawing->placeAt(0, {5, 5});
  drawing->placeAt(1, {15, 5});
  drawing->choose(0);
  // The rows come in drawing order, so the chosen camera, moved to the end, lies on top where
  // footprints overlap.
  EXPECT_EQ(drawing->placedRows(), (std::vector<std::size_t>{1, 0}));
}

// Each typing method returns the message to show, or an empty optional when the value was taken.
// The whole site is compared afterwards, so a refusal that still changed something would show.
TEST_F(SiteDrawingTest, BadTypedValuesAreRefusedWithWhyAndMoveNothing) {
  drawing->placeAt(0, {5, 5});
  const Site before = site->site();
  EXPECT_EQ(drawing->typePosition(0, "-100000.5", "2"),
            "A position lies within 100 km of the plan's corner.");
  EXPECT_EQ(drawing->typePosition(0, "east", "2"), "Type the position in metres, as 12.5.");
  EXPECT_EQ(drawing->typeHeading(0, "north"),
            "Type the heading in degrees clockwise from the plan's up, as 90.");
  EXPECT_EQ(drawing->typeHeading(1, "90"), "Place the camera on the drawing first.");
  EXPECT_EQ(drawing->setScale({1, 1}, {1, 1}, "5"),
            "The two points are one point; click two points a known distance apart.");
  EXPECT_EQ(drawing->setScale({1, 1}, {2, 1}, "0"),
            "Type the distance between the two points in metres, above 0 and up to 100 km.");
  EXPECT_EQ(drawing->setNorth("up"), "Type north in degrees clockwise from the plan's up, as 15.");
  EXPECT_EQ(site->site(), before);
  // A negative heading is no error but is brought into the range from 0 to 360: -90 becomes 270.
  EXPECT_EQ(drawing->typeHeading(0, "-90"), std::nullopt);
  EXPECT_EQ(at(0).heading, 270);
}

TEST_F(SiteDrawingTest, APlansScaleComesFromTwoPointsAndADistanceKeptInTheFile) {
  drawing->replacePlan("/plans/ground.png");
  EXPECT_FALSE(drawing->scaled());
  EXPECT_EQ(drawing->metresPerUnit(), UnscaledMetresPerUnit);
  // The points lie 400 plan units apart and stand for 20 m, so a unit is 20 / 400 = 0.05 m.
  EXPECT_EQ(drawing->setScale({100, 50}, {100, 450}, "20"), std::nullopt);
  EXPECT_TRUE(drawing->scaled());
  EXPECT_DOUBLE_EQ(drawing->metresPerUnit(), 0.05);
  EXPECT_EQ(drawing->setNorth("375"), std::nullopt);
  // Reading the bytes back shows that the two points and the distance are stored themselves, not
  // just the ratio, and that north 375 was kept as 15.
  const SiteReading reading = readSite(site->fileBytes());
  ASSERT_TRUE(reading.site) << reading.problem;
  EXPECT_EQ(reading.site->floors[0].scale, (PlanScale{{100, 50}, {100, 450}, 20, {}}));
  EXPECT_EQ(reading.site->floors[0].north, 15);
  EXPECT_EQ(reading.site->floors[0].planFile, "/plans/ground.png");
  // Saved into a folder, the plan is named from there.
  site->saved("/plans/site/depot.tarvisk");
  EXPECT_EQ(site->site().floors[0].planFile, "../ground.png");
  EXPECT_EQ(drawing->planPath(), "/plans/ground.png");
  // Another file has other units, so its scale goes.
  drawing->replacePlan("/plans/upper.png");
  EXPECT_FALSE(drawing->scaled());
  // Replacing the plan and dropping its scale are one step, so one undo brings the scale back.
  site->undo();
  EXPECT_TRUE(drawing->scaled());
}

TEST_F(SiteDrawingTest, FloorsAreAddedAndAPlacementFollowsTheFloorItStandsOn) {
  drawing->placeAt(0, {1, 2});
  drawing->addFloor();
  EXPECT_EQ(drawing->floor(), 1u);
  EXPECT_EQ(drawing->floorNames(), (std::vector<std::string>{"Floor 1", "Floor 2"}));
  drawing->placeAt(1, {3, 4});
  EXPECT_EQ(at(1).floor, 1u);
  EXPECT_EQ(drawing->placedRows(), std::vector<std::size_t>{1});
  // A refused name is no step of the undo, and neither is choosing a floor; the three undos below
  // take back the renaming, the second camera's placing and the new floor.
  EXPECT_EQ(drawing->renameFloor("Floor 1"), "Another floor is named \"Floor 1\".");
  EXPECT_EQ(drawing->renameFloor("Yard"), std::nullopt);
  drawing->chooseFloor(0);
  EXPECT_EQ(drawing->placedRows(), std::vector<std::size_t>{0});
  // Undoing the floor's making takes the camera on it off the drawing with it.
  site->undo();
  site->undo();
  site->undo();
  EXPECT_EQ(drawing->floorNames(), std::vector<std::string>{"Floor 1"});
  EXPECT_FALSE(site->site().placements[1].position);
}

TEST_F(SiteDrawingTest, TheDescriptionSaysWhereEachCameraStandsLooksAndReaches) {
  planner->TxtFocalLength.setText("4");
  drawing->placeAt(1, {4, 7.5});
  drawing->choose(1);
  drawing->move(DrawingMove::TurnRight, MoveStep::Coarse);
  const std::string text = drawing->description();
  // The first 71 characters are exactly the expected sentence, so what follows it is left open
  // here.
  EXPECT_EQ(text.substr(0, 71),
            "Floor 1, a grid in metres. 1 camera on this floor, 1 not on the drawing");
  // The match stops before the blind distance, which keeps the test free of the lens figures; 15°
  // is the one coarse turn made above.
  EXPECT_NE(text.find("Camera 2, Placement 2: at 4 m across and 7.5 m down, looking 15° clockwise "
                      "from the plan's up; blind to "),
            std::string::npos)
      << text;
}

// ---------------------------------------------------------------------------------------------
// A PDF plan zoomed in past its whole picture: the part in view is drawn again, finer.

TEST(PlanDetailTest, ThePartInViewIsDrawnAgainOnlyWhereThePictureIsTooCoarse) {
  // An A0 page (3370 × 2384 pt) drawn whole at 2.37 px/pt, its longest side 8000 px.
  const PlanRect page{0, 0, 3370, 2384};
  const double picture = 8000.0 / 3370;
  const PlanRect view{1000, 1000, 100, 60};  // 1000 × 600 px at 10 px/pt
  // Half the view's 100 by 60 is added on each side: 50 left and right, 30 above and below, giving
  // 200 by 120 from (950, 970).
  const PlanDetail aroundTheView{{950, 970, 200, 120}, 10};
  struct Case {
    const char* name;
    PlanRect shown;
    double screen;
    std::optional<PlanDetail> drawn;
    std::optional<PlanDetail> wanted;
  };
  // An empty result means that nothing new has to be drawn, be it because the picture is fine
  // enough, the drawn part still covers the view, or the view misses the page. The drawn part
  // spans 950 to 1150 across, so a view from 1020 to 1120 stays within it and one from 1150 to
  // 1250 does not.
  const Case cases[] = {
      {"zoomed out: the whole picture is enough", {0, 0, 3370, 2384}, 0.3, {}, {}},
      {"at the picture's own density: nothing", view, picture, {}, {}},
      {"zoomed in: the view and half of it around each side", view, 10, {}, aroundTheView},
      {"drawn already at that density: nothing", view, 10, aroundTheView, {}},
      {"moved a little within it: nothing", {1020, 1010, 100, 60}, 10, aroundTheView, {}},
      {"moved out of it: drawn again",
       {1150, 1010, 100, 60},
       10,
       aroundTheView,
       PlanDetail{{1100, 980, 200, 120}, 10}},
      {"zoomed in further: drawn again finer",
       {1000, 1000, 50, 30},
       20,
       aroundTheView,
       PlanDetail{{975, 985, 100, 60}, 20}},
      {"at the page's corner: the part stays on the page",
       {0, 0, 100, 60},
       10,
       {},
       PlanDetail{{0, 0, 150, 90}, 10}},
      {"beside the page: nothing", {4000, 0, 100, 60}, 10, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wantedPlanDetail(page, picture, c.shown, c.screen, c.drawn), c.wanted);
  }
}

// With its margins the first view would take 8000 × 8000 px, four times the view alone, so the
// margins are given up first. Only when the view alone is still too large does the density drop.
TEST(PlanDetailTest, AHugeViewIsDrawnWithinTheLargestDetail) {
  // 4000 × 4000 px of a view at 40 px/pt: the view alone, at its own density.
  const auto detail = wantedPlanDetail({0, 0, 3370, 2384}, 2.37, {1000, 1000, 100, 100}, 40, {});
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->part, (PlanRect{1000, 1000, 100, 100}));
  EXPECT_NEAR(detail->pixelsPerUnit, 40, 1e-9);
  // 10,000 × 6,000 px of a view at 10 px/pt: the view alone, coarser, still finer than the picture.
  const auto huge = wantedPlanDetail({0, 0, 3370, 2384}, 2.37, {0, 0, 1000, 600}, 10, {});
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->part, (PlanRect{0, 0, 1000, 600}));
  // Width times height times density squared is the number of pixels drawn. It must meet the limit
  // within one pixel, so the density is lowered no further than needed.
  EXPECT_NEAR(huge->part.width * huge->part.height * huge->pixelsPerUnit * huge->pixelsPerUnit,
              MostDetailPixels, 1);
}

}  // namespace
}  // namespace tarvisk
