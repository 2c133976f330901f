/*
 * Exports a site's zones by handing exportSiteCsv a callback that figures the coverage and
 * tabulates it.
 */
#include "coverage/ZonesExport.h"

#include "coverage/SiteCoverage.h"

namespace tarvisk {

ZonesExport exportZones(const std::string& sitePath, const std::string& csvPath, CsvStyle style) {
  return exportSiteCsv(
      sitePath, csvPath, "the zones",
      [](const Site& site) { return zonesTable(site, siteCoverage(site)); }, style);
}

}  // namespace tarvisk
