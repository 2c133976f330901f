#pragma once

// A site's zones and how much of each its cameras see at each level: the site's side of the
// coverage (coverage/Coverage.h does the polygons).
//
// How the pieces meet: each placement on the drawing has its footprint figured by the plan engine
// (figuresOf) at its own target height and at each zone height of its floor, its level bands laid
// on the plan as the drawing draws it (drawing/Footprint.h); one CoverageSite a floor, with the
// floor's walls, obstacles and zones, gives every zone's coverage. The zone list, the site window's
// summary, the report and the CSV export all write their texts from these rows.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "coverage/Coverage.h"
#include "drawing/Footprint.h"
#include "engine/PlanFigures.h"
#include "report/CsvText.h"
#include "site/Site.h"

namespace tarvisk {

inline constexpr std::string_view ExportZonesCommand = "Export zones (CSV)…";

// A placement's footprint on its floor's plan at the plan's target height: its level bands as
// outlines, ranked by the edition's levels. None for a plan the engine gives no view for, or a
// placement off the drawing.
std::optional<coverage::CameraFootprint> placedFootprint(const Placement& placement,
                                                         DensityStandard edition);

// A footprint as the drawing places it (drawing/Footprint.h), its level bands as outlines ranked
// by its edition's levels, at `height` (none: the camera's own).
coverage::FootprintAtHeight footprintBands(const Footprint& placed, std::optional<double> height);
// The zone as the coverage takes it: its level as a rank of the edition.
coverage::Zone coverageZone(const FloorZone& zone, const DensityEdition& edition);

struct ZoneRow {
  std::size_t floor = 0;
  std::string name;
  std::string level;  // needed, a level of the site's edition
  coverage::ZoneCoverage coverage;
};

// Every zone of every floor, in the floors' order and each floor's.
std::vector<ZoneRow> siteCoverage(const Site& site);

// How a zone's coverage reads at one level: "Identify on 38 % (12.4 of 32.6 m²)". Shares are cut
// down to the whole per cent and areas to 0.1 m², so that no figure promises more than is seen;
// a share under 100 % never reads as 100.
std::string coverageText(const ZoneRow& row, const DensityEdition& edition, coverage::Rank rank);
// "met", "met on 38 %", "not met"
std::string metText(const ZoneRow& row, const DensityEdition& edition);
// "3 of 4 zones met"; empty for a site without zones.
std::string zonesSummary(const std::vector<ZoneRow>& rows);

// The zones' table for a spreadsheet: floor, zone, level needed, its area, whether it is met, and
// the area and share seen at each level of the edition.
CsvTable zonesTable(const Site& site, const std::vector<ZoneRow>& rows);

}  // namespace tarvisk
