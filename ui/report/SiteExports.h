#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "report/CsvText.h"
#include "report/ReportPaper.h"
#include "report/WorkProgress.h"
#include "site/PlacementFigures.h"
#include "site/Site.h"

namespace tarvisk {

// What the site's report commands do once the site and where to write are known. Each file is
// made whole in memory and written by files/WholeFile, so a failure leaves what was there. Each
// gives an empty text when written, else why not, as a clause that follows the file's name.

// The site's report as a PDF on `paper`, dated today, the plans of its drawing pages read beside
// `sitePath` (the site's own file; empty for a site saved nowhere).
QString writeSiteReport(const Site& site, const QString& path, const std::string& sitePath = {},
                        Paper paper = Paper::A4);

// The site's table as CSV in `style`.
QString writeSiteTable(const Site& site, CsvStyle style, const QString& path);

// A site's file made whole, off the window's thread: its bytes, none when the work was
// cancelled or the file cannot be made, and then why not (a clause, empty when cancelled). The
// figures come from the plan engine, a pure function, so exports at once share nothing.
struct ExportBytes {
  std::optional<std::string> bytes;
  QString problem;
};
using SiteExport = std::function<ExportBytes(const Site&, const WorkProgress&)>;

// The report as a PDF, dated today, as writeSiteReport makes it: a step a placement for its
// figures, then one for its page.
ExportBytes siteReportBytes(const Site& site, const WorkProgress& progress,
                            const std::string& sitePath = {}, Paper paper = Paper::A4);
// The table as CSV in `style`: a step a placement.
ExportBytes siteTableBytes(const Site& site, CsvStyle style, const WorkProgress& progress);

}  // namespace tarvisk
