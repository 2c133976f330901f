#pragma once

// `tarvisk --export-table SITE TABLE` and `--export-zones SITE ZONES`: a site's table as CSV,
// without a window or a display: all of it is the model's.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/CsvText.h"
#include "site/Site.h"

namespace tarvisk {

struct CsvExport {
  bool written = false;
  // One line each, naming the file it is about ("site.tarvisk: …"): the reading's notes, then
  // why nothing was written when it was not.
  std::vector<std::string> lines;
};

// Reads the site at `sitePath` and writes `table` of it to `csvPath` in `style`; `what` names the
// table in a refusal ("the zones"). The catalogue tables must be loaded.
CsvExport exportSiteCsv(const std::string& sitePath, const std::string& csvPath,
                        std::string_view what, const std::function<CsvTable(const Site&)>& table,
                        CsvStyle style);

// The site window's table, as its "Export table (CSV)" writes it.
CsvExport exportSiteTable(const std::string& sitePath, const std::string& csvPath, CsvStyle style);

}  // namespace tarvisk
