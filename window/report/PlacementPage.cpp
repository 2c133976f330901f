#include "report/ReportDocument.h"

#include "planner/MountingFigures.h"

namespace tarvisk {

PlacementPage placementPage(std::string name, std::string camera, const MountingPlanner& planner) {
  PlacementPage page;
  page.name = std::move(name);
  page.inputs.push_back({"Camera", std::move(camera)});
  const bool typedTilt = planner.OptAim[MountingPlanner::TypedTilt].value();
  for (const PlannerEntry* entry : planner.entries()) {
    if (entry == &planner.TxtTilt) {
      const auto aim = typedTilt ? MountingPlanner::TypedTilt : MountingPlanner::AxisOnTarget;
      page.inputs.push_back({"Aim", planner.OptAim[aim].caption()});
      if (!typedTilt) continue;
    }
    page.inputs.push_back({entry->caption(), entry->text()});
  }
  for (const FigureLine& figure : planner.figures()) {
    page.figures.push_back({std::string(figure.heading), figure.value->caption()});
  }
  // The task's figures that the plan gives; its inputs are the placement's, and whether it meets
  // its level the placement's own task line says.
  for (const PlannerTask::Figure& figure : planner.Task.figures()) {
    const std::string& value = figure.value->caption();
    if (figure.value == &planner.Task.LblLevelMet || value == NoFigure) continue;
    page.figures.push_back({std::string(figure.heading), value});
  }
  page.levelsHeading = planner.LblLevelsHeading.caption();
  for (std::size_t row = 0; row < MountingPlanner::LevelRows; ++row) {
    if (!planner.LblLevelName[row].visible()) continue;
    std::string stretch = planner.LblLevelStretch[row].caption();
    const std::string& frames = planner.Task.LblLevelFrames[row].caption();
    if (frames != NoFigure) stretch += "; " + frames;
    page.stretches.push_back({planner.LblLevelName[row].caption(), stretch});
  }
  page.status = planner.LblStatus.caption();
  page.sideView = planner.sideView();
  page.topView = planner.Task.topView();
  return page;
}

}  // namespace tarvisk
