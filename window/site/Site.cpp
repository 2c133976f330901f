/*
 * Looks up names in the density editions, converts a site from one edition to another, and works
 * out scales, numbers and names for its placements. A change of edition runs each task and each
 * zone's level through taskInEdition. The numbering and naming functions only read the site;
 * adding the placement is left to the caller.
 */
#include "site/Site.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace tarvisk {

const DensityLevel* levelNamed(const DensityEdition& edition, std::string_view name) {
  const auto level = std::find_if(edition.levels.begin(), edition.levels.end(),
                                  [name](const DensityLevel& l) { return l.name == name; });
  return level == edition.levels.end() ? nullptr : &*level;
}

std::optional<DensityStandard> editionNamed(std::string_view name) {
  for (DensityStandard standard : DensityStandards) {
    if (densityEdition(standard).name == name) return standard;
  }
  return std::nullopt;
}

std::string taskInEdition(std::string_view task, DensityStandard from, DensityStandard to) {
  const DensityLevel* level = levelNamed(densityEdition(from), task);
  // A name the old edition lacks comes back empty too, so such a task is dropped.
  if (!level) return {};
  const auto& levels = densityEdition(to).levels;
  // The first match is the lowest one only while the levels stand in ascending density; the
  // fallback to the last level rests on that order too, and on a list that is not empty.
  const auto reaching = std::find_if(levels.begin(), levels.end(), [level](const DensityLevel& l) {
    return l.pixelsPerMetre >= level->pixelsPerMetre;
  });
  return std::string(reaching == levels.end() ? levels.back().name : reaching->name);
}

void changeEdition(Site& site, DensityStandard edition) {
  for (Placement& placement : site.placements) {
    std::string& task = placement.plan.task.levelToMeet;
    task = taskInEdition(task, site.edition, edition);
  }
  for (Floor& floor : site.floors)
    for (FloorZone& zone : floor.zones)
      zone.level = taskInEdition(zone.level, site.edition, edition);
  // Set last, because the loops above still look up the old names in site.edition.
  site.edition = edition;
}

std::optional<double> metresPerUnit(const PlanScale& scale) {
  const double units = std::hypot(scale.to.x - scale.from.x, scale.to.y - scale.from.y);
  // Written as !(x > 0) so that NaN fails as well. Points (0, 0) and (30, 40) set 10 m apart are
  // 50 units, so 0.2 m a unit.
  if (!(units > 0) || !(scale.distance > 0) || !std::isfinite(units)) return std::nullopt;
  return scale.distance / units;
}

int nextNumber(const Site& site) {
  int highest = 0;
  for (const Placement& placement : site.placements) highest = std::max(highest, placement.number);
  return highest + 1;
}

std::string unusedName(const Site& site, std::string_view base) {
  auto taken = [&site](std::string_view name) {
    return std::any_of(site.placements.begin(), site.placements.end(),
                       [name](const Placement& p) { return p.name == name; });
  };
  std::string name(base);
  for (int n = 2; taken(name); ++n) name = std::string(base) + " " + std::to_string(n);
  return name;
}

namespace {

// "Loading bay" and 2 of "Loading bay 2"; the name itself and 1 without a number.
std::pair<std::string_view, long long> seriesOf(std::string_view name) {
  const std::size_t space = name.rfind(' ');
  if (space == std::string_view::npos || space + 1 == name.size() || space == 0) return {name, 1};
  const std::string_view digits = name.substr(space + 1);
  // Nine digits at most keep std::stoll from overflowing. With a leading zero the digits belong to
  // the name, so "Bay 07" is a series of its own.
  if (digits.size() > 9 || digits.front() == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return {name, 1};
  }
  return {name.substr(0, space), std::stoll(std::string(digits))};
}

}  // namespace

SeriesCopy nextInSeries(const Site& site, std::size_t row) {
  const std::string_view base = seriesOf(site.placements[row].name).first;
  long long highest = 0;
  std::size_t last = row;
  for (std::size_t i = 0; i < site.placements.size(); ++i) {
    const auto [itsBase, number] = seriesOf(site.placements[i].name);
    if (itsBase != base) continue;
    highest = std::max(highest, number);
    last = std::max(last, i);
  }
  // The name can be taken once numbers pass nine digits: "Bay 1000000000" is no longer read as
  // part of the series "Bay", so a second copy of "Bay 999999999" would be given it again without
  // unusedName.
  std::string name = std::string(base) + " " + std::to_string(highest + 1);
  return {unusedName(site, name), last + 1};
}

}  // namespace tarvisk
