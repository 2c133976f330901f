#include "report/ReportDocument.h"

#include "engine/MountingFigures.h"

namespace tarvisk {

PlacementPage placementPage(std::string name, std::string camera, const MountingPlanner& planner) {
  ReportBlock inputs{"Inputs", {{"Camera", std::move(camera)}}};
  const bool typedTilt = planner.OptAim[MountingPlanner::TypedTilt].value();
  for (const PlannerEntry* entry : planner.entries()) {
    if (entry == &planner.TxtTilt) {
      const auto aim = typedTilt ? MountingPlanner::TypedTilt : MountingPlanner::AxisOnTarget;
      inputs.lines.push_back({"Aim", planner.OptAim[aim].caption()});
      if (!typedTilt) continue;
    }
    inputs.lines.push_back({entry->caption(), entry->text()});
  }
  ReportBlock figures{"Figures", {}};
  for (const FigureLine& figure : planner.figures()) {
    figures.lines.push_back({std::string(figure.heading), figure.value->caption()});
  }
  // A level's row as the planner shows it: its stretch, then the frames a moving target gives
  // through it.
  ReportBlock levels{planner.LblLevelsHeading.caption(), {}};
  for (std::size_t row = 0; row < MountingPlanner::LevelRows; ++row) {
    if (!planner.LblLevelName[row].visible()) continue;
    std::string value = planner.LblLevelStretch[row].caption();
    const std::string& frames = planner.Task.LblLevelFrames[row].caption();
    if (!frames.empty() && frames != NoFigure) value += "; " + frames;
    levels.lines.push_back({planner.LblLevelName[row].caption(), std::move(value)});
  }
  const TaskInputs& asked = planner.Task.Inputs;
  const PlannerChoice& level = asked.CboLevelToMeet;
  ReportBlock task{"Task", {{level.caption(), level.items()[level.index()]}}};
  for (const PlannerEntry* entry : asked.entries()) {
    std::string caption = entry->caption();
    if (entry == &asked.TxtSpeed) {
      caption += " [" + asked.CboSpeedUnit.items()[asked.CboSpeedUnit.index()] + "]";
    }
    task.lines.push_back({std::move(caption), entry->text()});
  }
  // The task's figures that the plan gives; whether it meets its level the placement's own task
  // line says.
  for (const PlannerTask::FigureLabel& figure : planner.Task.figures()) {
    const std::string& value = figure.value->caption();
    if (figure.value == &planner.Task.LblLevelMet || value == NoFigure) continue;
    task.lines.push_back({std::string(figure.heading), value});
  }
  return {std::move(name),
          planner.sideView(),
          planner.Task.topView(),
          planner.LblStatus.caption(),
          {std::move(inputs), std::move(figures), std::move(levels), std::move(task)}};
}

const ReportBlock* blockTitled(const PlacementPage& page, std::string_view title) {
  for (const ReportBlock& block : page.blocks) {
    if (block.title == title) return &block;
  }
  return nullptr;
}

}  // namespace tarvisk
