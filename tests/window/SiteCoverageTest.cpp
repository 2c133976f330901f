#include "coverage/SiteCoverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "site/SiteFile.h"

namespace tarvisk {
namespace {

class SiteCoverageTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadCameraTable();
    LoadLensTable();
  }
};

// An own camera of 1920 px on a 4.8 mm wide sensor, 4 mm lens, at 3 m over a target at 1.6 m
// and 6 m away, standing at (0, 10) and looking along +x (heading 90°).
Placement lookingEast(std::string name, double x, double y) {
  Placement placement;
  placement.name = std::move(name);
  placement.plan.camera = {{}, {}, 4.8, 3.6, 1920};
  placement.plan.focalLength = 4;
  placement.plan.cameraHeight = 3;
  placement.plan.targetHeight = 1.6;
  placement.plan.targetDistance = 6;
  placement.position = DrawingPosition{0, x, y, 90, {}};
  return placement;
}

TEST_F(SiteCoverageTest, FootprintLiesAheadOfThePlacementAndWidensWithTheDistance) {
  const auto footprint = placedFootprint(lookingEast("East", 0, 10), DensityStandard::Iec2025);
  ASSERT_TRUE(footprint);
  EXPECT_EQ(footprint->position, (coverage::Xy{0, 10}));
  ASSERT_EQ(footprint->heights.size(), 1u);
  const auto& bands = footprint->heights.front().bands;
  ASSERT_FALSE(bands.empty());
  for (const coverage::LevelBand& band : bands) {
    ASSERT_EQ(band.outline.size(), 4u);
    // Near left, near right, far right, far left, as the drawing draws it: ahead is +x, the
    // right +y.
    EXPECT_GT(band.outline[2].x, band.outline[1].x);
    EXPECT_LT(band.outline[0].y, 10);
    EXPECT_GT(band.outline[1].y, 10);
    EXPECT_NEAR(band.outline[0].y + band.outline[1].y, 20, 1e-9);
    // Wider far than near.
    EXPECT_GT(band.outline[2].y - band.outline[3].y, band.outline[1].y - band.outline[0].y);
  }
}

// A site of one floor with the camera above and three zones of 1 m²: one around the target
// point 6 m ahead (255 px/m there: Perceive holds), one off to the side, and one behind a wall.
Site siteWithZones() {
  Site site;
  site.name = "Yard";
  site.placements.push_back(lookingEast("East", 0, 10));
  Floor& floor = site.floors.front();
  floor.zones.push_back(
      {"Target", {{5.5, 9.5}, {6.5, 9.5}, {6.5, 10.5}, {5.5, 10.5}}, "Perceive", std::nullopt, {}});
  floor.zones.push_back({"Aside",
                         {{5.5, 29.5}, {6.5, 29.5}, {6.5, 30.5}, {5.5, 30.5}},
                         "Overview",
                         std::nullopt,
                         {}});
  floor.zones.push_back({"Behind",
                         {{5.5, 11.5}, {6.5, 11.5}, {6.5, 12.5}, {5.5, 12.5}},
                         "Overview",
                         std::nullopt,
                         {}});
  floor.walls.push_back({{{{4, 11.2}, {4, 13}}, {}}, {}});
  return site;
}

TEST_F(SiteCoverageTest, ZonesAreSeenWhereTheFootprintAndTheWallsLetThem) {
  const Site site = siteWithZones();
  const std::vector<ZoneRow> rows = siteCoverage(site);
  const DensityEdition& edition = densityEdition(site.edition);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(coverageText(rows[0], edition, 3), "Perceive on 100 % (1.0 of 1.0 m²)");
  EXPECT_EQ(metText(rows[0], edition), "met");
  EXPECT_EQ(coverageText(rows[1], edition, 0), "Overview on 0 % (0.0 of 1.0 m²)");
  EXPECT_EQ(metText(rows[1], edition), "not met");
  // The wall x = 4 from y = 11.2 to 13 hides from (0, 10) the wedge between the rays through
  // its ends: slopes 1.2/4 and 3/4, at x = 5.5 from y = 11.65 to 14.1 and at 6.5 from 11.95:
  // all of the zone but the sliver under y = 10 + 0.3x, ∫ over 5.5..6.5 of (0.3x - 1.5) dx =
  // 0.3 (6.5² - 5.5²)/2 - 1.5 = 0.3 · 6 - 1.5 = 0.3 m².
  EXPECT_EQ(coverageText(rows[2], edition, 0), "Overview on 30 % (0.3 of 1.0 m²)");
  EXPECT_EQ(metText(rows[2], edition), "met on 30 %");
  EXPECT_EQ(zonesSummary(rows), "1 of 3 zones met");
}

// A zone at a height of its own is seen by each camera's footprint at that height: as if the
// camera's own target were at that height.
TEST_F(SiteCoverageTest, ZoneAtItsOwnHeightTakesTheFootprintThere) {
  Site site = siteWithZones();
  site.floors.front().walls.clear();
  FloorZone& aside = site.floors.front().zones[1];
  aside.outline = {{5.5, 12}, {9.5, 12}, {9.5, 14}, {5.5, 14}};
  const double atOwn = siteCoverage(site)[1].coverage.levels[0].area;
  aside.targetHeight = 0.2;
  const double atZone = siteCoverage(site)[1].coverage.levels[0].area;
  Site lowered = site;
  lowered.floors.front().zones[1].targetHeight.reset();
  lowered.placements.front().plan.targetHeight = 0.2;
  EXPECT_NE(atZone, atOwn);
  EXPECT_NEAR(atZone, siteCoverage(lowered)[1].coverage.levels[0].area, 1e-9);
}

TEST_F(SiteCoverageTest, TheZonesTableHoldsEveryLevelsAreaAndShare) {
  const Site site = siteWithZones();
  const CsvTable table = zonesTable(site, siteCoverage(site));
  ASSERT_EQ(table.header.size(), 5u + 2 * 7);
  EXPECT_EQ(table.header[5], "Overview [m²]");
  EXPECT_EQ(table.header[6], "Overview [%]");
  ASSERT_EQ(table.rows.size(), 3u);
  const auto& behind = table.rows[2];
  EXPECT_EQ(behind[0].text, "Floor 1");
  EXPECT_EQ(behind[1].text, "Behind");
  EXPECT_EQ(behind[2].text, "Overview");
  EXPECT_EQ(behind[3].text, "1.0");
  EXPECT_EQ(behind[4].text, "met on 30 %");
  EXPECT_EQ(behind[5].text, "0.3");
  EXPECT_EQ(behind[6].text, "30");
  EXPECT_EQ(behind[6].kind, CsvCell::Kind::Number);
}

TEST_F(SiteCoverageTest, ZonesOfTheSampleSiteAreCounted) {
  std::ifstream file(TARVISK_SAMPLE_SITE, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  const SiteReading reading = readSite(bytes);
  ASSERT_TRUE(reading.site) << reading.problem;
  const std::vector<ZoneRow> rows = siteCoverage(*reading.site);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "Entrance");
  EXPECT_EQ(rows[1].name, "Gate");
  for (const ZoneRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Each is seen, on part of it, at the level it needs.
    EXPECT_EQ(row.coverage.met, coverage::Met::Share);
  }
}

}  // namespace
}  // namespace tarvisk
