#include "report/ReportDocument.h"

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
  page.levelsHeading = planner.LblLevelsHeading.caption();
  for (std::size_t row = 0; row < MountingPlanner::LevelRows; ++row) {
    if (!planner.LblLevelName[row].visible()) continue;
    page.stretches.push_back(
        {planner.LblLevelName[row].caption(), planner.LblLevelStretch[row].caption()});
  }
  page.status = planner.LblStatus.caption();
  page.sideView = planner.sideView();
  return page;
}

}  // namespace tarvisk
