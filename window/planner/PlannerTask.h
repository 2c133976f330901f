#pragma once

// What a plan must serve beside the density on the target: a level to meet, where the view must
// start, whole people, moving targets and a target to the side of the lens axis, with the view
// from above. The mounting planner owns it: each of its recalculations hands it the mounting and
// view it worked out, and it reads its own inputs, shows its figures, says what cannot be
// answered and draws up the top view. Its buttons write into the planner's boxes through the
// planner, which recalculates as for a person's edit.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculators/FocalRange.h"
#include "controls/Label.h"
#include "planner/PlannerChoice.h"
#include "planner/PlannerStatus.h"
#include "planner/TaskInputs.h"
#include "planning/MountingGeometry.h"
#include "planning/PersonInView.h"

namespace tarvisk {

// What the top view draws, in metres: along the ground from the foot of the pole, and to the
// side of the lens axis's line.
struct TopViewPlan {
  double nearEdge;  // of the footprint at target height
  double farEdge;   // the far edge, or the end of the picture without one in it
  bool farEdgeInView;
  double nearHalfWidth;
  double farHalfWidth;
  std::vector<DensityBand> bands;  // inside the footprint
  const DensityEdition* edition;
  double extent;  // as the side view's
  double targetDistance;
  double offset;
  bool targetInView;
  std::optional<GroundStretch> headToFeet;
};

// The figures as solved, rounded as shown, and what they were solved for.
struct TaskSolution {
  const DensityLevel* level = nullptr;
  std::optional<double> focalLengthNeeded;  // rounded up to 0.1 mm
  std::optional<double> farthest;           // cut down to 0.1 m
  std::optional<double> viewStart;
  std::optional<double> startTilt;  // rounded steeper to 0.1°
  std::optional<double> speed;      // m/s
  std::optional<double> blurLimit;
  std::optional<double> longestShutter;  // the x of 1/x s, rounded up
};

// The lens the plan's focal length must come from; empty for an own camera.
struct PlanLens {
  std::optional<FocalRange> range;
};

class PlannerTask {
 public:
  static constexpr std::size_t LevelRows = 7;

  PlannerTask();
  PlannerTask(const PlannerTask&) = delete;
  PlannerTask& operator=(const PlannerTask&) = delete;

  TaskInputs Inputs;

  Label LblLevelMet{"LblLevelMet", ""};
  Label LblFocalLengthNeeded{"LblFocalLengthNeeded", ""};
  PlannerButton CmdUseFocalLength{"CmdUseFocalLength", "Use the focal length"};
  Label LblFarthest{"LblFarthest", ""};
  Label LblStartTilt{"LblStartTilt", ""};
  PlannerButton CmdTakeTilt{"CmdTakeTilt", "Take into Tilt"};
  Label LblViewWithTilt{"LblViewWithTilt", ""};
  Label LblHeadToFeet{"LblHeadToFeet", ""};
  Label LblBlur{"LblBlur", ""};
  Label LblLongestShutter{"LblLongestShutter", ""};
  Label LblOffset{"LblOffset", ""};
  // Frames a moving target gives through each level's stretch, in the planner's level rows.
  LabelArray<LevelRows> LblLevelFrames = makeLabelArray<LevelRows>("LblLevelFrames", {});

  // An input changed: the planner recalculates.
  std::function<void()> InputChanged;
  // The buttons hand the planner the text for its focal length and its tilt.
  std::function<void(std::string_view)> UseFocalLength;
  std::function<void(std::string_view)> TakeTilt;

  struct Figure {
    std::string_view heading;
    Label* value;
  };
  const std::array<Figure, 9>& figures() const { return figures_; }
  const std::optional<TopViewPlan>& topView() const { return topView_; }
  const TaskSolution& solution() const { return solution_; }
  // What the status line should add, in the order found.
  const std::vector<StatusMessage>& messages() const { return messages_; }

  // The levels offered follow the edition; the level chosen stays where the new edition has it.
  void offerLevels(const DensityEdition& edition);
  // Whether the target, by its offset, lies inside the view's width at its depth.
  bool insideWidth(const MountingView& view) const;
  void show(const Mounting& mounting, const MountingView& view,
            const std::vector<DensityBand>& bands, const DensityEdition& edition, double extent,
            const PlanLens& lens);
  void showNone(const DensityEdition& edition);

  // Inputs and figures as heading and value, for the planner's results sheet and a report's page:
  // the inputs, the figures, and the frames through each level's stretch, the highest first.
  std::vector<std::pair<std::string, std::string>> inputLines() const;
  std::vector<std::pair<std::string, std::string>> figureLines() const;
  std::vector<std::pair<std::string, std::string>> frameLines() const;
  std::vector<std::pair<std::string, std::string>> sheetLines() const;
  // The top view in words.
  std::string topViewDescription() const;

 private:
  void readInputs();
  void showLevel(const Mounting& mounting, const MountingView& view, const DensityEdition& edition,
                 const PlanLens& lens);
  void showViewStart(const Mounting& mounting, const MountingView& view);
  void showMotion(const Mounting& mounting, const MountingView& view,
                  const DensityEdition& edition);
  void showLevelFrames(const Mounting* mounting, const MountingView* view,
                       const DensityEdition& edition);

  struct Read {
    std::optional<double> viewStart, personHeight, speed, shutter, frameRate, blurLimit, offset;
  };

  std::array<Figure, 9> figures_;
  const DensityEdition* edition_ = nullptr;
  Read read_;
  TaskSolution solution_;
  std::optional<TopViewPlan> topView_;
  std::vector<StatusMessage> messages_;
};

}  // namespace tarvisk
