/*
 * Drives the drawing's shapes through the steps a user takes: points go into a draft, finish()
 * turns the draft into a shape of the site's floor or returns why it can't, and the site's undo
 * takes it back. Points of finished shapes are dragged the same way, as a preview that endDrag()
 * commits or drops. The last test follows the same edits into the coverage, which is worked out
 * from the site's cameras, walls and zones. A std::nullopt from an edit means it was accepted;
 * text is the reason it was refused.
 */
#include "drawing/DrawingShapes.h"

#include <gtest/gtest.h>
#include <boost/geometry/algorithms/within.hpp>

#include <optional>
#include <string>
#include <vector>

#include "LoadedWindow.h"
#include "coverage/DrawingCoverage.h"
#include "site/SiteFile.h"

namespace tarvisk {
namespace {

using coverage::Xy;

// The drawing's walls, obstacles and zones over a site plan: every edit one step of the site's
// undo, and the coverage as the drawing shows it following each edit and each drag.
struct DrawingShapesTest : LoadedWindow {
  // The order of these four matters: each is built from those above it, and members are destroyed
  // in reverse, so the drawing goes before the site plan it was given, and that before the
  // planner.
  DensityChoice densityChoice;
  std::optional<MountingPlanner> planner;
  std::optional<SitePlan> site;
  std::optional<SiteDrawing> drawing;

  void SetUp() override {
    LoadedWindow::SetUp();
    // Built here and not in the members' initialisers, so that LoadedWindow::SetUp() has run
    // before the planner gets the form.
    planner.emplace(form, densityChoice);
    planner->start();
    site.emplace(*planner, densityChoice);
    drawing.emplace(*site);
  }

  DrawingShapes& shapes() { return drawing->shapes(); }
  // The floor as the site holds it. During a drag it differs from shapes().floor(), which shows
  // the preview, and the drag test compares the two.
  const Floor& floor() const { return site->site().floors.front(); }

  // A camera of the planner's own at 3 m over a target at 1.6 m, 6 m away, at (x, y) looking
  // along +x (90°): its view reaches some 20 m ahead, a few metres wide.
  std::size_t cameraAt(double x, double y) {
    const std::size_t row = site->add();
    PlannerPlan plan = site->site().placements[row].plan;
    plan.camera = {{}, {}, 4.8, 3.6, 1920};
    plan.focalLength = 4;
    plan.cameraHeight = 3;
    plan.targetHeight = 1.6;
    plan.targetDistance = 6;
    plan.tilt.reset();
    site->setPlan(row, plan);
    site->place(row, DrawingPosition{0, x, y, 90, {}});
    return row;
  }

