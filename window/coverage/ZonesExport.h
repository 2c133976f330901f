#pragma once

// `tarvisk --export-zones SITE ZONES`: the site's zones and their coverage at every level as a
// CSV table, without a window or a display: all of it is the model's.

#include <string>

#include "report/CsvExport.h"

namespace tarvisk {

using ZonesExport = CsvExport;

// Reads the site at `sitePath` and writes its zones' table to `csvPath`. The catalogue tables
// must be loaded.
ZonesExport exportZones(const std::string& sitePath, const std::string& csvPath,
                        CsvStyle style = CsvStyle::Rfc4180);

}  // namespace tarvisk
