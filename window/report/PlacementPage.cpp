/*
 * Builds a placement's report page from a plan and the figures already worked out for it.
 * placementPage gathers four blocks of headed lines, copies the two drawings and then lets
 * extendToTheBands adjust those copies when the view has no far edge. Texts come from the same
 * captions and figures as the planner's, and figures without a value are left out of the task
 * block.
 */
#include <algorithm>

#include "engine/MountingFigures.h"
#include "engine/PlanInputs.h"
#include "planning/ViewFootprint.h"
#include "report/ReportDocument.h"

namespace tarvisk {

namespace {

ReportLine inputLine(const PlannerPlan& plan, PlanInput input) {
  return {std::string(inputCaption(input)), inputText(plan, input)};
}

// Looks the level up by name in the edition the figures were made with, so a name that edition
// lacks reads the same as no choice. The edition pointer must not be null.
std::string levelChoiceText(const PlannerPlan& plan, const PlanFigures& figures) {
  for (const DensityLevel& level : figures.edition->levels) {
    if (level.name == plan.task.levelToMeet) return levelHeading(level);
  }
  return std::string(NoLevelToMeet);
}

// Without a far edge the views are drawn out to where the lowest level's band ends, and to the
// target, with a tenth more beyond: so the bands fill the frame rather than a part of it.
void extendToTheBands(PlacementPage& page, const PlanFigures& figures) {
  if (!page.sideView || !page.topView || !figures.mounting || !figures.view) return;
  SideViewPlan& side = *page.sideView;
  TopViewPlan& top = *page.topView;
  // The bands must not be empty, as the extent below is taken from the last one. A view with a far
  // edge, or a top view drawn with rings, keeps the extent it has.
  if (top.farEdgeInView || side.bands.empty() || !top.rings.empty()) return;
  // A near edge beyond the farthest distance shown counts as 0, so that it does not stretch the
  // drawing.
  const double nearEdge =
      figures.view->atGround.nearEdge <= FarthestShownEdge ? figures.view->atGround.nearEdge : 0;
  // With the last band ending at 40 m, the target at 25 m and the near edge at 3 m, the extent is
  // 1.1 * 40 = 44 m. The 1.0 keeps a tiny scene from shrinking to nothing, and FarthestShownEdge
  // caps the result.
  const double extent = std::min(
      FarthestShownEdge,
      1.1 * std::max({side.bands.back().to, figures.mounting->targetDistance, nearEdge, 1.0}));
  side.extent = extent;
  top.extent = extent;
  // Limited to the extent so that the near edge cannot pass the far edge set next. The half widths
  // are worked out from these new edges and so must follow them.
  top.nearEdge = std::min(figures.view->atTarget.nearEdge, extent);
  top.farEdge = extent;
  top.nearHalfWidth = footprintHalfWidth(*figures.mounting, *figures.view, top.nearEdge);
  top.farHalfWidth = footprintHalfWidth(*figures.mounting, *figures.view, top.farEdge);
  top.bands.clear();
  // Each band is copied, so trimming it for the top view leaves the side view's own band whole.
  // With a far edge of 60 m, a band from 50 to 70 m ends at 60 and one from 65 m is dropped.
  for (DensityBand band : side.bands) {
    if (band.from >= top.farEdge) continue;
    band.to = std::min(band.to, top.farEdge);
    top.bands.push_back(band);
  }
  // The outline was made for the old edges, so it is traced anew between the new ones; a top view
  // without one stays without.
  if (!top.side.empty()) {
    top.side = footprintSide(*figures.mounting, *figures.view, top.nearEdge, top.farEdge, 0.001);
  }
}

}  // namespace

PlacementPage placementPage(std::string name, std::string camera, const PlannerPlan& plan,
                            const PlanFigures& figures) {
  ReportBlock inputs{"Inputs", {{"Camera", std::move(camera)}}};
  for (PlanInput input :
       {PlanInput::SensorWidth, PlanInput::SensorHeight, PlanInput::Pixels, PlanInput::FocalLength,
        PlanInput::CameraHeight, PlanInput::TargetHeight, PlanInput::TargetDistance}) {
    inputs.lines.push_back(inputLine(plan, input));
  }
  inputs.lines.push_back(
      {std::string(AimCaption), std::string(plan.tilt ? TypedTiltCaption : AxisOnTargetCaption)});
  // The tilt has a line only when it was typed; otherwise the aim line above already says that the
  // axis is on the target.
  if (plan.tilt) inputs.lines.push_back(inputLine(plan, PlanInput::Tilt));

  ReportBlock shown{"Figures", {}};
  for (std::size_t i = 0; i < MountingFigureCount; ++i) {
    shown.lines.push_back({std::string(MountingFigureHeadings[i]), figures.figures[i].text});
  }
  // A level's row as the planner shows it: its stretch, then the frames a moving target gives
  // through it.
  ReportBlock levels{figures.levelsHeading, {}};
  for (const LevelRow& row : figures.levels) {
    std::string value = row.stretch.text;
    // Joins the two cells of the row, as in "3.0 to 12.0 m; 8 frames", and leaves the stretch
    // alone when there is no frame count.
    if (!row.frames.text.empty() && row.frames.text != NoFigure) value += "; " + row.frames.text;
    levels.lines.push_back({row.heading, std::move(value)});
  }
  ReportBlock task{"Task", {{std::string(LevelToMeetCaption), levelChoiceText(plan, figures)}}};
  for (PlanInput input :
       {PlanInput::ViewStart, PlanInput::PersonHeight, PlanInput::Speed, PlanInput::Shutter,
        PlanInput::FrameRate, PlanInput::BlurLimit, PlanInput::Offset}) {
    ReportLine line = inputLine(plan, input);
    if (input == PlanInput::Speed) {
      line.heading += " [" +
                      std::string(plan.task.speedInKilometresPerHour ? KilometresPerHourCaption
                                                                     : MetresPerSecondCaption) +
                      "]";
    }
    task.lines.push_back(std::move(line));
  }
  // The task's figures that the plan gives; whether it meets its level the placement's own task
  // line says.
  for (std::size_t i = 0; i < TaskFigureCount; ++i) {
    const std::string& value = figures.task[i].text;
    // The index is compared with the enumerator, so the order of TaskFigure, of the headings and
    // of `figures.task` has to stay the same.
    if (i == static_cast<std::size_t>(TaskFigure::LevelMet) || value == NoFigure) continue;
    task.lines.push_back({std::string(TaskFigureHeadings[i]), value});
  }
  PlacementPage page{std::move(name),
                     figures.sideView,
                     figures.topView,
                     figures.status.text(),
                     {std::move(inputs), std::move(shown), std::move(levels), std::move(task)}};
  // Works on the page's own drawings; `figures` is const and keeps the extents the planner uses.
  extendToTheBands(page, figures);
  return page;
}

// Gives the first block with that title. The pointer leads into `page` and is good only while the
// page lives and its blocks are not added to or moved.
const ReportBlock* blockTitled(const PlacementPage& page, std::string_view title) {
  for (const ReportBlock& block : page.blocks) {
    if (block.title == title) return &block;
  }
  return nullptr;
}

}  // namespace tarvisk
