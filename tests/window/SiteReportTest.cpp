#include "report/SiteReport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

#include "Catalogue.h"
#include "HarbourDepot.h"

namespace tarvisk {
namespace {

// Two placements worked by hand. The front door is the planner's starting plan: an own camera of
// 4.8 × 3.6 mm and 1920 px at f 4, 4.0 m up, a face 1.6 m high 6.0 m away, the axis on it: 6.46 m
// slant gives 7.75 m across and 247.59 px/m (cut down to 247.5, Perceive), the lower edge meets
// face height 2.32 m out (rounded up to 2.4) and the upper edge points above the horizon. The gate
// has KT-B610 (752 px) with KT-VZ31/8S at f 8: 3.88 m across, 193.95 px/m (193.9), the view at
// face height from 3.49 m (3.5) to 14.95 m (14.9).
class SiteReportTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadCameraTable();
    LoadLensTable();
  }

  Site site = harbourDepot();
};

// 4 Mbit/s for 24 h and 30 days are 1296.0 GB, 1.18 TiB; 2.048 Mbit/s are 663.552 GB, 0.6035 TiB;
// both together 1959.552 GB, 1.7822 TiB and 6.048 Mbit/s, each rounded up.
TEST_F(SiteReportTest, TitlePageAndTotals) {
  const ReportDocument report = siteReport(site, "2026-12-31");
  EXPECT_EQ(report.title, "Harbour depot");
  // A site without details: only what it holds, then the equipment by model and lens.
  const std::vector<std::pair<std::string, std::string>> expectedTitle{
      {"Date", "2026-12-31"},
      {"Density levels", "IEC 62676-4:2025"},
      {"Cameras", "2"},
      {"Meeting their task", "1 of 2 with a task"},
      {"Retention", "30 days"},
      {"Total bitrate", "6.1 Mbit/s"},
      {"Total storage", "1959.6 GB, 1.79 TiB"},
      {"Recorder", "none planned"},
      {"Equipment", "Own camera 4.8 × 3.6 mm, 1920 px × 1"},
      {"", "KT-B610, lens KT-VZ31/8S × 1"}};
  ASSERT_EQ(report.titleLines.size(), expectedTitle.size());
  for (std::size_t i = 0; i < expectedTitle.size(); ++i) {
    EXPECT_EQ(report.titleLines[i].heading, expectedTitle[i].first);
    EXPECT_EQ(report.titleLines[i].value, expectedTitle[i].second);
  }
  ASSERT_EQ(report.totals.size(), 4U);
  EXPECT_EQ(report.totals[2].value, "6.1 Mbit/s");
  EXPECT_EQ(report.totals[3].value, "1959.6 GB, 1.79 TiB");
}

// Every detail the site holds stands on the title page; the recorder is worked out there.
TEST_F(SiteReportTest, TheTitlePageGivesTheSitesDetailsAndRecorder) {
  site.details = {"Harbour Logistics", "12 Quay Road\nPortsmouth", "Ann Berg", "Berg Design", "B",
                  "2027-01-04",        "Power from the office"};
  // 4 × 2 TB in RAID 5 at 80 %: 4.8 × 10¹² bytes; 65.3184 GB a day: 73 days.
  site.recorder = Recorder{4, 2, RaidLevel::Raid5, 80, 8, 100};
  const ReportDocument report = siteReport(site, "2026-12-31");
  auto line = [&report](std::string_view heading) {
    for (const ReportLine& l : report.titleLines) {
      if (l.heading == heading) return l.value;
    }
    return std::string("(no line)");
  };
  EXPECT_EQ(line("Client"), "Harbour Logistics");
  EXPECT_EQ(line("Address"), "12 Quay Road, Portsmouth");
  EXPECT_EQ(line("Designed by"), "Ann Berg, Berg Design");
  EXPECT_EQ(line("Revision"), "B");
  EXPECT_EQ(line("Date issued"), "2027-01-04");
  EXPECT_EQ(line("Notes"), "Power from the office");
  EXPECT_EQ(line("Recorder"),
            "4 × 2 TB in RAID 5, 4.80 TB usable at 80 %: keeps 73 days of the 30 asked; 2 of 8 "
            "channels; 6.1 of 100 Mbit/s incoming");
}

