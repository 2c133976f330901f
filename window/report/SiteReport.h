#pragma once

#include <optional>
#include <string>

#include "report/CsvText.h"
#include "report/ReportDocument.h"
#include "report/WorkProgress.h"
#include "site/PlacementFigures.h"
#include "site/Site.h"

namespace tarvisk {

// The site's report: a title page, the summary table with its totals, and one page a placement,
// every figure the plan engine's. `date` as it is to be printed.
// The site's plans are read from beside `sitePath` (its file; empty for a site saved nowhere).
ReportDocument siteReport(const Site& site, std::string date, std::string_view sitePath = {});
// The same, a step a placement; none when the work is cancelled.
std::optional<ReportDocument> siteReport(const Site& site, std::string date,
                                         const WorkProgress& progress,
                                         std::string_view sitePath = {});

// The site's table for a spreadsheet: a row a placement, each number in a cell of its own with
// its unit in the heading, each figure with the planner's rounding.
CsvTable siteCsvTable(const Site& site);
std::optional<CsvTable> siteCsvTable(const Site& site, const WorkProgress& progress);

}  // namespace tarvisk
