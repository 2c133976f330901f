#pragma once

// A site's report to hand over, as pages of text and drawings, free of any toolkit: built from a
// site here, drawn onto PDF pages or a printer by ui/report, read back as text by the tests. Every
// text is the one the planner or the site window shows, with its rounding; nothing is worked out
// again on the way to the page.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coverage/PlanGeometry.h"
#include "drawing/Footprint.h"
#include "drawing/PlanFiles.h"
#include "engine/PlanFigures.h"
#include "engine/PlannerPlan.h"

namespace tarvisk {

// One line of a page: a heading and its value, as "Camera height [m]" and "4.0".
struct ReportLine {
  std::string heading;
  std::string value;
};

struct ReportTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // each as long as the header
};

// A titled group of lines on a placement's page: its inputs, its figures, where each level holds.
struct ReportBlock {
  std::string title;
  std::vector<ReportLine> lines;  // a line without a heading runs across the column
};

// A placement's pages: its side view across the top, then its blocks in columns, running on to a
// page more when they do not fit.
struct PlacementPage {
  std::string name;
  std::optional<SideViewPlan> sideView;  // none while the inputs give no results
  std::optional<TopViewPlan> topView;    // likewise
  std::string status;                    // the planner's status line; empty when all is well
  std::vector<ReportBlock> blocks;
};

// A floor's drawing: its plan under every camera placed on it, each with its footprint, number
// and name. The page states the scale it is drawn at (fittingScale).
struct DrawingPageCamera {
  int number;
  std::string name;
  DrawingPosition position;
  std::optional<Footprint> footprint;
  // What it sees past the floor's walls, which its footprint is drawn within; none where
  // nothing on the floor stops a view.
  std::optional<coverage::Area> seen;
};

// A zone outlined on the drawing, with the share of it seen at the level it needs.
struct DrawingPageZone {
  std::string label;  // "Entrance: Characterise met on 22 %"
  coverage::Outline outline;
};

struct DrawingPage {
  std::string floor;
  std::string planPath;  // in full; empty for a floor drawn on a grid
  PlanKind kind = PlanKind::Grid;
  int planPage = 1;
  double metresPerUnit = 1;
  std::optional<double> north;
  const DensityEdition* edition = nullptr;
  std::vector<DrawingPageCamera> cameras;
  std::vector<coverage::Wall> walls;
  std::vector<coverage::Outline> obstacles;
  std::vector<DrawingPageZone> zones;
};

struct ReportDocument {
  std::string title;                   // the site's name
  std::string subject;                 // what the report is of, for the PDF's properties
  std::string author;                  // who designed the site, likewise; may be empty
  std::vector<ReportLine> titleLines;  // date, edition, cameras, how many meet their task, storage
  ReportTable summary;                 // the site window's table
  std::vector<ReportLine> totals;      // the summary under it
  // The zones, each with the level it needs, how much of it is seen at that level and whether
  // the level is met; no rows on a site without zones, and then no page.
  ReportTable coverage;
  std::vector<PlacementPage> placements;
  std::vector<DrawingPage> drawings;  // one a floor with a plan or a camera on it
};

// The page of a plan with its figures, under the placement's name, its camera as named: the
// blocks "Inputs", "Figures", the level rows under their heading, and "Task".
PlacementPage placementPage(std::string name, std::string camera, const PlannerPlan& plan,
                            const PlanFigures& figures);

// The block of that title; null when the page has none.
const ReportBlock* blockTitled(const PlacementPage& page, std::string_view title);

}  // namespace tarvisk
