/*
 * Turns a site into the printable report and into the table for a spreadsheet. Both walk the
 * placements in site order, work out the figures of a placement once, and fill its cells by
 * running over a fixed list of columns, the same list that gave the headings. The report keeps
 * those figures, since the totals and the title page need them after the loop, and then adds a
 * drawing for the floors that have something to show, the zone coverage and the title lines. A
 * cancel is looked for before each placement, and the work then ends without a result.
 */
#include "report/SiteReport.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "calculators/NumberText.h"
#include "coverage/DrawingCoverage.h"
#include "coverage/SiteCoverage.h"
#include "drawing/SiteDrawing.h"
#include "engine/MountingFigures.h"
#include "site/SiteColumns.h"
#include "site/SiteFields.h"

namespace tarvisk {

namespace {

using Kind = CsvCell::Kind;

// A figure's number alone, as "247.5" of "247.5 px/m, 75.4 px/ft": the same figure with the same
// rounding, its unit in the heading. A figure that is no number stays as it reads ("none: the top
// of the view is above the horizon"); the planner's "–" leaves the cell empty.
CsvCell figureCell(const Figure& figure, std::size_t number = 0) {
  // `number` picks one of the figure's numbers, counted from 0; an index past the last one falls
  // back to the whole text.
  if (figure.text == NoFigure) return {};
  if (number < figure.numbers.size()) return {figure.numbers[number].digits, Kind::Number};
  return {figure.text, Kind::Text};
}

// A numeric column holds a number or nothing: the figure's leading number ("19.3" of "19.3°",
// "12.0" of "12.0 m"), or an empty cell whose words go to the row's notes, told with the heading.
CsvCell numericCell(const Figure& figure, std::string_view heading, std::string& notes) {
  // The caller owns `notes` and passes the same string for a whole row, so the words of several
  // figures gather in it, parted by "; ".
  if (figure.text == NoFigure || figure.text.empty()) return {};
  if (!figure.numbers.empty()) return {figure.numbers[0].digits, Kind::Number};
  if (!notes.empty()) notes += "; ";
  notes += std::string(heading) + ": " + figure.text;
  return {};
}

std::string recordingText(const Placement& placement) {
  const Recording& recording = placement.recording;
  std::string text = std::string(codecName(recording.codec)) + ", " +
                     std::string(sceneName(recording.scene)) + " scene";
  // Motion JPEG gets no word on the smart codec, neither with nor without.
  if (recording.codec != Codec::Mjpeg) {
    text += recording.smartCodec ? ", smart codec" : ", no smart codec";
  }
  return text;
}

// "KT-B610 with KT-VZ31/8S × 2", one line a camera and lens, in the order they first appear.
std::vector<std::string> equipmentLines(const Site& site) {
  // A vector searched from the front keeps the order of first appearance, which a map would
  // replace by its own.
  std::vector<std::pair<std::string, int>> counted;
  for (const Placement& placement : site.placements) {
    const PlanCamera& camera = placement.plan.camera;
    std::string item = cameraWording(camera);
    if (!camera.cameraModel.empty()) item += ", lens " + lensWording(camera);
    // Placements count as the same equipment when their wordings are equal, so whatever the
    // wording leaves out does not part them.
    const auto found = std::find_if(counted.begin(), counted.end(),
                                    [&item](const auto& entry) { return entry.first == item; });
    if (found == counted.end()) {
      counted.emplace_back(item, 1);
    } else {
      ++found->second;
    }
  }
  std::vector<std::string> lines;
  for (const auto& [item, count] : counted) lines.push_back(item + " × " + std::to_string(count));
  return lines;
}

// A text of several lines on one line of the title page.
std::string oneLine(std::string text) {
  // A line break becomes a comma and the second loop puts a space after it: "North gate\nSouth
  // gate" turns into "North gate, South gate".
  for (char& c : text) {
    if (c == '\n') c = ',';
  }
  std::string spaced;
  for (char c : text) {
    spaced += c;
    if (c == ',') spaced += ' ';
  }
  // "Road,, " from a line ending in a comma reads once.
  for (std::size_t at; (at = spaced.find(",, ")) != std::string::npos;) spaced.erase(at, 1);
  return spaced;
}

CsvCell numberCell(double value) {
  return {numberText(value), Kind::Number};
}

CsvCell textCell(std::string text) {
  return {std::move(text), Kind::Text};
}

// Without this case a site with no tasks would read "0 of 0 with a task".
std::string meetingText(const SiteSummary& summary) {
  if (summary.withTask == 0) return "no placement has a task";
  return std::to_string(summary.meetingTask) + " of " + std::to_string(summary.withTask) +
         " with a task";
}

// A placement made outside a site (a test's, a script's) has no number yet.
std::string numberOnTheDrawing(const Placement& placement) {
  return placement.number > 0 ? std::to_string(placement.number) : std::string();
}

// Cells for reading, with the unit beside the number, where csvCell leaves the unit to the
// heading. A column that has no case here prints empty, so one added to SiteSummaryColumns needs
// its case as well.
std::string summaryCell(SiteColumn column, const Placement& placement,
                        const PlacementFigures& figures) {
  const PlannerPlan& plan = placement.plan;
  switch (column) {
    case SiteColumn::Number: return numberOnTheDrawing(placement);
    case SiteColumn::Name: return placement.name;
    case SiteColumn::Camera: return cameraWording(plan.camera);
    case SiteColumn::Lens: return lensWording(plan.camera);
    case SiteColumn::FocalLength: return numberText(plan.focalLength) + " mm";
    case SiteColumn::CameraHeight: return numberText(plan.cameraHeight) + " m";
    case SiteColumn::Tilt: return figures.tilt().text;
    case SiteColumn::TargetHeight: return numberText(plan.targetHeight) + " m";
    case SiteColumn::TargetDistance: return numberText(plan.targetDistance) + " m";
    case SiteColumn::Density: return figures.density().text;
    case SiteColumn::Level: return figures.level().text;
    case SiteColumn::Task: {
      // taskText gives an empty text for a placement without a task, which the table shows as
      // "none".
      const std::string task = taskText(placement, figures.task);
      return task.empty() ? "none" : task;
    }
    case SiteColumn::BlindZone: return figures.blindZone().text;
    case SiteColumn::FarEdge: return figures.farEdge().text;
    case SiteColumn::Storage: return storageText(figures.storageBytes);
    default: break;
  }
  return {};
}

std::vector<std::string> summaryRow(const Placement& placement, const PlacementFigures& figures) {
  std::vector<std::string> row;
  for (const SiteColumn column : SiteSummaryColumns) {
    row.push_back(summaryCell(column, placement, figures));
  }
  return row;
}

// A column that holds numbers keeps the words of a figure that is no number for the notes on the
// figures, which stand after it.
CsvCell csvCell(SiteColumn column, const Placement& placement, const PlacementFigures& figures,
                std::string& figureNotes) {
  // There is no default here, so that a compiler can warn when a SiteColumn has no case.
  const PlannerPlan& plan = placement.plan;
  switch (column) {
    case SiteColumn::Number: return numberCell(placement.number);
    case SiteColumn::Name: return textCell(placement.name);
    case SiteColumn::Camera: return textCell(cameraWording(plan.camera));
    case SiteColumn::Lens: return textCell(lensWording(plan.camera));
    case SiteColumn::SensorWidth: return numberCell(plan.camera.sensorWidth);
    case SiteColumn::SensorHeight: return numberCell(plan.camera.sensorHeight);
    case SiteColumn::Pixels: return numberCell(plan.camera.pixels);
    case SiteColumn::FocalLength: return numberCell(plan.focalLength);
    case SiteColumn::CameraHeight: return numberCell(plan.cameraHeight);
    case SiteColumn::Tilt: return numericCell(figures.tilt(), "Tilt", figureNotes);
    case SiteColumn::TargetHeight: return numberCell(plan.targetHeight);
    case SiteColumn::TargetDistance: return numberCell(plan.targetDistance);
    case SiteColumn::Density: return numericCell(figures.density(), "Density", figureNotes);
    case SiteColumn::Level: return figureCell(figures.level());
    case SiteColumn::Task: return textCell(plan.task.levelToMeet);
    case SiteColumn::TaskMet:
      // The outcome alone, since the level stands in the Task column; empty without a task.
      return textCell(figures.task == TaskOutcome::NoTask ? ""
                      : figures.task == TaskOutcome::Met  ? "met"
                                                          : "not met");
    case SiteColumn::BlindZone: return numericCell(figures.blindZone(), "Blind zone", figureNotes);
    case SiteColumn::FarEdge: return numericCell(figures.farEdge(), "Far edge", figureNotes);
    case SiteColumn::Bitrate: return numberCell(figures.bitrate);
    case SiteColumn::Hours: return numberCell(placement.hoursADay);
    case SiteColumn::BitrateSource:
      return textCell(std::string(bitrateSourceName(placement.recording.source)));
    // storageFigure puts gigabytes at index 0 and tebibytes at index 1; changing its order would
    // swap these two columns.
    case SiteColumn::Storage: return figureCell(storageFigure(figures.storageBytes), 0);
    case SiteColumn::StorageTebibytes: return figureCell(storageFigure(figures.storageBytes), 1);
    // Reads what numericCell has gathered so far. A numeric column that came after this one in
    // SiteCsvColumns would add its words too late, and they would be lost with the row.
    case SiteColumn::FigureNotes: return textCell(figureNotes);
    case SiteColumn::Notes: return textCell(placement.notes);
  }
  return {};
}

}  // namespace

ReportDocument siteReport(const Site& site, std::string date, std::string_view sitePath) {
  // A default WorkProgress has no cancel flag, so stopped() stays false and the optional holds a
  // report.
  return *siteReport(site, std::move(date), WorkProgress{}, sitePath);
}

std::optional<ReportDocument> siteReport(const Site& site, std::string date,
                                         const WorkProgress& progress, std::string_view sitePath) {
  // The cancel flag is read in the placement loop alone; a cancel that comes during the drawings
  // or the title page still returns the whole report.
  ReportDocument report;
  report.title = site.name;
  for (const SiteColumn column : SiteSummaryColumns) {
    report.summary.header.emplace_back(siteHeading(column, SiteWriter::Summary));
  }
  // Runs parallel to site.placements, entry i for placement i, as summaryOf expects.
  std::vector<PlacementFigures> all;
  for (const Placement& placement : site.placements) {
    if (progress.stopped()) return std::nullopt;
    PlacementFigures figures = figuresOf(site, placement);
    report.summary.rows.push_back(summaryRow(placement, figures));
    // Headed as the drawing names the camera: its number, then its name.
    const std::string number = numberOnTheDrawing(placement);
    // Placement 3 named "Gate" is headed "3 Gate"; one without a number has its name alone.
    PlacementPage page =
        placementPage(number.empty() ? placement.name : number + " " + placement.name,
                      planCameraText(placement.plan.camera), placement.plan, figures.plan);
    // Relies on placementPage returning the inputs as block 0 and the results as block 1. The
    // lines below go after its own. `inputs` and `results` refer into `page`, so no block may be
    // added while they are in use.
    std::vector<ReportLine>& inputs = page.blocks[0].lines;
    inputs.push_back({"Bitrate", bitrateCellText(placement, figures)});
    // Set for an estimated bitrate alone, so a typed or measured one gets no line about
    // assumptions.
    if (figures.estimate) {
      inputs.push_back({"Estimated for", recordingText(placement) + " at " +
                                             numberText(placement.plan.task.frameRate) +
                                             " fps; its factors are assumptions (see the help)"});
    }
    inputs.push_back({"Recording [h a day]", numberText(placement.hoursADay)});
    if (!placement.notes.empty()) inputs.push_back({"Notes", oneLine(placement.notes)});
    std::vector<ReportLine>& results = page.blocks[1].lines;
    if (figures.task != TaskOutcome::NoTask) {
      results.push_back({"Task", taskText(placement, figures.task)});
    }
    results.push_back({"Storage for " + std::to_string(site.retentionDays) + " days",
                       storageText(figures.storageBytes)});
    // The page is moved away here, which ends the use of `inputs` and `results`; `figures`
    // follows, having served the row and the page.
    report.placements.push_back(std::move(page));
    all.push_back(std::move(figures));
    // Told after the push, so the count includes this placement and reaches the total at the last
    // one.
    progress.step(all.size(), site.placements.size());
  }
  // One object answers for all floors below, asked by floor and by placement index.
  DrawingCoverage covered(coverageOf(site));
  const DensityEdition& levels = densityEdition(site.edition);
  for (std::size_t floor = 0; floor < site.floors.size(); ++floor) {
    const Floor& shown = site.floors[floor];
    DrawingPage page;
    page.floor = shown.name;
    page.planPath = planPath(shown.planFile, sitePath);
    page.kind = planKind(shown.planFile);
    page.planPage = shown.planPage;
    // Without a plan file one drawing unit is one metre. A plan starts from the unscaled value,
    // and a scale replaces it where metresPerUnit can work one out; otherwise value_or keeps the
    // starting value.
    page.metresPerUnit = shown.planFile.empty() ? 1 : UnscaledMetresPerUnit;
    if (shown.scale) page.metresPerUnit = metresPerUnit(*shown.scale).value_or(page.metresPerUnit);
    page.north = shown.north;
    // The page holds a pointer, so the edition has to outlive the report.
    page.edition = &densityEdition(site.edition);
    // `row` counts through all placements of the site, not those of this floor, because seenOn is
    // asked with that index.
    for (std::size_t row = 0; row < site.placements.size(); ++row) {
      const Placement& placement = site.placements[row];
      // A placement that has no position is on no drawing, though it keeps its table row and its
      // page.
      if (!placement.position || placement.position->floor != floor) continue;
      std::optional<Footprint> footprint;
      // The footprint is worked out around the camera first and then put at its position on the
      // floor. Where there is none, the camera is still drawn.
      if (const auto local = localFootprint(placement.plan, site.edition)) {
        footprint = placedFootprint(*local, *placement.position);
      }
      std::optional<coverage::Area> seen;
      // A null pointer means no seen area for this camera. The area is copied, as the page leaves
      // this function and `covered` does not.
      if (const coverage::Area* sight = covered.seenOn(floor, row)) seen = *sight;
      page.cameras.push_back(
          {placement.number, placement.name, *placement.position, footprint, std::move(seen)});
    }
    for (const FloorWall& wall : shown.walls) page.walls.push_back(wall.shape);
    for (const FloorObstacle& obstacle : shown.obstacles)
      page.obstacles.push_back(obstacle.shape.outline);
    const std::vector<ZoneRow>& zoneRows = covered.zonesOn(floor);
    // Zone z of the floor belongs to row z of the coverage; the second bound keeps the index
    // inside the shorter of the two.
    for (std::size_t z = 0; z < shown.zones.size() && z < zoneRows.size(); ++z) {
      page.zones.push_back(
          {shown.zones[z].name + ": " + shown.zones[z].level + " " + metText(zoneRows[z], levels),
           shown.zones[z].outline});
    }
    // A floor with neither a camera nor a plan gets no page, even if it has walls or zones.
    if (!page.cameras.empty() || !page.planPath.empty()) report.drawings.push_back(std::move(page));
  }
  // Has to come after the placement loop, which fills `all`.
  const SiteSummary summary = summaryOf(site, all);
  report.totals = {{"Cameras", std::to_string(summary.cameras)},
                   {"Meeting their task", meetingText(summary)},
                   {"Total bitrate", bitrateText(summary.bitrate)},
                   {"Total storage", storageText(summary.storageBytes)}};
  const std::vector<ZoneRow> zones = siteCoverage(site);
  const DensityEdition& edition = densityEdition(site.edition);
  report.coverage.header = {"Zone", "Floor", "Level needed", "Area", "Seen at that level", "Met"};
  for (const ZoneRow& zone : zones) {
    // Null when the edition has no level of that name; the "Seen at that level" cell then stays
    // empty.
    const DensityLevel* needed = levelNamed(edition, zone.level);
    // coverageText takes the level's index, found as the distance from the first level: the third
    // level gives 2. This holds because levelNamed points into the edition's own list.
    const std::string seen =
        needed
            ? coverageText(zone, edition, static_cast<std::size_t>(needed - edition.levels.data()))
            : std::string();
    // The added 1e-9 lifts an area that arithmetic left a hair under a tenth: 12.2999999999 goes
    // to cutDownTenths as just over 12.3. A zone whose floor index is out of range makes at()
    // throw.
    report.coverage.rows.push_back({zone.name, site.floors.at(zone.floor).name, zone.level,
                                    cutDownTenths(zone.coverage.area + 1e-9) + " m²", seen,
                                    metText(zone, edition)});
  }
  const SiteDetails& details = site.details;
  std::vector<ReportLine>& title = report.titleLines;
  // For the details a user may leave empty: no text, no line. Lines pushed directly below are
  // printed in any case. The order of the calls is the order on the page.
  const auto given = [&title](std::string label, std::string text) {
    if (!text.empty()) title.push_back({std::move(label), std::move(text)});
  };
  given("Client", details.client);
  given("Address", oneLine(details.address));
  std::string designer = details.designer;
  // Name and company are joined by a comma when both are given; either one stands alone without
  // it.
  if (!details.company.empty()) designer += (designer.empty() ? "" : ", ") + details.company;
  given("Designed by", designer);
  // The same text as on the title page, empty when neither name nor company is given.
  report.author = designer;
  report.subject = "Site report: surveillance cameras";
  // With both details the subject reads "Site report: surveillance cameras for <client> at
  // <address>"; an empty one drops out with its preposition.
  if (!details.client.empty()) report.subject += " for " + details.client;
  if (!details.address.empty()) report.subject += " at " + oneLine(details.address);
  given("Revision", details.revision);
  given("Date issued", details.dateIssued);
  // The last use of `date`, so it can be moved.
  title.push_back({"Date", std::move(date)});
  title.push_back({"Density levels", std::string(densityEdition(site.edition).name)});
  title.push_back({"Cameras", std::to_string(summary.cameras)});
  title.push_back({"Meeting their task", meetingText(summary)});
  title.push_back({"Retention", std::to_string(site.retentionDays) + " days"});
  title.push_back({"Total bitrate", bitrateText(summary.bitrate)});
  title.push_back({"Total storage", storageText(summary.storageBytes)});
  title.push_back({"Recorder", site.recorder
                                   ? recorderSummary(*site.recorder, summary, site.retentionDays)
                                   : std::string("none planned")});
  const std::vector<std::string> equipment = equipmentLines(site);
  for (std::size_t i = 0; i < equipment.size(); ++i) {
    // Just the first line is labelled; the empty labels after it make the rest read as one list.
    title.push_back({i == 0 ? "Equipment" : "", equipment[i]});
  }
  given("Notes", oneLine(details.notes));
  if (!zones.empty()) title.push_back({"Zones", zonesSummary(zones)});
  return report;
}

CsvTable siteCsvTable(const Site& site) {
  // Holds a table for the same reason as in siteReport: an empty progress cannot be cancelled.
  return *siteCsvTable(site, WorkProgress{});
}

std::optional<CsvTable> siteCsvTable(const Site& site, const WorkProgress& progress) {
  CsvTable table;
  for (const SiteColumn column : SiteCsvColumns) {
    table.header.emplace_back(siteHeading(column, SiteWriter::Csv));
  }
  for (const Placement& placement : site.placements) {
    if (progress.stopped()) return std::nullopt;
    const PlacementFigures figures = figuresOf(site, placement);
    // Starts empty for each row, so the words of one placement do not run into the next.
    std::string figureNotes;
    // Refers into table.rows and is good until the next emplace_back, which may move the rows; it
    // is taken anew for each placement.
    std::vector<CsvCell>& row = table.rows.emplace_back();
    for (const SiteColumn column : SiteCsvColumns) {
      row.push_back(csvCell(column, placement, figures, figureNotes));
    }
    progress.step(table.rows.size(), site.placements.size());
  }
  return table;
}

}  // namespace tarvisk
