#include "report/SiteReport.h"

#include <string_view>

#include "calculators/NumberText.h"
#include "engine/MountingFigures.h"

namespace tarvisk {

namespace {

using Kind = CsvCell::Kind;

// A shown figure's number alone, as "247.5" of "247.5 px/m, 75.4 px/ft": the same figure with the
// same rounding, its unit moved to the heading. A figure that is no number stays as it reads
// ("none: the top of the view is above the horizon"); the planner's "–" leaves the cell empty.
CsvCell figureCell(std::string_view shown) {
  if (shown == NoFigure) return {};
  const std::string_view number = shown.substr(0, shown.find(' '));
  if (parseStrict(number)) return {std::string(number), Kind::Number};
  return {std::string(shown), Kind::Text};
}

CsvCell numberCell(double value) {
  return {numberText(value), Kind::Number};
}

CsvCell textCell(std::string text) {
  return {std::move(text), Kind::Text};
}

std::string cameraModelText(const PlanCamera& camera) {
  return camera.cameraModel.empty() ? "Own camera" : camera.cameraModel;
}

std::string meetingText(const SiteSummary& summary) {
  return std::to_string(summary.meetingTask) + " of " + std::to_string(summary.withTask) +
         " with a task";
}

std::vector<std::string> summaryRow(const Placement& placement, const PlacementFigures& figures,
                                    const MountingPlanner& planner) {
  const std::string task = taskText(placement, figures.task);
  return {placement.name,
          cameraModelText(placement.plan.camera),
          placement.plan.camera.lensModel,
          planner.TxtFocalLength.text() + " mm",
          planner.TxtCameraHeight.text() + " m",
          planner.TxtTargetHeight.text() + " m",
          planner.TxtTargetDistance.text() + " m",
          figures.density,
          figures.level,
          task.empty() ? "none" : task,
          figures.blindZone,
          figures.farEdge,
          storageText(figures.storageBytes)};
}

}  // namespace

ReportDocument siteReport(const Site& site, PlacementPlanner& planner, std::string date) {
  ReportDocument report;
  report.title = site.name;
  report.summary.header = {"Name",
                           "Camera",
                           "Lens",
                           "f",
                           "Camera height",
                           "Target height",
                           "Target distance",
                           "Density on the target",
                           "Level reached",
                           "Task",
                           "Blind zone",
                           "Far edge at target height",
                           "Storage"};
  std::vector<PlacementFigures> all;
  for (const Placement& placement : site.placements) {
    const MountingPlanner& shown = planner.load(site, placement);
    const PlacementFigures figures = figuresOf(shown, site, placement);
    report.summary.rows.push_back(summaryRow(placement, figures, shown));
    PlacementPage page =
        placementPage(placement.name, planCameraText(placement.plan.camera), shown);
    std::vector<ReportLine>& inputs = page.blocks[0].lines;
    inputs.push_back({"Bitrate [Mbit/s]", numberText(placement.bitrate)});
    inputs.push_back({"Recording [h a day]", numberText(placement.hoursADay)});
    std::vector<ReportLine>& results = page.blocks[1].lines;
    if (figures.task != TaskOutcome::NoTask) {
      results.push_back({"Task", taskText(placement, figures.task)});
    }
    results.push_back({"Storage for " + std::to_string(site.retentionDays) + " days",
                       storageText(figures.storageBytes)});
    report.placements.push_back(std::move(page));
    all.push_back(figures);
  }
  const SiteSummary summary = summaryOf(site, all);
  report.totals = {{"Cameras", std::to_string(summary.cameras)},
                   {"Meeting their task", meetingText(summary)},
                   {"Total bitrate", bitrateText(summary.bitrate)},
                   {"Total storage", storageText(summary.storageBytes)}};
  report.titleLines = {{"Date", std::move(date)},
                       {"Density levels", std::string(densityEdition(site.edition).name)},
                       {"Cameras", std::to_string(summary.cameras)},
                       {"Meeting their task", meetingText(summary)},
                       {"Retention", std::to_string(site.retentionDays) + " days"},
                       {"Total storage", storageText(summary.storageBytes)}};
  return report;
}

CsvTable siteCsvTable(const Site& site, PlacementPlanner& planner) {
  CsvTable table;
  table.header = {"Name",
                  "Camera",
                  "Lens",
                  "Sensor width [mm]",
                  "Sensor height [mm]",
                  "Horizontal pixels [px]",
                  "Focal length f [mm]",
                  "Camera height [m]",
                  "Target height [m]",
                  "Target distance [m]",
                  "Tilt below the horizontal [deg]",
                  "Density on the target [px/m]",
                  "Level reached",
                  "Task",
                  "Task met",
                  "Blind zone [m]",
                  "Far edge at target height [m]",
                  "Bitrate [Mbit/s]",
                  "Recording [h a day]",
                  "Storage [GB]",
                  "Storage [TiB]"};
  for (const Placement& placement : site.placements) {
    const PlacementFigures figures = planner.figures(site, placement);
    const PlannerPlan& plan = placement.plan;
    // storageText reads "1296.0 GB, 1.18 TiB".
    const std::string storage = storageText(figures.storageBytes);
    const std::string_view tebibytes = std::string_view(storage).substr(storage.find(", ") + 2);
    table.rows.push_back({
        textCell(placement.name),
        textCell(cameraModelText(plan.camera)),
        textCell(plan.camera.lensModel),
        numberCell(plan.camera.sensorWidth),
        numberCell(plan.camera.sensorHeight),
        numberCell(plan.camera.pixels),
        numberCell(plan.focalLength),
        numberCell(plan.cameraHeight),
        numberCell(plan.targetHeight),
        numberCell(plan.targetDistance),
        plan.tilt ? numberCell(*plan.tilt) : CsvCell{},
        figureCell(figures.density),
        figureCell(figures.level),
        textCell(placement.plan.task.levelToMeet),
        textCell(figures.task == TaskOutcome::NoTask ? ""
                 : figures.task == TaskOutcome::Met  ? "met"
                                                     : "not met"),
        figureCell(figures.blindZone),
        figureCell(figures.farEdge),
        numberCell(placement.bitrate),
        numberCell(placement.hoursADay),
        figureCell(storage),
        figureCell(tebibytes),
    });
  }
  return table;
}

}  // namespace tarvisk