TEST_F(SiteReportTest, SummaryRowsAreTheFiguresAsShown) {
  // Numbered as the drawing numbers them: the second one first placed, the first one later.
  site.placements[0].number = 3;
  site.placements[1].number = 1;
  const ReportDocument report = siteReport(site, "2026-12-31");
  ASSERT_EQ(report.summary.rows.size(), 2U);
  EXPECT_EQ(report.summary.header.front(), "No.");
  EXPECT_EQ(report.summary.rows[1],
            (std::vector<std::string>{"1", "Gate, north", "KT-B610", "KT-VZ31/8S", "8 mm", "4 m",
                                      "21.8°", "1.6 m", "6 m", "193.9 px/m, 59.1 px/ft", "Perceive",
                                      "Characterise: not met ✗", "3.5 m", "14.9 m",
                                      "663.6 GB, 0.61 TiB"}));
  // One wording for an own camera in the table, the report and the CSV.
  EXPECT_EQ(report.summary.rows[0][2], "Own camera 4.8 × 3.6 mm, 1920 px");
  EXPECT_EQ(report.summary.rows[0][3], "Own lens");
  EXPECT_EQ(report.summary.rows[0][11], "Perceive: met ✓");
  for (const auto& row : report.summary.rows) EXPECT_EQ(row.size(), report.summary.header.size());
  // Each placement's page is headed by its number and its name, as the drawing labels it.
  ASSERT_EQ(report.placements.size(), 2U);
  EXPECT_EQ(report.placements[0].name, "3 " + site.placements[0].name);
  EXPECT_EQ(report.placements[1].name, "1 Gate, north");
}

// A block's line of that heading, as the page shows it.
std::string lineOf(const PlacementPage& page, std::string_view block, std::string_view heading) {
  const ReportBlock* found = blockTitled(page, block);
  if (!found) return "(no block)";
  for (const ReportLine& line : found->lines) {
    if (line.heading == heading) return line.value;
  }
  return "(no line)";
}

TEST_F(SiteReportTest, APageAPlacementWithItsCameraTaskStretchesAndDrawing) {
  const ReportDocument report = siteReport(site, "2026-12-31");
  ASSERT_EQ(report.placements.size(), 2U);
  const PlacementPage& gate = report.placements[1];
  EXPECT_EQ(gate.name, "Gate, north");
  EXPECT_EQ(lineOf(gate, "Inputs", "Camera"), "KT-B610 with KT-VZ31/8S");
  EXPECT_EQ(lineOf(gate, "Inputs", "Focal length f [mm]"), "8");
  EXPECT_EQ(lineOf(gate, "Inputs", "Aim"), "Lens axis on the target");
  // The tilt is the planner's figure while the axis is aimed, not an input.
  EXPECT_EQ(lineOf(gate, "Inputs", "Tilt below the horizontal [deg]"), "(no line)");
  EXPECT_EQ(lineOf(gate, "Inputs", "Bitrate"), "2.048 Mbit/s typed");
  EXPECT_EQ(lineOf(gate, "Task", "Level to meet"), "Characterise (250 px/m)");
  EXPECT_EQ(lineOf(gate, "Figures", "Density on the target"), "193.9 px/m, 59.1 px/ft");
  EXPECT_EQ(lineOf(gate, "Figures", "Task"), "Characterise: not met ✗");
  EXPECT_EQ(lineOf(gate, "Figures", "Storage for 30 days"), "663.6 GB, 0.61 TiB");
  const std::string levels = "Where each level holds at target height, IEC 62676-4:2025";
  ASSERT_TRUE(blockTitled(gate, levels));
  EXPECT_EQ(blockTitled(gate, levels)->lines.size(), 7U);
  // 125 px/m hold to a depth of 752 / 125 / 0.6 = 10.03 m along the axis, tilted 21.8°: 9.84 m
  // along the ground at face height; 80 px/m would hold beyond the far edge. A person walking
  // 1.5 m/s before 25 fps crosses the 6.3 m in 105 frames, the 11.4 m in 190.
  EXPECT_EQ(lineOf(gate, levels, "Perceive (125 px/m)"), "3.5 to 9.8 m; 105 frames");
  EXPECT_EQ(lineOf(gate, levels, "Discern (80 px/m)"), "3.5 to 14.9 m, the far edge; 190 frames");
  EXPECT_EQ(lineOf(gate, "Task", "Focal length the level needs at the target"),
            "10.4 mm: beyond the lens's 3.8 to 8.0 mm");
  EXPECT_EQ(lineOf(gate, "Task", "Seen head to feet"), "5.9 to 13.7 m");
  EXPECT_EQ(lineOf(gate, "Task", "Tilt to start the view there"), "(no line)");
  ASSERT_TRUE(gate.topView);
  ASSERT_TRUE(gate.sideView);
  EXPECT_EQ(gate.sideView->mounting.focalLength, 8);
  EXPECT_EQ(lineOf(report.placements[0], "Inputs", "Camera"), "4.8 × 3.6 mm, 1920 px");
}

