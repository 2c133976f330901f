#pragma once

#include <QString>

#include "report/CsvText.h"
#include "site/PlacementFigures.h"
#include "site/Site.h"

class QWidget;

namespace tarvisk {

// What the site's report commands do once the site and where to write are known. Each file is
// made whole in memory and written by files/WholeFile, so a failure leaves what was there. Each
// gives an empty text when written, else why not, as a clause that follows the file's name.

// The site's report as a PDF, dated today.
QString writeSiteReport(const Site& site, const QString& path);

// The site's table as CSV in `style`.
QString writeSiteTable(const Site& site, CsvStyle style,
                       const QString& path);

// The site's report, dated today, on a printer the system's print dialog offers; false when the
// printer chosen could not be painted on.
bool printSiteReport(const Site& site, QWidget* parent);

}  // namespace tarvisk
