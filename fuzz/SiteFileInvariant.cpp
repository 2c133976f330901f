/*
 * Reads the bytes as a site, writes it, reads that back and writes once more, and returns a
 * description of the first promise that breaks. Bytes that give no site end the check early,
 * provided a message came with the refusal. A site that survives the round trip has its zone
 * coverage worked out twice, directly and through DrawingCoverage, and the two results are
 * compared zone by zone and level by level.
 */
#include "SiteFileInvariant.h"

#include <cmath>

#include "coverage/DrawingCoverage.h"
#include "coverage/SiteCoverage.h"
#include "site/SiteFile.h"

namespace tarvisk {

namespace {

std::optional<std::string> coverageFault(const Site& site) {
  const std::vector<ZoneRow> rows = siteCoverage(site);
  DrawingCoverage cached(coverageOf(site));
  const std::vector<ZoneRow> again = cached.siteZones();
  if (again.size() != rows.size()) return std::string("the cached coverage has other zones");
  const DensityEdition& edition = densityEdition(site.edition);
  for (std::size_t z = 0; z < rows.size(); ++z) {
    const coverage::ZoneCoverage& zone = rows[z].coverage;
    const std::string which = "zone " + rows[z].name;
    if (!(zone.area >= 0) || !std::isfinite(zone.area)) return which + " has no area";
    // Equal lengths let one rank index both lists, which the test of the met level below relies
    // on.
    if (zone.levels.size() != edition.levels.size()) return which + " lacks levels";
    for (std::size_t rank = 0; rank < zone.levels.size(); ++rank) {
      const double share = zone.levels[rank].share;
      // The negated form also catches NaN, for which both comparisons are false. A share of
      // 1.0000000005 still passes as rounding.
      if (!(share >= 0 && share <= 1 + 1e-9)) return which + " has a share beyond 0 to 1";
      // Each level's area is its own overlay on the snap grid: equal areas may differ by that.
      if (rank > 0 && share > zone.levels[rank - 1].share + coverage::NoShare)
        return which + " is seen more at a level than at the one below it";
      if (std::abs(share - again[z].coverage.levels[rank].share) > 1e-9)
        return which + " reads otherwise from the cached coverage";
    }
    const DensityLevel* needed = levelNamed(edition, rows[z].level);
    if (zone.met == coverage::Met::Whole && needed) {
      // The pointer's distance from the start of the edition's levels is the level's rank.
      const auto rank = static_cast<std::size_t>(needed - edition.levels.data());
      if (zone.levels[rank].share < coverage::WholeShare) return which + " is met but not whole";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> siteFileFault(std::string_view bytes) {
  const SiteReading reading = readSite(bytes);
  if (!reading.site) {
    if (reading.problem.empty()) return std::string("no site and no message");
    return std::nullopt;
  }
  if (!reading.problem.empty()) return "a site and the message " + reading.problem;
  // The first output is the reference, not the input, whose bytes are never compared with what is
  // written.
  const std::string written = writeSite(*reading.site);
  const SiteReading again = readSite(written);
  if (!again.site) return "what was written does not read: " + again.problem;
  if (!(*again.site == *reading.site)) return std::string("what was written reads as another site");
  if (writeSite(*again.site) != written) return std::string("writing it again gives other bytes");
  return coverageFault(*reading.site);
}

}  // namespace tarvisk
