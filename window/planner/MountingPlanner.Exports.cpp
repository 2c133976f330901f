// What the planner gives away: the sheet for a spreadsheet, a copied picture's caption and the
// side view in words, each from the boxes as shown and the figures of the last change.

#include "planner/MountingPlanner.h"

#include <string>

#include "calculators/NumberText.h"
#include "engine/MountingFigures.h"
#include "optics/PlanProjection.h"
#include "planner/PlannerSheet.h"

namespace tarvisk {

// Builds the rows in reading order: camera, inputs, projection, figures, levels, task and status.
// Both export formats below are made from this one list, so a row added here reaches the two of
// them.
Sheet MountingPlanner::sheet() const {
  Sheet sheet{{std::string(PlannerTitle)}};
  const bool chosen = OptCameraSource[ChosenCamera].value();
  const bool placement = OptCameraSource[PlacementCamera].value();
  sheet.push_back(
      {"Camera", chosen ? OptCameraSource[ChosenCamera].caption() + ": " + LblChosenCamera.caption()
                 : placement ? OptCameraSource[PlacementCamera].caption()
                             : OptCameraSource[OwnCamera].caption()});
  for (const PlannerEntry* entry : entries_) {
    // The aim has no box in `entries_`, so its row is slipped in just before the tilt's. With the
    // axis on the target the tilt box is not an input, and its row is left out.
    if (entry == &TxtTilt) {
      sheet.push_back(
          {"Aim", OptAim[OptAim[TypedTilt].value() ? TypedTilt : AxisOnTarget].caption()});
      if (!OptAim[TypedTilt].value()) continue;
    }
    sheet.push_back({entry->caption(), entry->text()});
  }
  // Every figure follows the lens's projection: a copy says which, and what a fit rests on.
  const PlanCamera camera = currentPlan().camera;
  // A rectilinear lens adds no row, so a copy without a "Projection" row stands for a rectilinear
  // one.
  if (camera.projection != ProjectionKind::Rectilinear) {
    sheet.push_back({"Projection", std::string(projectionName(camera.projection).caption)});
    if (camera.projection == ProjectionKind::Fitted) {
      SheetLine angles{"Datasheet angles across, down, diagonal [°]"};
      for (double angle : camera.datasheetAngles) angles.push_back(numberText(angle));
      sheet.push_back(std::move(angles));
      sheet.push_back({"Fit", fitText(camera)});
    }
  }
  // Headings and figures are matched by index here and for the task below, so each heading array
  // must keep the order of its figures.
  for (std::size_t i = 0; i < MountingFigureCount; ++i) {
    appendFigure(sheet, MountingFigureHeadings[i], figures_.figures[i]);
  }
  sheet.push_back({std::string(LevelsHeading), std::string(densityChoice_.edition().name)});
  sheet.push_back(levelCaptions());
  for (const LevelRow& row : figures_.levels) sheet.push_back(levelLine(row));
  for (auto& [heading, value] : Task.inputLines()) sheet.push_back({heading, value});
  for (std::size_t i = 0; i < TaskFigureCount; ++i) {
    appendFigure(sheet, TaskFigureHeadings[i], figures_.task[i]);
  }
  // Goes through the level rows a second time, because the frames depend on the task, whose inputs
  // and figures are listed just above.
  for (const LevelRow& row : figures_.levels) {
    appendFigure(sheet, "Frames through " + row.heading, row.frames);
  }
  for (const StatusMessage& message : figures_.status.messages()) {
    sheet.push_back({"Status", message.text});
  }
  return sheet;
}

std::string MountingPlanner::resultsSheet(DecimalMark mark) const {
  return sheetText(sheet(), mark);
}

std::string MountingPlanner::resultsHtml(DecimalMark mark) const {
  return sheetHtml(sheet(), mark);
}

// Describes the setup in one line, with the numbers as typed in the boxes. The parts that depend
// on a choice, the projection and the tilt, appear only when they apply.
std::string MountingPlanner::pictureCaption() const {
  // The option alone is not enough: without a camera in `chosen_` the caption falls back to the
  // own camera's name and the sensor values in the boxes.
  const bool chosen = OptCameraSource[ChosenCamera].value() && chosen_;
  const std::string& source =
      OptCameraSource[OptCameraSource[PlacementCamera].value() ? PlacementCamera : OwnCamera]
          .caption();
  std::string caption = chosen ? LblChosenCamera.caption()
                               : source + ", " + TxtSensorWidth.text() + " × " +
                                     TxtSensorHeight.text() + " mm, " + TxtPixels.text() + " px";
  caption += "; f " + TxtFocalLength.text() + " mm";
  if (const ProjectionKind kind = currentPlan().camera.projection;
      kind != ProjectionKind::Rectilinear) {
    // Uses the short key rather than the caption with its formula, giving "f 2.8 mm, equisolid
    // lens".
    caption += ", " + std::string(projectionName(kind).key) + " lens";
  }
  caption += "; camera at " + TxtCameraHeight.text() + " m; target " + TxtTargetHeight.text() +
             " m high, " + TxtTargetDistance.text() + " m away";
  if (OptAim[TypedTilt].value()) caption += "; tilted " + TxtTilt.text() + "°";
  caption += "; " + std::string(densityChoice_.edition().name);
  return caption;
}

std::string MountingPlanner::sideViewDescription() const {
  const StatusList& status = figures_.status;
  if (!figures_.sideView) {
    // Without a side view the first status message serves as the reason, if there is one.
    return "Nothing drawn" +
           (status.empty() ? std::string() : ": " + status.messages().front().text);
  }
  // Heights and distance come from the boxes, but the tilt and the edges from the computed
  // figures: with the axis on the target the tilt is a result, not an input.
  std::string description =
      "Camera at " + TxtCameraHeight.text() + " m, tilted " + figures_[MountingFigure::Tilt].text +
      "; view at " + TxtTargetHeight.text() + " m from " + figures_[MountingFigure::NearEdge].text +
      " to " + figures_[MountingFigure::FarEdge].text + "; target at " + TxtTargetDistance.text() +
      " m";
  // A ceiling fisheye's levels are rings, whose figures say "within 5.6 m of the point below".
  const bool rings = !figures_.rings.empty();
  for (const LevelRow& row : figures_.levels) {
    // Leaves out levels with nothing to tell: a row needs a stretch that runs to an end or, for
    // rings, a figure holding numbers. The joining word follows the figure's wording: "Identify
    // from 3.5 to 4.4 m", but "Identify within 5.6 m of the point below".
    if (row.runsToAnEnd || (rings && !row.stretch.numbers.empty())) {
      description +=
          "; " + std::string(row.level->name) + (rings ? " " : " from ") + row.stretch.text;
    }
  }
  return description;
}

}  // namespace tarvisk
