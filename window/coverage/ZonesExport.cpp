#include "coverage/ZonesExport.h"

#include "coverage/SiteCoverage.h"
#include "files/WholeFile.h"
#include "site/SiteFile.h"

namespace tarvisk {

ZonesExport exportZones(const std::string& sitePath, const std::string& csvPath, CsvStyle style) {
  ZonesExport done;
  auto tell = [&done](const std::string& file, const std::string& text) {
    done.lines.push_back(file + ": " + text);
  };
  const FileReading file = readWholeFile(sitePath, SiteFileLimit);
  if (!file.bytes) {
    tell(sitePath, file.overLimit ? oversizeProblem() : file.problem);
    return done;
  }
  if (sameFile(sitePath, csvPath)) {
    tell(csvPath, "it is the site the zones are read from, so it is not written over");
    return done;
  }
  const SiteReading reading = readSite(*file.bytes);
  if (!reading.site) {
    tell(sitePath, reading.problem);
    return done;
  }
  for (const std::string& note : reading.notes) tell(sitePath, note);
  const std::string text = csvText(zonesTable(*reading.site, siteCoverage(*reading.site)), style);
  if (const auto problem = writeWholeFile(csvPath, text)) {
    tell(csvPath, *problem);
    return done;
  }
  done.written = true;
  return done;
}

}  // namespace tarvisk