// Numeric columns hold numbers or nothing; the words stand in a column of their own. The tilt
// is the tilt to set: the planner's 21.8° (atan(2.4 ÷ 6)) with the axis on the target.
// Without a far edge the side and top views reach as far as the lowest level's band, with a tenth
// more, and the top view's far end and bands follow: the front door's upper edge points above the
// horizon, so its view has no far edge.
TEST_F(SiteReportTest, WithoutAFarEdgeTheViewsReachTheEndOfTheBands) {
  const ReportDocument report = siteReport(site, "2026-12-31");
  const PlacementPage& door = report.placements.front();
  ASSERT_TRUE(door.sideView && door.topView);
  ASSERT_FALSE(door.sideView->bands.empty());
  EXPECT_FALSE(door.topView->farEdgeInView);
  const double bandsEnd = door.sideView->bands.back().to;
  EXPECT_NEAR(door.sideView->extent, 1.1 * std::max(bandsEnd, 6.0), 1e-9);
  EXPECT_EQ(door.topView->extent, door.sideView->extent);
  EXPECT_EQ(door.topView->farEdge, door.sideView->extent);
  ASSERT_FALSE(door.topView->bands.empty());
  EXPECT_NEAR(door.topView->bands.back().to, bandsEnd, 1e-9);
  // With a far edge in view the engine's extent stands: the gate's view ends at 14.95 m.
  const PlacementPage& gate = report.placements[1];
  ASSERT_TRUE(gate.topView);
  EXPECT_TRUE(gate.topView->farEdgeInView);
  const PlacementFigures figures = figuresOf(site, site.placements[1]);
  EXPECT_EQ(gate.sideView->extent, figures.plan.sideView->extent);
}

TEST_F(SiteReportTest, TheTableForASpreadsheet) {
  const std::string header =
      "\xEF\xBB\xBF"
      "Name,Camera,Lens,Sensor width [mm],Sensor height [mm],Horizontal pixels [px],"
      "Focal length f [mm],Camera height [m],Tilt to set below the horizontal [deg],"
      "Target height [m],Target distance [m],Density on the target [px/m],Level reached,Task,"
      "Task met,Blind zone [m],Far edge at target height [m],Bitrate [Mbit/s],"
      "Recording [h a day],Bitrate source,Storage [GB],Storage [TiB],Notes on the figures,"
      "Notes\r\n";
  EXPECT_EQ(csvText(siteCsvTable(site), CsvStyle::Rfc4180),
            header +
                "Front door,\"Own camera 4.8 × 3.6 mm, 1920 px\",Own lens,4.8,3.6,1920,4,4,21.8,"
                "1.6,6,247.5,Perceive,Perceive,met,2.4,,4,24,typed,1296.0,1.18,"
                "Far edge: none: the top of the view is above the horizon,\r\n"
                "\"Gate, north\",KT-B610,KT-VZ31/8S,4.8,3.6,752,8,4,21.8,1.6,6,193.9,Perceive,"
                "Characterise,not met,3.5,14.9,2.048,24,typed,663.6,0.61,,\r\n");
  const std::string european = csvText(siteCsvTable(site), CsvStyle::SemicolonDecimalComma);
  EXPECT_NE(european.find("\r\nGate, north;KT-B610;KT-VZ31/8S;4,8;3,6;752;8;4;21,8;1,6;6;193,9;"
                          "Perceive;Characterise;not met;3,5;14,9;2,048;24;typed;663,6;0,61;;\r\n"),
            std::string::npos)
      << european;
}

TEST_F(SiteReportTest, ATypedTiltIsAnInputOfThePageAndTheTable) {
  site.placements[1].plan.tilt = 22.5;
  const ReportDocument report = siteReport(site, "2026-12-31");
  EXPECT_EQ(lineOf(report.placements[1], "Inputs", "Tilt below the horizontal [deg]"), "22.5");
  const CsvTable table = siteCsvTable(site);
  const std::size_t tilt = 8;
  ASSERT_EQ(table.header[tilt], "Tilt to set below the horizontal [deg]");
  EXPECT_EQ(table.rows[1][tilt].text, "22.5");
  EXPECT_EQ(table.rows[1][tilt].kind, CsvCell::Kind::Number);
}

}  // namespace
}  // namespace tarvisk
