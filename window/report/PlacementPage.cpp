#include "report/ReportDocument.h"

namespace tarvisk {

PlacementPage placementPage(std::string name, const MountingPlanner& planner) {
  PlacementPage page{std::move(name),
                     {},
                     {},
                     planner.LblLevelsHeading.caption(),
                     {},
                     planner.LblStatus.caption(),
                     planner.sideView()};
  const auto& source = planner.OptCameraSource;
  if (source[MountingPlanner::ChosenCamera].value()) {
    page.inputs.push_back({"Camera", planner.LblChosenCamera.caption()});
  } else {
    page.inputs.push_back({"Camera", source[MountingPlanner::OwnCamera].caption()});
  }
  const bool typedTilt = planner.OptAim[MountingPlanner::TypedTilt].value();
  for (const PlannerEntry* entry : planner.entries()) {
    if (entry == &planner.TxtTilt) {
      page.inputs.push_back(
          {"Aim",
           planner.OptAim[typedTilt ? MountingPlanner::TypedTilt : MountingPlanner::AxisOnTarget]
               .caption()});
      if (!typedTilt) continue;
    }
    page.inputs.push_back({entry->caption(), entry->text()});
  }
  for (const FigureLine& figure : planner.figures()) {
    page.figures.push_back({std::string(figure.heading), figure.value->caption()});
  }
  for (std::size_t row = 0; row < MountingPlanner::LevelRows; ++row) {
    if (!planner.LblLevelName[row].visible()) continue;
    page.stretches.push_back(
        {planner.LblLevelName[row].caption(), planner.LblLevelStretch[row].caption()});
  }
  return page;
}

}  // namespace tarvisk
