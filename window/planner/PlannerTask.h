#pragma once

// What a plan must serve beside the density on the target: a level to meet, where the view must
// start, whole people, moving targets and a target to the side of the lens axis, with the view
// from above. The mounting planner owns it: the planner reads these inputs into its plan with its
// own, and each of its recalculations hands this the figures the engine worked out (figuresOf),
// which it shows. Its buttons write into the planner's boxes through the planner, which
// recalculates as for a person's edit.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/Label.h"
#include "engine/PlanFigures.h"
#include "planner/PlannerChoice.h"
#include "planner/TaskInputs.h"

namespace tarvisk {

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

  // A task figure's heading and the label that shows it, in the engine's order (TaskFigure).
  struct FigureLabel {
    std::string_view heading;
    Label* value;
  };
  const std::array<FigureLabel, TaskFigureCount>& figures() const { return figures_; }
  const std::optional<TopViewPlan>& topView() const { return shown_->topView; }
  const TaskSolution& solution() const { return shown_->solution; }

  // The levels offered follow the edition; the level chosen stays where the new edition has it.
  void offerLevels(const DensityEdition& edition);
  // The figures of the planner's plan, as the engine gave them; they must outlive the next call.
  void show(const PlanFigures& figures);

  // The task's inputs as heading and the box's text, for the planner's results sheet.
  std::vector<std::pair<std::string, std::string>> inputLines() const;
  // The top view in words.
  std::string topViewDescription() const { return tarvisk::topViewDescription(*shown_); }

 private:
  std::array<FigureLabel, TaskFigureCount> figures_;
  PlanFigures none_;
  const PlanFigures* shown_ = &none_;
};

}  // namespace tarvisk
