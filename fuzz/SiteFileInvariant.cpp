#include "SiteFileInvariant.h"

#include "site/SiteFile.h"

namespace tarvisk {

std::optional<std::string> siteFileFault(std::string_view bytes) {
  const SiteReading reading = readSite(bytes);
  if (!reading.site) {
    if (reading.problem.empty()) return std::string("no site and no message");
    return std::nullopt;
  }
  if (!reading.problem.empty()) return "a site and the message " + reading.problem;
  const std::string written = writeSite(*reading.site);
  const SiteReading again = readSite(written);
  if (!again.site) return "what was written does not read: " + again.problem;
  if (!(*again.site == *reading.site)) return std::string("what was written reads as another site");
  if (writeSite(*again.site) != written) return std::string("writing it again gives other bytes");
  return std::nullopt;
}

}  // namespace tarvisk
