#include "coverage/Coverage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace tarvisk::coverage {
namespace {

// Seven levels, as the 2025 edition has.
constexpr std::size_t Levels = 7;

Outline rectangle(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// A camera seeing one rectangle at one level (its own height), the usual shape of these cases.
CameraFootprint camera(Xy position, Outline footprint, Rank rank = 0) {
  return {position, {{std::nullopt, {{rank, std::move(footprint)}}}}};
}

Zone zone(std::string name, Outline outline, Rank level = 0) {
  return {std::move(name), std::move(outline), level, std::nullopt};
}

Wall wall(std::vector<Xy> points, std::vector<Door> doors = {}) {
  return {std::move(points), std::move(doors)};
}

struct Expected {
  double covered;  // m² at the zone's level
  double share;    // 0 to 1
  Met met;
};

struct HandCase {
  const char* name;
  std::vector<Wall> walls;
  std::vector<CameraFootprint> cameras;
  std::vector<Zone> zones;
  std::vector<Expected> expected;  // one for each zone
  std::vector<Obstacle> obstacles = {};
};

// The camera of most cases: at the origin, looking along +x over the 10 × 10 m square from x = 2
// to 12 and y = -5 to 5 (100 m²); the zone is that square. A straight line from the origin
// through (6, y0) is y = x·y0/6.
const CameraFootprint Ahead = camera({0, 0}, rectangle(2, -5, 12, 5));
const Zone AheadZone = zone("Ahead", rectangle(2, -5, 12, 5));

const std::vector<HandCase> HandCases{
    // The wall x = 6, y from -1 to 1 hides the wedge |y| <= x/6 from x = 6 to 12 (inside the
    // square, since 12/6 = 2 < 5): ∫ 2x/6 dx over 6..12 = (144 - 36)/6 = 18 m². Seen: 82 m².
    {"OneWallAcrossTheView",
     {wall({{6, -1}, {6, 1}})},
     {Ahead},
     {AheadZone},
     {{82, 0.82, Met::Share}}},
    // The wall x = 6 from y = -2 to 2 with a door of 1 m in its middle (1.5 to 2.5 along it):
    // two stretches, |y| from 0.5 to 2 at x = 6, each hiding the wedge between y = x/12 and
    // y = x/3: ∫ (x/3 - x/12) dx over 6..12 = (144 - 36)/8 = 13.5 m². Seen: 100 - 27 = 73 m².
    {"ADoorInThatWall",
     {wall({{6, -2}, {6, 2}}, {{1.5, 1}})},
     {Ahead},
     {AheadZone},
     {{73, 0.73, Met::Share}}},
    // Two cameras on the 20 × 10 m zone, one seeing x = 0..10, the other x = 5..15: their
    // union is 15 × 10 = 150 m² (not 100 + 100 = 200), 150/200 = 75 %.
    {"TwoCamerasOverlappingCountOnce",
     {},
     {camera({-2, 5}, rectangle(0, 0, 10, 10)), camera({17, 5}, rectangle(5, 0, 15, 10))},
     {zone("Yard", rectangle(0, 0, 20, 10))},
     {{150, 0.75, Met::Share}}},
    // The zone x = 5..15, y = 2..6 (40 m²) against the view x = 0..10, y = 0..10: 5 × 4 = 20 m².
    {"ZoneHalfOutsideEveryView",
     {},
     {camera({-2, 5}, rectangle(0, 0, 10, 10))},
     {zone("Gate", rectangle(5, 2, 15, 6))},
     {{20, 0.5, Met::Share}}},
    // The wall x = 6, y from -3 to 3 hides |y| <= x/2 beyond it; at x = 8 that is |y| <= 4, so
    // the zone x = 8..10, y = -1..1 is wholly behind it: 0 m².
    {"ZoneBehindAWall",
     {wall({{6, -3}, {6, 3}})},
     {Ahead},
     {zone("Store", rectangle(8, -1, 10, 1))},
     {{0, 0, Met::Nowhere}}},
    // The wall runs along the square's lower edge y = 5 and beyond it: it hides only what lies
    // past y = 5, none of the square. The zone, the footprint and the wall share that edge.
    {"WallCollinearWithAFootprintEdge",
     {wall({{0, 5}, {14, 5}})},
     {Ahead},
     {AheadZone},
     {{100, 1, Met::Whole}}},
    // The wall along the near edge x = 2 over the whole width hides everything beyond it.
    {"WallOnTheNearEdgeHidesAll",
     {wall({{2, -6}, {2, 6}})},
     {Ahead},
     {AheadZone},
     {{0, 0, Met::Nowhere}}},
    // Walls ending at the camera's own position run straight away from it and hide nothing
    // (one of them through the view, crossing the wall of the first case at (6, 0)); the
    // crossing wall hides its 18 m² as before: 82 m².
    {"CameraOnAWallsEnd",
     {wall({{0, 0}, {8, 0}}), wall({{0, 0}, {-3, 3}}), wall({{6, -1}, {6, 1}})},
     {Ahead},
     {AheadZone},
     {{82, 0.82, Met::Share}}},
    // A door of no width at y = 0 in the wall x = 6, y = -2..2: the two stretches meet on the
    // ray y = 0 and nothing is seen between them; the wall hides |y| <= x/3 over 6..12:
    // ∫ 2x/3 dx = (144 - 36)/3 = 36 m². Seen: 64 m².
    {"DoorOfZeroWidth",
     {wall({{6, -2}, {6, 2}}, {{2, 0}})},
     {Ahead},
     {AheadZone},
     {{64, 0.64, Met::Share}}},
    // The first case's view split at x = 7 into two zones that share that edge (50 m² each).
    // The near one loses ∫ x/3 dx over 6..7 = 13/6 m²: 50 - 2.1667 = 47.8333 m² (95.667 %);
    // the far one ∫ over 7..12 = 95/6 m²: 50 - 15.8333 = 34.1667 m² (68.333 %); 82 in all.
    {"TwoZonesThatTouch",
     {wall({{6, -1}, {6, 1}})},
     {Ahead},
     {zone("Near", rectangle(2, -5, 7, 5)), zone("Far", rectangle(7, -5, 12, 5))},
     {{50 - 13.0 / 6, (50 - 13.0 / 6) / 50, Met::Share},
      {50 - 95.0 / 6, (50 - 95.0 / 6) / 50, Met::Share}}},
    // The same edge meets a wall end-on: a wall along y = -5 from x = 4 to 10 lies on the
    // footprint's upper edge; with the first case's wall the figure stays 82 m².
    {"WallOnAnEdgeBesideAWallAcross",
     {wall({{4, -5}, {10, -5}}), wall({{6, -1}, {6, 1}})},
     {Ahead},
     {AheadZone},
     {{82, 0.82, Met::Share}}},
    // A pillar, the square 6..7 × -0.5..0.5: its near face x = 6, |y| <= 0.5, hides the wedge
    // |y| <= x/12 beyond it: ∫ x/6 dx over 6..12 = (144 - 36)/12 = 9 m² (the pillar inside it).
    {"PillarHidesItsShadow",
     {},
     {Ahead},
     {AheadZone},
     {{91, 0.91, Met::Share}},
     {{rectangle(6, -0.5, 7, 0.5)}}},
};

class HandWorked : public testing::TestWithParam<HandCase> {};

TEST_P(HandWorked, GivesTheHandFigures) {
  const HandCase& row = GetParam();
  CoverageSite site(Levels);
  site.setSightlines(row.walls, row.obstacles);
  site.setZones(row.zones);
  site.setCameras(row.cameras);
  const std::vector<ZoneCoverage>& coverage = site.coverage();
  ASSERT_EQ(coverage.size(), row.expected.size());
  for (std::size_t z = 0; z < coverage.size(); ++z) {
    SCOPED_TRACE(row.zones[z].name);
    const Expected& expected = row.expected[z];
    const LevelCoverage& got = coverage[z].levels[row.zones[z].level];
    // To 0.1 % of the hand figure; a figure of nought to a square millimetre.
    const double tolerance = expected.covered == 0 ? 1e-6 : 1e-3 * expected.covered;
    EXPECT_NEAR(got.area, expected.covered, tolerance);
    EXPECT_NEAR(got.share, expected.share, expected.share == 0 ? 1e-8 : 1e-3 * expected.share);
    EXPECT_EQ(coverage[z].met, expected.met);
  }
}

INSTANTIATE_TEST_SUITE_P(Coverage, HandWorked, testing::ValuesIn(HandCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A camera with a near band of Discern (rank 2) from x = 2 to 6 and Overview (rank 0) beyond:
// the zone needing Discern is seen at it on 40 of 100 m², at Overview on all of it. Strips and
// nested bands mean the same.
TEST(CoverageLevels, EachLevelCountsItsBandAndEveryHigherOne) {
  const std::vector<std::vector<LevelBand>> shapes{
      {{2, rectangle(2, -5, 6, 5)}, {0, rectangle(6, -5, 12, 5)}},
      {{2, rectangle(2, -5, 6, 5)}, {0, rectangle(2, -5, 12, 5)}}};
  for (const std::vector<LevelBand>& bands : shapes) {
    CoverageSite site(Levels);
    site.setZones({zone("Entrance", rectangle(2, -5, 12, 5), 2)});
    site.setCameras({{{0, 0}, {{std::nullopt, bands}}}});
    const ZoneCoverage& entrance = site.coverage().front();
    EXPECT_NEAR(entrance.area, 100, 1e-9);
    EXPECT_NEAR(entrance.levels[0].share, 1, 1e-9);
    EXPECT_NEAR(entrance.levels[1].share, 0.4, 1e-9);
    EXPECT_NEAR(entrance.levels[2].area, 40, 1e-9);
    EXPECT_NEAR(entrance.levels[3].area, 0, 1e-12);
    EXPECT_EQ(entrance.met, Met::Share);
  }
}

// A zone at a height of its own takes each camera's footprint at that height, not the one at the
// camera's own; a camera without a footprint at that height does not see it.
TEST(CoverageLevels, ZoneAtItsOwnHeightUsesTheFootprintsAtThatHeight) {
  CoverageSite site(Levels);
  Zone low = zone("Low", rectangle(0, 0, 10, 10));
  low.height = 0.5;
  site.setZones({low, zone("Own", rectangle(0, 0, 10, 10))});
  site.setCameras(
      {{{-1, 5},
        {{std::nullopt, {{0, rectangle(0, 0, 10, 10)}}}, {0.5, {{0, rectangle(0, 0, 5, 10)}}}}},
       {{-1, 6}, {{std::nullopt, {{0, rectangle(0, 0, 2, 2)}}}}}});
  EXPECT_NEAR(site.coverage()[0].levels[0].share, 0.5, 1e-9);
  EXPECT_NEAR(site.coverage()[1].levels[0].share, 1, 1e-9);
}

// Zones that are not simple polygons of some area cover nothing and say so.
TEST(CoverageZones, ShapelessZoneCoversNothing) {
  CoverageSite site(Levels);
  site.setZones({zone("Bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}),
                 zone("Line", {{0, 0}, {5, 0}, {10, 0}}), zone("Two points", {{0, 0}, {1, 1}})});
  site.setCameras({Ahead});
  for (std::size_t z = 0; z < 3; ++z) {
    EXPECT_FALSE(site.zoneValid(z));
    EXPECT_EQ(site.coverage()[z].area, 0);
    EXPECT_EQ(site.coverage()[z].met, Met::Nowhere);
  }
}

// Each wall's share of what a camera cannot see: the first case's wall hides 18 m² of its view,
// the pillar 9 m², and a wall elsewhere nothing.
TEST(CoverageWalls, HiddenByNamesWhatEachWallHides) {
  CoverageSite site(Levels);
  site.setSightlines({wall({{6, -1}, {6, 1}}), wall({{30, 30}, {31, 31}})},
                     {{rectangle(9, 2, 10, 3)}});
  site.setZones({AheadZone});
  site.setCameras({Ahead});
  site.coverage();
  EXPECT_NEAR(site.hiddenBy(0, 0), 18, 0.018);
  EXPECT_NEAR(site.hiddenBy(0, 1), 0, 1e-9);
  // The pillar 9..10 × 2..3 shows the camera its faces y = 2 and x = 9; its outline spans the
  // rays y = x/5 (through (10, 2)) to y = x/3 (through (9, 3)). That wedge holds ∫ 2x/15 dx over
  // 0..12 = 9.6 m² up to x = 12; in front of the faces lies the shape (0, 0), (10, 2), (9, 2),
  // (9, 3) of 11/2 = 5.5 m² (shoelace: 0 + 2 + 9 + 0). Hidden: 9.6 - 5.5 = 4.1 m², the pillar's
  // own square metre in it.
  EXPECT_NEAR(site.hiddenBy(0, 2), 4.1, 0.0041);
}

// Dragging one camera and then another keeps the unions of the others: the figures after each
// move are those a site computed afresh gives (to the snap grid's hundredth of a square
// millimetre: the unions are taken in another order).
TEST(CoverageCache, MovesGiveTheFiguresOfASiteComputedAfresh) {
  std::mt19937 random(35);
  std::uniform_real_distribution<double> place(0, 40);
  const std::vector<Wall> walls{wall({{10, 0}, {10, 15}, {25, 15}}, {{5, 2}}),
                                wall({{20, 25}, {35, 25}}), wall({{0, 30}, {12, 30}})};
  const std::vector<Obstacle> obstacles{{rectangle(28, 5, 30, 7)}};
  const std::vector<Zone> zones{zone("A", rectangle(2, 2, 14, 12), 0),
                                zone("B", rectangle(15, 18, 30, 32), 2),
                                zone("C", {{25, 0}, {40, 0}, {40, 14}}, 1)};
  auto cameraAt = [](double x, double y) {
    return CameraFootprint{{x, y},
                           {{std::nullopt,
                             {{3, rectangle(x + 1, y - 2, x + 5, y + 2)},
                              {1, rectangle(x + 1, y - 4, x + 12, y + 4)}}}}};
  };
  std::vector<CameraFootprint> cameras;
  for (int i = 0; i < 6; ++i) cameras.push_back(cameraAt(place(random), place(random)));

  CoverageSite moved(Levels);
  moved.setSightlines(walls, obstacles);
  moved.setZones(zones);
  moved.setCameras(cameras);
  moved.coverage();
  for (int step = 0; step < 30; ++step) {
    const std::size_t which = static_cast<std::size_t>(step / 5) % cameras.size();
    cameras[which] = cameraAt(place(random), place(random));
    moved.setCamera(which, cameras[which]);
    CoverageSite afresh(Levels);
    afresh.setSightlines(walls, obstacles);
    afresh.setZones(zones);
    afresh.setCameras(cameras);
    const auto& expected = afresh.coverage();
    const auto& got = moved.coverage();
    for (std::size_t z = 0; z < zones.size(); ++z)
      for (std::size_t rank = 0; rank < Levels; ++rank) {
        SCOPED_TRACE(testing::Message() << "step " << step << " zone " << z << " rank " << rank);
        EXPECT_NEAR(got[z].levels[rank].area, expected[z].levels[rank].area, 1e-5);
      }
  }
}

// The level map gives each cell the best level seen at its centre; behind the wall, nothing.
TEST(LevelMapGrid, ColoursEachCellByTheBestLevelSeen) {
  CoverageSite site(Levels);
  site.setSightlines({wall({{6, -1}, {6, 1}})}, {});
  site.setCameras(
      {{{0, 0}, {{std::nullopt, {{2, rectangle(2, -5, 6, 5)}, {0, rectangle(2, -5, 12, 5)}}}}}});
  const LevelMap map = site.levelMap(Box(Point(0, -6), Point(14, 6)), 0.5);
  ASSERT_EQ(map.columns, 28u);
  ASSERT_EQ(map.rows, 24u);
  auto at = [&](double x, double y) {
    return map.at(static_cast<std::size_t>((x - 0) / 0.5), static_cast<std::size_t>((y + 6) / 0.5));
  };
  EXPECT_EQ(at(3.1, 3.1), 2);
  EXPECT_EQ(at(9.1, 4.1), 0);
  EXPECT_EQ(at(10.1, 0.1), LevelMap::Unseen);  // behind the wall
  EXPECT_EQ(at(1.1, 0.1), LevelMap::Unseen);   // before the view
  EXPECT_EQ(at(13.1, 0.1), LevelMap::Unseen);  // past it
}

}  // namespace
}  // namespace tarvisk::coverage