  void draw(ShapeKind kind, const std::vector<Xy>& points) {
    shapes().startDrawing(kind);
    for (const Xy& point : points) shapes().addPoint(point);
    // A failed ASSERT leaves this helper but not the test that called it, so the test's later
    // checks would run without the shape.
    ASSERT_EQ(shapes().finish(), std::nullopt);
  }
};

TEST_F(DrawingShapesTest, ShapesDrawnPointByPointAreEachOneStepOfTheUndo) {
  shapes().startDrawing(ShapeKind::Wall);
  shapes().addPoint({1, 1});
  shapes().addPoint({1, 1});  // a double-click's second press
  shapes().addPoint({5, 1.00049});
  // The repeated first point was dropped, and 1.00049 m is 1000.49 mm, which rounds to 1000, so y
  // is stored as 1.
  EXPECT_EQ(shapes().draft(), (std::vector<Xy>{{1, 1}, {5, 1}})) << "to the millimetre";
  EXPECT_TRUE(floor().walls.empty()) << "nothing drawn until it is finished";
  ASSERT_EQ(shapes().finish(), std::nullopt);
  ASSERT_EQ(floor().walls.size(), 1u);
  EXPECT_EQ(floor().walls[0].shape.points, (std::vector<Xy>{{1, 1}, {5, 1}}));
  EXPECT_EQ(site->undoName(), "Draw a wall");
  EXPECT_EQ(shapes().chosen(), (ShapeRef{ShapeKind::Wall, 0})) << "the new shape is chosen";
  EXPECT_FALSE(shapes().drawing());

  draw(ShapeKind::Obstacle, {{2, 2}, {3, 2}, {3, 3}});
  draw(ShapeKind::Zone, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  ASSERT_EQ(floor().zones.size(), 1u);
  EXPECT_EQ(floor().zones[0].name, "Zone 1");
  EXPECT_EQ(floor().zones[0].level, "Overview") << "the lowest level, raised in the zone list";
  EXPECT_EQ(site->undoName(), "Draw zone Zone 1");

  shapes().startDrawing(ShapeKind::Zone);
  shapes().addPoint({9, 9});
  shapes().cancel();
  EXPECT_FALSE(shapes().drawing());
  EXPECT_EQ(floor().zones.size(), 1u) << "Esc draws nothing";

  // The cancelled zone left no step behind, so the first undo takes back Zone 1 and the second the
  // obstacle, leaving the wall.
  site->undo();
  site->undo();
  EXPECT_TRUE(floor().zones.empty());
  EXPECT_TRUE(floor().obstacles.empty());
  EXPECT_EQ(floor().walls.size(), 1u);
  const std::string saved = site->fileBytes();
  const SiteReading read = readSite(saved);
  ASSERT_TRUE(read.site) << read.problem;
  EXPECT_EQ(read.site->floors[0].walls, floor().walls) << "a drawn wall is the file's";
}

TEST_F(DrawingShapesTest, AShapeTheFileWouldRefuseIsRefusedWithWhyAndTheDraftStays) {
  struct Case {
    const char* name;
    ShapeKind kind;
    std::vector<Xy> points;
    // Part of the message is enough, as the test searches for it inside what finish() returns.
    const char* why;
  };
  // The crossing zone's edges (0,0)-(4,4) and (4,0)-(0,4) meet at (2,2). In the last case the
  // point 200 km out never enters the draft, so finish() finds a wall of one point and gives that
  // as its reason.
  const Case cases[] = {
      {"wall of one point", ShapeKind::Wall, {{1, 1}}, "A wall needs at least 2 points"},
      {"obstacle of two", ShapeKind::Obstacle, {{1, 1}, {2, 2}}, "An obstacle needs at least 3"},
      {"zone of two", ShapeKind::Zone, {{1, 1}, {2, 2}}, "A zone needs at least 3 points"},
      {"zone on a line", ShapeKind::Zone, {{0, 0}, {1, 1}, {2, 2}}, "has no area"},
      {"zone crossing itself", ShapeKind::Zone, {{0, 0}, {4, 4}, {4, 0}, {0, 4}}, "cross"},
      {"beyond 100 km", ShapeKind::Wall, {{0, 0}, {200'000, 0}}, "at least 2 points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shapes().startDrawing(c.kind);
    for (const Xy& point : c.points) shapes().addPoint(point);
    const auto refused = shapes().finish();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find(c.why), std::string::npos) << *refused;
    EXPECT_EQ(shapes().drawing(), c.kind) << "the draft stays to be mended";
    // The refused draft is still open, so it is dropped before the next case starts its own.
    shapes().cancel();
  }
  EXPECT_FALSE(site->canUndo()) << "nothing changed";
}

TEST_F(DrawingShapesTest, APointDraggedPreviewsAndEndsAsOneCommandOrGoesBack) {
  draw(ShapeKind::Zone, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  // The click is 0.1 m off the corner (4,4) both ways, about 0.14 m in all and so within the reach
  // of 0.25 m. That corner is index 2 of the outline.
  const auto point = shapes().pointAt({4.1, 3.9}, 0.25);
  ASSERT_EQ(point, (PointRef{{ShapeKind::Zone, 0}, 2}));
  // dragPoint() takes the place to go to, not the distance moved: the steps run from (5,5) to
  // (9,9), and the last one counts.
  for (int step = 1; step <= 5; ++step) shapes().dragPoint(*point, {4.0 + step, 4.0 + step});
  EXPECT_EQ(shapes().floor().zones[0].outline[2], (Xy{9, 9})) << "the preview";
  EXPECT_EQ(floor().zones[0].outline[2], (Xy{4, 4})) << "the site is untouched while dragging";
  ASSERT_EQ(shapes().endDrag(), std::nullopt);
  EXPECT_EQ(floor().zones[0].outline[2], (Xy{9, 9}));
  EXPECT_EQ(site->undoName(), "Move a point of Zone \"Zone 1\"");
  site->undo();
  EXPECT_EQ(floor().zones[0].outline[2], (Xy{4, 4})) << "one step for the whole drag";

  // Dragged across the opposite edge, the zone's edges would cross: refused, the point goes back.
  shapes().dragPoint(*point, {-2, 2});
  const auto refused = shapes().endDrag();
  // With the corner at (-2,2), the edge coming from (4,0) passes x = 0 at y = 1.33, and so cuts
  // the edge between (0,4) and (0,0).
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->find("cross"), std::string::npos);
  EXPECT_EQ(shapes().floor().zones[0].outline[2], (Xy{4, 4}));
  EXPECT_FALSE(shapes().dragging());
}

TEST_F(DrawingShapesTest, KeysChooseShapesAndPointsMovePointsAndDeleteRemoves) {
  draw(ShapeKind::Wall, {{0, 0}, {10, 0}});
  draw(ShapeKind::Zone, {{0, 1}, {4, 1}, {4, 4}});
  // Drawing leaves the new shape chosen, so the choice is cleared to have the round start from
  // nothing, at the wall.
  shapes().choose(std::nullopt);
  shapes().chooseNext(false);
  EXPECT_EQ(shapes().chosen(), (ShapeRef{ShapeKind::Wall, 0}));
  shapes().chooseNext(false);
  EXPECT_EQ(shapes().chosen(), (ShapeRef{ShapeKind::Zone, 0}));
  shapes().chooseNext(false);
  EXPECT_EQ(shapes().chosen(), (ShapeRef{ShapeKind::Wall, 0})) << "round again";
  // True goes backwards: from the wall, the first shape, it wraps round to the zone, the last.
  shapes().chooseNext(true);
  EXPECT_EQ(shapes().chosen(), (ShapeRef{ShapeKind::Zone, 0}));
  EXPECT_FALSE(shapes().moveChosenPoint(DrawingMove::Right, MoveStep::Fine)) << "no point yet";
  // The first call chooses point 0 and the second point 1, at (4,1).
  shapes().chooseNextPoint();
  shapes().chooseNextPoint();
  EXPECT_EQ(shapes().chosenPoint(), (PointRef{{ShapeKind::Zone, 0}, 1}));
  EXPECT_TRUE(shapes().moveChosenPoint(DrawingMove::Right, MoveStep::Coarse));
  EXPECT_TRUE(shapes().moveChosenPoint(DrawingMove::Down, MoveStep::Fine));
  // A coarse step is 1 m and a fine one 0.1 m, and down adds to y: (4,1) goes to (5,1), then to
  // (5,1.1).
  EXPECT_EQ(floor().zones[0].outline[1], (Xy{5, 1.1}));
  shapes().removeShape(*shapes().chosen());
  EXPECT_TRUE(floor().zones.empty());
  EXPECT_EQ(site->undoName(), "Remove Zone \"Zone 1\"");
  // The removed shape must not stay chosen, as its index would no longer name a zone of this
  // floor.
  EXPECT_FALSE(shapes().chosen());
  site->undo();
  EXPECT_EQ(floor().zones.size(), 1u);
}

TEST_F(DrawingShapesTest, AClickFindsAPointFirstThenAWallThenAZone) {
  draw(ShapeKind::Zone, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  draw(ShapeKind::Wall, {{2, 5}, {8, 5}});
  // This click is inside the zone as well, but 0.1 m from the wall and within its reach of 0.2 m,
  // so the wall wins.
  EXPECT_EQ(shapes().shapeAt({5, 5.1}, 0.2), (ShapeRef{ShapeKind::Wall, 0}));
  EXPECT_EQ(shapes().shapeAt({5, 7}, 0.2), (ShapeRef{ShapeKind::Zone, 0})) << "inside the zone";
  EXPECT_EQ(shapes().shapeAt({20, 20}, 0.2), std::nullopt);
  // The wall's second end is at (8,5), 0.1 m from the click.
  EXPECT_EQ(shapes().pointAt({8.1, 5}, 0.2), (PointRef{{ShapeKind::Wall, 0}, 1}));
  EXPECT_EQ(shapes().pointAt({5, 7}, 0.2), std::nullopt);
}

TEST_F(DrawingShapesTest, ZonesAreNamedLevelledAndGivenAHeightWithWhyForABadValue) {
  draw(ShapeKind::Zone, {{0, 0}, {4, 0}, {4, 4}});
  draw(ShapeKind::Zone, {{5, 0}, {9, 0}, {9, 4}});
  EXPECT_EQ(floor().zones[1].name, "Zone 2");
  EXPECT_EQ(shapes().renameZone(0, "Entrance"), std::nullopt);
  // Names are unique within a floor, so the second zone can't take the first one's new name.
  EXPECT_EQ(shapes().renameZone(1, "Entrance"),
            "Another zone of this floor is named \"Entrance\".");
  EXPECT_EQ(shapes().renameZone(1, ""), "A zone needs a name.");
  EXPECT_EQ(shapes().setZoneLevel(0, "Perceive"), std::nullopt);
  // A level must belong to the edition in force, which the message names; here it is the one a
  // density choice starts with.
  EXPECT_EQ(shapes().setZoneLevel(0, "Glance"), "\"Glance\" is not a level of IEC 62676-4:2025.");
  EXPECT_EQ(shapes().setZoneHeight(0, "1.2"), std::nullopt);
  EXPECT_TRUE(shapes().setZoneHeight(0, "tall"));
  EXPECT_TRUE(shapes().setZoneHeight(0, "101"));
  // The refused level and heights changed nothing: the zone keeps the values accepted before them.
  EXPECT_EQ(floor().zones[0].name, "Entrance");
  EXPECT_EQ(floor().zones[0].level, "Perceive");
  EXPECT_EQ(floor().zones[0].targetHeight, 1.2);
  EXPECT_EQ(shapes().setZoneHeight(0, ""), std::nullopt);
  EXPECT_EQ(floor().zones[0].targetHeight, std::nullopt) << "each camera's own again";
}

TEST_F(DrawingShapesTest, DoorsAreClickedOnAWallOrTyped) {
  draw(ShapeKind::Wall, {{0, 0}, {10, 0}, {10, 10}});
  shapes().addDoorAt(0, {12, 5});  // nearest the second stretch, 15 m along
  // The nearest point of the wall is (10,5), 10 + 5 = 15 m along. A door 0.9 m wide centred there
  // starts at 15 - 0.45 = 14.55, and the text gives that start and the width.
  EXPECT_EQ(shapes().doorsText(0), "14.55 0.9");
  EXPECT_EQ(shapes().typeDoors(0, "2 1; 12.5 0.8"), std::nullopt);
  EXPECT_EQ(floor().walls[0].shape.doors, (std::vector<coverage::Door>{{2, 1}, {12.5, 0.8}}));
  // A start without a width is no door.
  EXPECT_TRUE(shapes().typeDoors(0, "2"));
  EXPECT_TRUE(shapes().typeDoors(0, "25 1")) << "beyond the wall's 20 m";
  EXPECT_EQ(shapes().typeDoors(0, ""), std::nullopt);
  EXPECT_TRUE(floor().walls[0].shape.doors.empty());
}

// A wall across the view of one camera: the footprint drawn stops at it, a zone behind it is not
// seen, and dragging the camera hands the coverage that one camera a step.
TEST_F(DrawingShapesTest, TheCoverageFollowsWallsZonesAndADraggedCamera) {
  // The camera stands at x = 0 and looks along +x, so the zone drawn below lies 8 to 12 m ahead of
  // it and the wall 5 m ahead.
  const std::size_t row = cameraAt(0, 10);
  cameraAt(0, 40);
  DrawingCoverage& coverage = drawing->coverage();
  EXPECT_EQ(coverage.seen(row), nullptr) << "no wall: the whole footprint is seen";
  draw(ShapeKind::Zone, {{8, 8}, {12, 8}, {12, 12}, {8, 12}});
  ASSERT_EQ(coverage.zones().size(), 1u);
  const double open = coverage.zones()[0].coverage.levels[0].share;
  EXPECT_GT(open, 0.9);
  draw(ShapeKind::Wall, {{5, -50}, {5, 50}});
  ASSERT_NE(coverage.seen(row), nullptr);
  // One point 1 m before the wall and one 1 m behind it, both on the camera's line of sight.
  EXPECT_TRUE(boost::geometry::within(coverage::Point(4, 10), *coverage.seen(row)));
  EXPECT_FALSE(boost::geometry::within(coverage::Point(6, 10), *coverage.seen(row)));
  EXPECT_EQ(coverage.zones()[0].coverage.met, coverage::Met::Nowhere) << "behind the wall";
  const std::vector<std::string> hidden = coverage.hidden();
  ASSERT_EQ(hidden.size(), 2u) << "the wall cuts both cameras' views";
  // rfind() from position 0 can match only at the start, so this checks what the line begins with.
  EXPECT_EQ(hidden[0].rfind("Wall 1 hides ", 0), 0u) << hidden[0];
  EXPECT_NE(hidden[0].find(" m² of the view of camera 1 Placement."), std::string::npos);

  // A door in front of the camera lets it see through.
  ASSERT_EQ(shapes().typeDoors(0, "58 4"), std::nullopt);
  // The wall starts at y = -50, so a door 58 m along and 4 m wide opens it from y = 8 to y = 12.
  // Sight lines from (0,10) to the zone pass x = 5 inside that gap.
  EXPECT_GT(coverage.zones()[0].coverage.levels[0].share, 0.5);

  const std::size_t given = coverage.camerasGiven();
  for (int step = 1; step <= 5; ++step) {
    drawing->dragTo(row, {6 + 0.1 * step, 10});
    // The zones are read at each step so that the count also takes in work the coverage does when
    // asked.
    coverage.zones();
  }
  // Handing over both cameras at each step would have added 10.
  EXPECT_EQ(coverage.camerasGiven(), given + 5) << "one camera a step";
  // The drag ends at x = 6.5, beyond the wall at x = 5, so the door no longer limits the view.
  EXPECT_GT(coverage.zones()[0].coverage.levels[0].share, 0.8) << "past the wall";
  drawing->endDrag();
  EXPECT_EQ(coverage.siteZones().size(), 1u);
}

}  // namespace
}  // namespace tarvisk
