#include "coverage/Sightlines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <boost/geometry/algorithms/area.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/is_valid.hpp>

namespace bg = boost::geometry;

namespace tarvisk::coverage {
namespace {

struct StretchCase {
  const char* name;
  std::vector<Door> doors;
  std::vector<double> ends;  // x of each stretch's ends along the wall (0, 0) to (10, 0)
};

// A wall from (0, 0) to (10, 0); its doors in metres along it.
const std::vector<StretchCase> StretchCases{
    {"NoDoor", {}, {0, 10}},
    {"DoorInTheMiddle", {{4, 2}}, {0, 4, 6, 10}},
    {"DoorAtTheStart", {{0, 3}}, {3, 10}},
    {"DoorPastTheEnd", {{8, 5}}, {0, 8}},
    {"OverlappingDoors", {{2, 3}, {4, 2}}, {0, 2, 6, 10}},
    {"DoorOfZeroWidthSplitsWithoutAGap", {{5, 0}}, {0, 5, 5, 10}},
    {"DoorOfNegativeWidthIsNone", {{5, -1}}, {0, 10}},
    {"DoorOverTheWholeWall", {{-1, 12}}, {}},
};

class Stretches : public testing::TestWithParam<StretchCase> {};

TEST_P(Stretches, AreTheWallLessItsDoors) {
  const StretchCase& row = GetParam();
  const std::vector<Segment> stretches = opaqueStretches({{{0, 0}, {10, 0}}, row.doors}, 3);
  std::vector<double> ends;
  for (const Segment& stretch : stretches) {
    EXPECT_EQ(stretch.source, 3u);
    EXPECT_EQ(stretch.from.y, 0);
    ends.push_back(stretch.from.x);
    ends.push_back(stretch.to.x);
  }
  EXPECT_EQ(ends, row.ends);
}

INSTANTIATE_TEST_SUITE_P(Walls, Stretches, testing::ValuesIn(StretchCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A door spans a bend: the gap is measured along the polyline, 1 m before and 1 m after it.
TEST(StretchesOfABentWall, DoorAcrossABendCutsBothEdges) {
  const std::vector<Segment> stretches = opaqueStretches({{{0, 0}, {5, 0}, {5, 5}}, {{{4, 2}}}}, 0);
  ASSERT_EQ(stretches.size(), 2u);
  EXPECT_EQ(stretches[0].to, (Xy{4, 0}));
  EXPECT_EQ(stretches[1].from, (Xy{5, 1}));
  EXPECT_EQ(stretches[1].to, (Xy{5, 5}));
}

// Crossing walls are split where they cross, so the sweep sees each piece on its own.
TEST(SightlinesSplit, CrossingWallsMeetAtTheirCrossing) {
  const Sightlines lines({{{{0, 0}, {10, 0}}, {}}, {{{5, -5}, {5, 5}}, {}}, {{{2, 0}, {2, 3}}, {}}},
                         {});
  // The first wall splits at x = 2 (the third's end on it) and x = 5, the second at y = 0.
  EXPECT_EQ(lines.segments().size(), 6u);
}

Box frame() {
  return Box(Point(-20, -20), Point(20, 20));
}

// An empty floor hides nothing: what is seen is the frame itself.
TEST(VisibleFrom, AnEmptyFloorShowsTheWholeFrame) {
  const Sightlines lines;
  const Polygon seen = lines.visibleFrom({3, -4}, frame());
  EXPECT_NEAR(std::abs(bg::area(seen)), 1600, 1e-9);
}

struct ViewCase {
  const char* name;
  std::vector<Wall> walls;
  std::vector<Obstacle> obstacles;
  Xy eye;
  double area;  // of what is seen inside the 40 × 40 m frame
};

// The frame -20..20 square (1600 m²). A wall x = 10 from y = -20 to 20 hides the strip beyond it:
// 10 × 40 = 400 m². Doors and ends placed on the rays the sweep turns on must neither leak nor
// block.
const std::vector<ViewCase> ViewCases{
    {"WallAcrossTheFrame", {{{{10, -20}, {10, 20}}, {}}}, {}, {0, 0}, 1200},
    // A door of no width at y = 0: the ray through it sees nothing past the wall.
    {"DoorOfZeroWidth", {{{{10, -20}, {10, 20}}, {{20, 0}}}}, {}, {0, 0}, 1200},
    // Two walls meeting end to end at (10, 0), the ray to their meeting point straight ahead.
    {"TwoWallsMeetingOnTheRay",
     {{{{10, -20}, {10, 0}}, {}}, {{{10, 0}, {10, 20}}, {}}},
     {},
     {0, 0},
     1200},
    // The eye on a wall's end: the wall runs straight away from it and hides nothing.
    {"EyeOnAWallsEnd", {{{{0, 0}, {15, 0}}, {}}}, {}, {0, 0}, 1600},
    // The eye inside a wall's run, the wall seen edge-on: it hides nothing either.
    {"EyeOnAWall", {{{{-15, 0}, {15, 0}}, {}}}, {}, {0, 0}, 1600},
    // A wall along the frame's own edge y = 20.
    {"WallOnTheFrameEdge", {{{{-30, 20}, {30, 20}}, {}}}, {}, {0, 0}, 1600},
    // A room: the eye inside the square -5..5 with a door of 2 m in its right wall, x = 5, from
    // y = -1 to 1. Inside: 100 m²; through the door the wedge |y| <= x/5 from x = 5 to 20:
    // ∫ 2x/5 dx = (400 - 25)/5 = 75 m².
    {"RoomWithADoor", {{{{5, -5}, {5, 5}, {-5, 5}, {-5, -5}, {5, -5}}, {{4, 2}}}}, {}, {0, 0}, 175},
    // A pillar, the square 4..6 × -1..1: its face x = 4 hides |y| <= x/4 beyond it, to x = 20:
    // ∫ x/2 dx over 4..20 = (400 - 16)/4 = 96 m² less the triangle in front of the face (none
    // of it beyond x = 4): 96 m² hidden.
    {"Pillar", {}, {{{{4, -1}, {6, -1}, {6, 1}, {4, 1}}}}, {0, 0}, 1600 - 96},
};

class Views : public testing::TestWithParam<ViewCase> {};

TEST_P(Views, SeeTheHandWorkedArea) {
  const ViewCase& row = GetParam();
  const Sightlines lines(row.walls, row.obstacles);
  const Polygon seen = lines.visibleFrom(row.eye, frame());
  std::string why;
  EXPECT_TRUE(bg::is_valid(seen, why)) << why;
  EXPECT_TRUE(bg::covered_by(Point(row.eye.x, row.eye.y), seen));
  EXPECT_NEAR(std::abs(bg::area(seen)), row.area, 1e-3 * row.area);
}

INSTANTIATE_TEST_SUITE_P(Sweep, Views, testing::ValuesIn(ViewCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Limited to one wall, the sweep ignores the others.
TEST(VisibleFrom, OnlyOneSourceStops) {
  const Sightlines lines({{{{10, -20}, {10, 20}}, {}}, {{{-10, -20}, {-10, 20}}, {}}}, {});
  EXPECT_NEAR(std::abs(bg::area(lines.visibleFrom({0, 0}, frame()))), 800, 1e-6);
  EXPECT_NEAR(std::abs(bg::area(lines.visibleFrom({0, 0}, frame(), 1))), 1200, 1e-6);
}

}  // namespace
}  // namespace tarvisk::coverage
