#include "report/SiteReport.h"

#include <string_view>
#include <utility>

#include "calculators/NumberText.h"
#include "engine/MountingFigures.h"

namespace tarvisk {

namespace {

using Kind = CsvCell::Kind;

// A figure's number alone, as "247.5" of "247.5 px/m, 75.4 px/ft": the same figure with the same
// rounding, its unit in the heading. A figure that is no number stays as it reads ("none: the top
// of the view is above the horizon"); the planner's "–" leaves the cell empty.
CsvCell figureCell(const Figure& figure, std::size_t number = 0) {
  if (figure.text == NoFigure) return {};
  if (number < figure.numbers.size()) return {figure.numbers[number].digits, Kind::Number};
  return {figure.text, Kind::Text};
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

std::vector<std::string> summaryRow(const Placement& placement, const PlacementFigures& figures) {
  const std::string task = taskText(placement, figures.task);
  const PlannerPlan& plan = placement.plan;
  return {placement.name,
          cameraModelText(plan.camera),
          plan.camera.lensModel,
          numberText(plan.focalLength) + " mm",
          numberText(plan.cameraHeight) + " m",
          numberText(plan.targetHeight) + " m",
          numberText(plan.targetDistance) + " m",
          figures.density().text,
          figures.level().text,
          task.empty() ? "none" : task,
          figures.blindZone().text,
          figures.farEdge().text,
          storageText(figures.storageBytes)};
}

}  // namespace

ReportDocument siteReport(const Site& site, std::string date) {
  return *siteReport(site, std::move(date), WorkProgress{});
}

std::optional<ReportDocument> siteReport(const Site& site, std::string date,
                                         const WorkProgress& progress) {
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
    if (progress.stopped()) return std::nullopt;
    PlacementFigures figures = figuresOf(site, placement);
    report.summary.rows.push_back(summaryRow(placement, figures));
    PlacementPage page = placementPage(placement.name, planCameraText(placement.plan.camera),
                                       placement.plan, figures.plan);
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
    all.push_back(std::move(figures));
    progress.step(all.size(), site.placements.size());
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

CsvTable siteCsvTable(const Site& site) {
  return *siteCsvTable(site, WorkProgress{});
}

std::optional<CsvTable> siteCsvTable(const Site& site, const WorkProgress& progress) {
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
    if (progress.stopped()) return std::nullopt;
    const PlacementFigures figures = figuresOf(site, placement);
    const PlannerPlan& plan = placement.plan;
    const Figure storage = storageFigure(figures.storageBytes);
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
        figureCell(figures.density()),
        figureCell(figures.level()),
        textCell(placement.plan.task.levelToMeet),
        textCell(figures.task == TaskOutcome::NoTask ? ""
                 : figures.task == TaskOutcome::Met  ? "met"
                                                     : "not met"),
        figureCell(figures.blindZone()),
        figureCell(figures.farEdge()),
        numberCell(placement.bitrate),
        numberCell(placement.hoursADay),
        figureCell(storage, 0),
        figureCell(storage, 1),
    });
    progress.step(table.rows.size(), site.placements.size());
  }
  return table;
}

}  // namespace tarvisk
