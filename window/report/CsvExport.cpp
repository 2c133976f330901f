/*
 * Reads a site file, has a caller's function build a table from it and writes that as CSV,
 * gathering messages on the way. Each step that fails adds its reason and returns with `written`
 * still false. The output path is written only after the site has been read in full and the two
 * paths are known to be different files.
 */
#include "report/CsvExport.h"

#include "files/WholeFile.h"
#include "report/SiteReport.h"
#include "site/SiteFile.h"

namespace tarvisk {

CsvExport exportSiteCsv(const std::string& sitePath, const std::string& csvPath,
                        std::string_view what, const std::function<CsvTable(const Site&)>& table,
                        CsvStyle style) {
  CsvExport done;
  auto tell = [&done](const std::string& file, const std::string& text) {
    done.lines.push_back(file + ": " + text);
  };
  const FileReading file = readWholeFile(sitePath, SiteFileLimit);
  if (!file.bytes) {
    tell(sitePath, file.overLimit ? oversizeProblem() : file.problem);
    return done;
  }
  // Compared as files, not as names: "SITE ./SITE", a link and a hard link are all caught.
  if (sameFile(sitePath, csvPath)) {
    tell(csvPath,
         "it is the site " + std::string(what) + " are read from, so it is not written over");
    return done;
  }
  const SiteReading reading = readSite(*file.bytes);
  if (!reading.site) {
    tell(sitePath, reading.problem);
    return done;
  }
  // Notes do not stop the export; they are told ahead of a possible write problem, which keeps the
  // order CsvExport promises.
  for (const std::string& note : reading.notes) tell(sitePath, note);
  if (const auto problem = writeWholeFile(csvPath, csvText(table(*reading.site), style))) {
    tell(csvPath, *problem);
    return done;
  }
  done.written = true;
  return done;
}

CsvExport exportSiteTable(const std::string& sitePath, const std::string& csvPath, CsvStyle style) {
  return exportSiteCsv(
      sitePath, csvPath, "the table", [](const Site& site) { return siteCsvTable(site); }, style);
}

}  // namespace tarvisk
