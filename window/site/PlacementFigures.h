#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Figure.h"
#include "engine/PlanFigures.h"
#include "site/Site.h"

namespace tarvisk {

// What a placement's row and page show: the engine's figures of its plan under the site's
// edition, as the planner shows them, and what the site adds to them.

enum class TaskOutcome { NoTask, Met, NotMet };

struct PlacementFigures {
  PlanFigures plan;
  TaskOutcome task = TaskOutcome::NoTask;
  double bitrate = 0;                    // Mbit/s the storage is worked out from
  std::optional<BitrateRange> estimate;  // for an estimated bitrate: low, typical, high
  bool rescaled = false;                 // the estimate follows a measured camera of the site
  double storageBytes = 0;

  const Figure& density() const { return plan[MountingFigure::Density]; }
  const Figure& tilt() const { return plan[MountingFigure::Tilt]; }  // the tilt to set
  const Figure& level() const { return plan[MountingFigure::Level]; }
  const Figure& blindZone() const { return plan[MountingFigure::NearEdge]; }
  const Figure& farEdge() const { return plan[MountingFigure::FarEdge]; }
  // The status list, one message a line; empty when all is well.
  std::string status() const { return plan.status.text(); }
  // Px/m at the target's depth in full precision, what the density and level columns sort by.
  std::optional<double> densityValue() const { return plan.densityAtTarget(); }
};

struct SiteSummary {
  std::size_t cameras = 0;
  std::size_t meetingTask = 0;  // of those with a task
  std::size_t withTask = 0;
  double bitrate = 0;  // Mbit/s, the exact sum
  double storageBytes = 0;
};

// What the placement's plan is figured under: the site's edition and its camera's lens.
PlanContext placementContext(const Site& site, const Placement& placement);

// The placement's figures, worked out by the engine.
PlacementFigures figuresOf(const Site& site, const Placement& placement);
// The same from its plan's figures already worked out, as the planner holds them for the
// placement open in it.
PlacementFigures figuresOf(const Site& site, const Placement& placement, PlanFigures plan);

// The bitrate a placement records at: typed or measured, or the typical figure of its estimate,
// rescaled by the first placement of the site with the same camera whose bitrate is measured.
struct PlacementBitrate {
  double bitrate = 0;
  std::optional<BitrateRange> estimate;
  bool rescaled = false;
};
PlacementBitrate placementBitrate(const Site& site, const Placement& placement);

// What the estimate is worked out from: the camera's pixels, the rows its sensor's shape gives,
// the task's frame rate and the placement's recording.
EncodingSettings encodingOf(const Placement& placement);

// "3.5 Mbit/s estimated (2.5 to 5.0)", "4.0 Mbit/s typed", "6.0 Mbit/s measured"
std::string bitrateCellText(const Placement& placement, const PlacementFigures& figures);

SiteSummary summaryOf(const Site& site, const std::vector<PlacementFigures>& figures);

// "4 × 4 TB in RAID 5, 9.6 TB usable at 80 %: keeps 34 days of the 30 asked; 4 of 16 channels;
// 16.1 of 160 Mbit/s incoming", each part saying "too few" where the site asks for more.
std::string recorderSummary(const Recorder& recorder, const SiteSummary& summary,
                            int retentionDays);

// One wording of a placement's camera and lens for the table, the report and the CSV: a catalogue
// camera by its model, an own camera as "Own camera 5.6 × 3.15 mm, 1920 px"; the lens by its
// model, "Built-in", "No lens chosen", or "Own lens" for an own camera.
std::string cameraWording(const PlanCamera& camera);
std::string lensWording(const PlanCamera& camera);

// "Identify: met ✓", "Identify: not met ✗"; empty without a task.
std::string taskText(const Placement& placement, TaskOutcome outcome);
// "1296.0 GB, 1.18 TiB": what to buy, rounded up.
Figure storageFigure(double bytes);
inline std::string storageText(double bytes) {
  return storageFigure(bytes).text;
}
// "20.5 Mbit/s"
std::string bitrateText(double bitrate);

}  // namespace tarvisk
