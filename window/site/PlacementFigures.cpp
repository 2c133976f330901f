#include "site/PlacementFigures.h"

#include <array>
#include <charconv>

#include "calculators/NumberText.h"
#include "planning/PixelDensity.h"
#include "storage/RecordingStorage.h"

namespace tarvisk {

namespace {

std::string fixed(double value, int decimals) {
  std::array<char, 64> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::fixed, decimals);
  return std::string(text.data(), end.ptr);
}

}  // namespace

// The planner starts once, so that what a placement does not hold takes the planner's starting
// value; it follows nothing but the plans it is given.
PlacementPlanner::PlacementPlanner() {
  planner_.start();
  planner_.stop();
}

const MountingPlanner& PlacementPlanner::load(const Site& site, const Placement& placement) {
  densityChoice_.choose(site.edition);
  planner_.openPlan(placement.plan, placement.name);
  return planner_;
}

PlacementFigures PlacementPlanner::figures(const Site& site, const Placement& placement) {
  return figuresOf(load(site, placement), site, placement);
}

PlacementFigures figuresOf(const MountingPlanner& planner, const Site& site,
                           const Placement& placement) {
  PlacementFigures figures;
  figures.density = planner.LblDensity.caption();
  figures.level = planner.LblLevel.caption();
  figures.blindZone = planner.LblNearEdge.caption();
  figures.farEdge = planner.LblFarEdge.caption();
  figures.status = planner.LblStatus.caption();
  if (planner.sideView()) figures.densityValue = planner.sideView()->view.density;
  if (const DensityLevel* task =
          levelNamed(densityEdition(site.edition), placement.plan.task.levelToMeet)) {
    const DensityLevel* reached =
        figures.densityValue ? levelReached(densityEdition(site.edition), *figures.densityValue)
                             : nullptr;
    figures.task = reached && reached->pixelsPerMetre >= task->pixelsPerMetre ? TaskOutcome::Met
                                                                              : TaskOutcome::NotMet;
  }
  figures.storageBytes = recordedBytes(placement.bitrate, placement.hoursADay, site.retentionDays);
  return figures;
}

SiteSummary summaryOf(const Site& site, const std::vector<PlacementFigures>& figures) {
  SiteSummary summary;
  summary.cameras = site.placements.size();
  for (std::size_t i = 0; i < site.placements.size() && i < figures.size(); ++i) {
    summary.bitrate += site.placements[i].bitrate;
    summary.storageBytes += figures[i].storageBytes;
    if (figures[i].task == TaskOutcome::NoTask) continue;
    ++summary.withTask;
    if (figures[i].task == TaskOutcome::Met) ++summary.meetingTask;
  }
  return summary;
}

std::string taskText(const Placement& placement, TaskOutcome outcome) {
  switch (outcome) {
    case TaskOutcome::NoTask: return {};
    case TaskOutcome::Met: return placement.plan.task.levelToMeet + ": met ✓";
    case TaskOutcome::NotMet: return placement.plan.task.levelToMeet + ": not met ✗";
  }
  return {};
}

std::string storageText(double bytes) {
  return fixed(gigabytesToBuy(bytes), 1) + " GB, " + fixed(tebibytesToBuy(bytes), 2) + " TiB";
}

std::string bitrateText(double bitrate) {
  return fixed(bitrateToCarry(bitrate), 1) + " Mbit/s";
}

}  // namespace tarvisk
