#pragma once

// A site plan: every camera of one site, each a placement planned in the mounting planner.
//
// How the pieces meet: a Site is plain data. SiteFile reads and writes it as one JSON document;
// PlacementFigures computes a placement's figures by loading it into a mounting planner of its
// own, so every figure is the planner's, with its rounding; RecordingStorage (calc/storage) gives
// the storage. The catalogue tables must be loaded before a site is read or evaluated.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/PlannerPlan.h"
#include "planning/DensityEditions.h"

namespace tarvisk {

inline constexpr double DefaultBitrate = 4.0;   // Mbit/s
inline constexpr double DefaultHoursADay = 24;  // a camera records all day
inline constexpr int DefaultRetentionDays = 30;

// One planned camera of a site.
struct Placement {
  std::string name;  // unique within its site: "Front door"
  PlannerPlan plan;  // its task is the level of the site's edition it must meet
  double bitrate = DefaultBitrate;
  double hoursADay = DefaultHoursADay;
  bool operator==(const Placement&) const = default;
};

struct Site {
  std::string name;
  DensityStandard edition = DensityStandard::Iec2025;
  int retentionDays = DefaultRetentionDays;
  std::vector<Placement> placements;
  bool operator==(const Site&) const = default;
};

// The level of `edition` named `name`; null for none of its levels.
const DensityLevel* levelNamed(const DensityEdition& edition, std::string_view name);

// The edition named as it names itself ("IEC 62676-4:2025"); none for a name of no edition.
std::optional<DensityStandard> editionNamed(std::string_view name);

// The task in another edition: its lowest level of at least the same density, or its highest
// level when none reaches that far; empty stays empty.
std::string taskInEdition(std::string_view task, DensityStandard from, DensityStandard to);

// The site's edition changes, and with it every task (taskInEdition).
void changeEdition(Site& site, DensityStandard edition);

// A name no placement of the site has: `base`, else "base 2", "base 3", …
std::string unusedName(const Site& site, std::string_view base);

}  // namespace tarvisk
