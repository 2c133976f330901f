/*
 * Checks that walls, obstacles and zones survive the trip through a site file's JSON text, and
 * that malformed ones are refused with an exact sentence. The tests start from one good site,
 * shapedSite, and most of the work is done by writeSite and readSite. Unknown keys are added to
 * the parsed document, while broken shapes are made by swapping one piece of the compact text for
 * each row of BadShapeCases. A refused reading has no site and tells its problem, so reading.site
 * is looked at first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Catalogue.h"
#include "site/SiteFile.h"

namespace tarvisk {
namespace {

// The tables are loaded once for a suite, not for each test. BadShapes inherits this and is a
// suite of its own, so they are loaded again for it in the same process.
class ZonesFileTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadCameraTable();
    LoadLensTable();
  }
};

// A floor with a wall and its door, a pillar and two zones, one at a height of its own.
Site shapedSite() {
  Site site;
  site.name = "Shop";
  site.edition = DensityStandard::En2015;
  // A new Site already has one floor, which the messages below call "Floor 1". This reference may
  // dangle once the second floor is pushed, so the shapes have to be added before that.
  Floor& floor = site.floors.front();
  // Three corners make two stretches of wall, 12.5 m and 8 m long; the door starts 3 m along and
  // is 0.9 m wide.
  floor.walls.push_back({{{{0, 0}, {12.5, 0}, {12.5, 8}}, {{3, 0.9}}}, {}});
  floor.walls.push_back({{{{2, 4}, {6, 4}}, {}}, {}});
  floor.obstacles.push_back({{{{7, 2}, {7.5, 2}, {7.5, 2.5}, {7, 2.5}}}, {}});
  floor.zones.push_back(
      {"Entrance", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, "Identify", std::nullopt, {}});
  floor.zones.push_back({"Till", {{8, 5}, {11, 5}, {11, 7}}, "Recognise", 1.2, {}});
  site.floors.push_back(floorNamed("Yard"));
  return site;
}

TEST_F(ZonesFileTest, WallsObstaclesAndZonesReadBackAsWritten) {
  const Site site = shapedSite();
  const std::string bytes = writeSite(site);
  const SiteReading reading = readSite(bytes);
  ASSERT_TRUE(reading.site) << reading.problem;
  EXPECT_EQ(*reading.site, site);
  EXPECT_TRUE(reading.notes.empty());
  // Writing what was read gives the same bytes, so opening and saving a site does not alter its
  // file.
  EXPECT_EQ(writeSite(*reading.site), bytes);
  // The floor without any keeps its older text: no empty lists.
  const auto document = nlohmann::ordered_json::parse(bytes);
  EXPECT_FALSE(document["floors"][1].contains("walls"));
  EXPECT_EQ(document["floors"][0]["zones"][1]["outline_m"].dump(),
            "[[8.0,5.0],[11.0,5.0],[11.0,7.0]]");
  EXPECT_EQ(document["floors"][0]["walls"][0]["doors_m"].dump(), "[[3.0,0.9]]");
}

TEST_F(ZonesFileTest, AKeyOfAZoneItDoesNotKnowIsKeptAndNamed) {
  auto document = nlohmann::ordered_json::parse(writeSite(shapedSite()));
  document["floors"][0]["zones"][0]["colour"] = "red";
  document["floors"][0]["walls"][1]["material"] = "glass";
  const SiteReading reading = readSite(document.dump(2));
  ASSERT_TRUE(reading.site) << reading.problem;
  // One note gathers both keys. Walls are counted from 1, so walls[1] is "wall 2", while a zone
  // goes by its name; the wall's key comes first although the zone's was added first.
  EXPECT_EQ(reading.notes, std::vector<std::string>{
                               "The file holds keys this Tarvisk does not know, kept and written "
                               "back unchanged: \"material\" (wall 2 of floor \"Floor 1\"), "
                               "\"colour\" (zone \"Entrance\" of floor \"Floor 1\")."});
  EXPECT_EQ(nlohmann::ordered_json::parse(writeSite(*reading.site)), document);
}

// A change of edition maps the zones' levels as it maps the tasks.
TEST_F(ZonesFileTest, ChangingTheEditionMapsTheZonesLevels) {
  Site site = shapedSite();
  changeEdition(site, DensityStandard::Iec2025);
  // Identify is 250 px/m: Characterise in 2025; Recognise 125: Perceive.
  EXPECT_EQ(site.floors[0].zones[0].level, "Characterise");
  EXPECT_EQ(site.floors[0].zones[1].level, "Perceive");
}

// One broken file and the sentence it must be refused with. The name becomes part of the test's
// name, so it has to be unique and hold only letters, digits and underscores.
struct BadShapeCase {
  const char* name;
  const char* from;  // a text of the good file
  const char* to;    // what it becomes
  const char* problem;
};

// Swaps the first match only, so a row's text has to be long enough to hit the shape it means. If
// nothing matches, the answer is not JSON, and the row fails on its expected problem instead of
// passing unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return "not found: " + from;
  return text.replace(at, from.size(), to);
}

// Each on the good file written compactly, so that a shape's whole list is one text.
const std::vector<BadShapeCase> BadShapeCases{
    {"WallOfOnePoint", R"("points_m":[[2.0,4.0],[6.0,4.0]])", R"("points_m":[[2.0,4.0]])",
     "Floor \"Floor 1\": wall 2 has 1 point; a wall has at least 2."},
    {"ObstacleOfTwoPoints", R"("outline_m":[[7.0,2.0],[7.5,2.0],[7.5,2.5],[7.0,2.5]])",
     R"("outline_m":[[7.0,2.0],[7.5,2.0]])",
     "Floor \"Floor 1\": obstacle 1 has 2 points; an obstacle has at least 3."},
    {"ZoneOfTwoPoints", R"("outline_m":[[8.0,5.0],[11.0,5.0],[11.0,7.0]])",
     R"("outline_m":[[8.0,5.0],[11.0,5.0]])",
     "Floor \"Floor 1\": zone \"Till\" has 2 points; a zone has at least 3."},
    {"ZoneOfThreePointsTwiceOver", R"("outline_m":[[8.0,5.0],[11.0,5.0],[11.0,7.0]])",
     R"("outline_m":[[8.0,5.0],[11.0,5.0],[8.0,5.0]])",
     "Floor \"Floor 1\": zone \"Till\" has fewer than 3 points apart; a zone has at least 3."},
    {"ZoneWhoseEdgesCross", R"("outline_m":[[0.0,0.0],[4.0,0.0],[4.0,3.0],[0.0,3.0]])",
     R"("outline_m":[[0.0,0.0],[4.0,3.0],[4.0,0.0],[0.0,3.0]])",
     "Floor \"Floor 1\": the edges of zone \"Entrance\" cross each other."},
    {"ZoneOfNoArea", R"("outline_m":[[8.0,5.0],[11.0,5.0],[11.0,7.0]])",
     R"("outline_m":[[8.0,5.0],[9.0,5.0],[11.0,5.0]])",
     "Floor \"Floor 1\": zone \"Till\" has no area: its points lie on one line."},
    {"CoordinateNotANumber", R"([[8.0,5.0],[11.0,5.0],[11.0,7.0]])",
     R"([[8.0,5.0],["11",5.0],[11.0,7.0]])",
     "Floor \"Floor 1\": point 2 of zone \"Till\" must be a list of two numbers, [x, y] in "
     "metres."},
    {"PointOfThreeNumbers", R"([[2.0,4.0],[6.0,4.0]])", R"([[2.0,4.0],[6.0,4.0,1.0]])",
     "Floor \"Floor 1\": point 2 of wall 2 must be a list of two numbers, [x, y] in metres."},
    {"PointBeyondAnyPlan", R"([[2.0,4.0],[6.0,4.0]])", R"([[2.0,4.0],[6.0,400000.0]])",
     "Floor \"Floor 1\": point 2 of wall 2 lies beyond 100 km of the plan's corner."},
    {"PointsNotAList", R"("points_m":[[2.0,4.0],[6.0,4.0]])", R"("points_m":{"x":2})",
     "Floor \"Floor 1\": the key \"points_m\" must be a list of points, [[x, y], …]."},
    {"DoorOfNegativeWidth", R"([[3.0,0.9]])", R"([[3.0,-0.9]])",
     "Floor \"Floor 1\": door 1 of wall 1 must start 0 m or more along the wall and be 0 m or "
     "more wide."},
    {"DoorNotAPair", R"([[3.0,0.9]])", R"([3.0])",
     "Floor \"Floor 1\": door 1 of wall 1 must be a list of two numbers, [from, width] in metres "
     "along the wall."},
    {"ZoneLevelOfAnotherEdition", R"("Identify")", R"("Characterise")",
     "Floor \"Floor 1\": the level \"Characterise\" that zone \"Entrance\" needs is not a level "
     "of EN 62676-4:2015."},
    {"TwoZonesOfOneName", R"("name":"Till")", R"("name":"Entrance")",
     "Floor \"Floor 1\": two zones are named \"Entrance\"."},
    {"ZoneWithoutAName", R"("name":"Till")", R"("name":"")",
     "Floor \"Floor 1\": zone 2 has no name."},
    {"ZoneHeightBeyondThePlanners", R"("target_height_m":1.2)", R"("target_height_m":-3)",
     "Floor \"Floor 1\": the target height of zone \"Till\" is -3 m; the target height must be 0 "
     "to 100 m."},
    {"WallNotAnObject", R"("walls":[{)", R"("walls":[3,{)",
     "Floor \"Floor 1\": wall 1 must be an object."},
};

// ZonesFileTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring a second Test base.
class BadShapes : public ZonesFileTest, public testing::WithParamInterface<BadShapeCase> {};

TEST_P(BadShapes, AreRefusedWithOneClearMessage) {
  const BadShapeCase& row = GetParam();
  // Parsing and dumping again drops the layout writeSite chose: no spaces or line breaks remain,
  // and 2 m reads "2.0", which is how the rows spell their texts.
  const std::string good = nlohmann::ordered_json::parse(writeSite(shapedSite())).dump();
  const std::string bad = replaced(good, row.from, row.to);
  // Catches a row whose replacement changes nothing, which would otherwise offer the good file as
  // a bad one.
  ASSERT_NE(bad, good);
  const SiteReading reading = readSite(bad);
  EXPECT_FALSE(reading.site);
  EXPECT_EQ(reading.problem, row.problem);
}

// The generator makes names such as Files/BadShapes.AreRefusedWithOneClearMessage/WallOfOnePoint,
// so a failure or a filter names the row rather than its index.
INSTANTIATE_TEST_SUITE_P(Files, BadShapes, testing::ValuesIn(BadShapeCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarvisk
