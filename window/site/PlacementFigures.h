#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "controls/MessageBox.h"
#include "main/FrmMain.h"
#include "planner/MountingPlanner.h"
#include "site/Site.h"
#include "tips/DensityChoice.h"

namespace tarvisk {

// What a placement's row and page show, each figure as the mounting planner shows it.

enum class TaskOutcome { NoTask, Met, NotMet };

struct PlacementFigures {
  std::string density;    // "193.9 px/m, 59.1 px/ft"; the planner's "–" without results
  std::string level;      // "Perceive", "below Overview"
  std::string blindZone;  // the near edge at target height, "3.5 m"
  std::string farEdge;    // at target height
  std::string status;     // the planner's status line; empty when all is well
  std::optional<double> densityValue;  // px/m in full precision
  TaskOutcome task = TaskOutcome::NoTask;
  double bitrate = 0;                    // Mbit/s the storage is worked out from
  std::optional<BitrateRange> estimate;  // for an estimated bitrate: low, typical, high
  bool rescaled = false;                 // the estimate follows a measured camera of the site
  double storageBytes = 0;
};

struct SiteSummary {
  std::size_t cameras = 0;
  std::size_t meetingTask = 0;  // of those with a task
  std::size_t withTask = 0;
  double bitrate = 0;  // Mbit/s, the exact sum
  double storageBytes = 0;
};

// Loads placements into a mounting planner of its own, with no window and no main window's
// selection, and reads the figures off it: one rule, one place.
class PlacementPlanner {
 public:
  PlacementPlanner();
  PlacementPlanner(const PlacementPlanner&) = delete;
  PlacementPlanner& operator=(const PlacementPlanner&) = delete;

  // The planner holding the placement under the site's edition, recalculated: its figures, level
  // rows, status line and side view are the placement's until the next call.
  const MountingPlanner& load(const Site& site, const Placement& placement);

  PlacementFigures figures(const Site& site, const Placement& placement);

 private:
  class NoMessages : public MessageBox {
    void show(std::string_view, std::string_view, MessageIcon) override {}
  };
  NoMessages messages_;
  FrmMain form_{messages_};
  DensityChoice densityChoice_;
  MountingPlanner planner_{form_, densityChoice_};
};

// The figures a planner holding the placement shows, as `load` leaves it or as the planner
// window's planner shows an open placement.
PlacementFigures figuresOf(const MountingPlanner& planner, const Site& site,
                           const Placement& placement);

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

// "Identify: met ✓", "Identify: not met ✗"; empty without a task.
std::string taskText(const Placement& placement, TaskOutcome outcome);
// "1296.0 GB, 1.18 TiB"
std::string storageText(double bytes);
// "20.5 Mbit/s"
std::string bitrateText(double bitrate);

}  // namespace tarvisk
