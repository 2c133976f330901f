/*
 * Holds the site being edited and keeps its placements, their figures, the undo history and the
 * planner's open plan in step. An editing method copies the site, alters it and hands the copy to
 * `change`, which stores it for undo, works the figures out again where needed and tells the
 * listener. Edits made in the planner come the other way, through `PlanEdited` into
 * `takePlanEdit`, where repeated changes to one input share an undo step. The open placement is
 * known by its name alone, so names must stay unique. `figures_` runs parallel to the placements
 * and must match them before a listener is told.
 */
#include "site/SitePlan.h"

#include "engine/PlanInputs.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "calculators/NumberText.h"
#include "coverage/DrawingCoverage.h"
#include "coverage/SiteCoverage.h"
#include "drawing/PlanFiles.h"
#include "site/SiteFields.h"
#include "site/SiteFile.h"
#include "site/Utf8.h"

namespace tarvisk {

namespace {

constexpr std::string_view NewPlacementName = "Placement";

SiteCell metres(double value) {
  return {numberText(value) + " m", value};
}

SiteCell figureCell(const Figure& figure) {
  return {figure.text, figure.value()};
}

}  // namespace

SitePlan::SitePlan(MountingPlanner& planner, DensityChoice& densityChoice)
    : planner_(planner),
      densityChoice_(densityChoice),
      coverage_(std::make_unique<DrawingCoverage>(coverageOf(site_))) {
  site_.edition = densityChoice_.standard();
  // A change of edition made elsewhere in the program is carried into the site here. It marks the
  // site modified but adds no undo step, which is why `restore` has to bring older copies of the
  // site to the present edition. `choosingEdition_` silences it while `open` sets the edition
  // itself.
  densityListener_ = densityChoice_.addListener([this] {
    if (choosingEdition_ || densityChoice_.standard() == site_.edition) return;
    changeEdition(site_, densityChoice_.standard());
    modified_ = true;
    recalculate();
    notify();
  });
  planner_.PlanEdited = [this] { takePlanEdit(); };
  // This is where the open placement is forgotten, whoever closed the plan; `closePlacement` and
  // `reopen` rely on it and do not clear `openName_` themselves.
  planner_.PlanClosed = [this] {
    openName_.clear();
    notify();
  };
}

// The callbacks hold `this`, so they are taken out before the object goes. The planner and the
// density choice must therefore outlive it.
SitePlan::~SitePlan() {
  planner_.PlanEdited = nullptr;
  planner_.PlanClosed = nullptr;
  densityChoice_.removeListener(densityListener_);
}

// A modified site "Depot" kept in "jobs/depot.tarvisk" gives "*Depot (depot.tarvisk) – " and then
// the program's title; one never saved has no brackets.
std::string SitePlan::title() const {
  std::string title = modified_ ? "*" : "";
  title += site_.name.empty() ? std::string("Untitled site") : site_.name;
  if (!path_.empty()) {
    title += " (" + std::filesystem::path(path_).filename().string() + ")";
  }
  return title + " – " + std::string(SiteTitle);
}

// With three cameras, two of them with a task and one meeting it, the text starts "3 cameras, 1 of
// 2 meet their task, ". Placements without a task are left out of the second number, so they do
// not read as failures. The zones follow after a semicolon only when there is something to say of
// them.
std::string SitePlan::summaryText() const {
  const SiteSummary summary = summaryOf(site_, figures_);
  const std::string tasks = summary.withTask == 0
                                ? std::string("no placement has a task")
                                : std::to_string(summary.meetingTask) + " of " +
                                      std::to_string(summary.withTask) + " meet their task";
  std::string text = std::to_string(summary.cameras) +
                     (summary.cameras == 1 ? " camera, " : " cameras, ") + tasks + ", " +
                     bitrateText(summary.bitrate) + " in all, " + storageText(summary.storageBytes);
  text += " for " + std::to_string(site_.retentionDays) + " days";
  const std::string zones = zonesSummary(coverage_->siteZones());
  return zones.empty() ? text : text + "; " + zones;
}

std::string SitePlan::recorderText() const {
  if (!site_.recorder) return "No recorder planned.";
  const SiteSummary summary = summaryOf(site_, figures_);
  return recorderSummary(*site_.recorder, summary, site_.retentionDays);
}

std::string_view SitePlan::heading(SiteColumn column) {
  return siteHeading(column, SiteWriter::Table);
}

// A cell is its text and, where the column has one, the number behind it. A row past the end gives
// an empty cell. `row` indexes both the placements and `figures_`, which holds only while the two
// have the same length and order.
SiteCell SitePlan::cell(std::size_t row, SiteColumn column) const {
  if (row >= site_.placements.size()) return {};
  const Placement& placement = site_.placements[row];
  const PlacementFigures& figures = figures_[row];
  const PlannerPlan& plan = placement.plan;
  switch (column) {
    case SiteColumn::Number:
      return {std::to_string(placement.number), static_cast<double>(placement.number)};
    case SiteColumn::Name: return {placement.name, std::nullopt};
    case SiteColumn::Camera: return {cameraWording(plan.camera), std::nullopt};
    case SiteColumn::Lens: return {lensWording(plan.camera), std::nullopt};
    case SiteColumn::FocalLength: return {numberText(plan.focalLength), plan.focalLength};
    case SiteColumn::CameraHeight: return metres(plan.cameraHeight);
    case SiteColumn::TargetHeight: return metres(plan.targetHeight);
    case SiteColumn::TargetDistance: return metres(plan.targetDistance);
    case SiteColumn::Density: return {figures.density().text, figures.densityValue()};
    // The level carries the density's number, since the level's own text has no numeric value.
    case SiteColumn::Level: return {figures.level().text, figures.densityValue()};
    case SiteColumn::Task: {
      const std::string text = taskText(placement, figures.task);
      return {text.empty() ? std::string("none") : text, std::nullopt};
    }
    case SiteColumn::BlindZone: return figureCell(figures.blindZone());
    case SiteColumn::FarEdge: return figureCell(figures.farEdge());
    case SiteColumn::Bitrate: return {bitrateCellText(placement, figures), figures.bitrate};
    case SiteColumn::Hours: return {numberText(placement.hoursADay), placement.hoursADay};
    case SiteColumn::Storage: return {storageText(figures.storageBytes), figures.storageBytes};
    default: break;
  }
  return {};
}

// The new placement goes last and takes over the plan the planner now shows. Its name starts from
// the open placement's, or from the general one when none is open, and `unusedName` keeps it
// unique. Name and number are both settled before the placement joins the site, so it is not
// counted against itself.
std::size_t SitePlan::add() {
  Site before = site_;
  Placement placement;
  placement.name = unusedName(site_, openName_.empty() ? NewPlacementName : openName_);
  placement.number = nextNumber(site_);
  placement.plan = planner_.planName().empty() ? planner_.currentPlan() : planner_.plan();
  site_.placements.push_back(std::move(placement));
  change(std::move(before), std::nullopt, "Add " + site_.placements.back().name);
  return site_.placements.size() - 1;
}

// The copy goes in at the row `nextInSeries` names, not necessarily at the end, and that row is
// returned for the caller to select. A row past the end comes back unchanged and nothing is added.
std::size_t SitePlan::duplicate(std::size_t row) {
  if (row >= site_.placements.size()) return row;
  Site before = site_;
  // Taken by value, because inserting into the vector can move its elements and leave a reference
  // dangling.
  Placement copy = site_.placements[row];
  const SeriesCopy next = nextInSeries(site_, row);
  copy.name = next.name;
  copy.number = nextNumber(site_);
  site_.placements.insert(site_.placements.begin() + static_cast<std::ptrdiff_t>(next.row), copy);
  change(std::move(before), std::nullopt, "Duplicate " + copy.name);
  return next.row;
}

// Returns the reason for refusing a name, or nothing when it was taken or there was nothing to do.
// An unchanged name leaves early; further down, `unusedName` would find it in use by this very
// placement and refuse it.
std::optional<std::string> SitePlan::rename(std::size_t row, std::string_view name) {
  if (row >= site_.placements.size()) return std::nullopt;
  Placement& placement = site_.placements[row];
  if (name == placement.name) return std::nullopt;
  if (name.empty()) return std::string("A placement needs a name.");
  // The file refuses such a name, so the window never makes one.
  if (firstControlCharacter(name)) {
    return std::string("A name may not hold a tab, a line break or another control character.");
  }
  if (unusedName(site_, name) != name) {
    return "Another placement is named \"" + std::string(name) + "\".";
  }
  Site before = site_;
  const bool open = placement.name == openName_;
  placement.name = std::string(name);
  // This must come before `change`, whose `reopen` looks the open placement up by name: with the
  // old name it would find none and close the plan.
  if (open) openName_ = placement.name;
  change(std::move(before), std::nullopt, "Rename " + placement.name);
  // `reopen` opens the plan again only when its values differ, and a rename leaves them alike, so
  // the planner is given the new name here.
  if (open) planner_.openPlan(placement.plan, placement.name);
  return std::nullopt;
}

void SitePlan::remove(std::size_t row) {
  if (row >= site_.placements.size()) return;
  Site before = site_;
  const std::string removed = site_.placements[row].name;
  site_.placements.erase(site_.placements.begin() + static_cast<std::ptrdiff_t>(row));
  change(std::move(before), std::nullopt, "Remove " + removed);
}

// `to` is the row where the placement ends up, counted after it has been taken out. Moving row 0
// to 2 in A, B, C, D leaves B, C, D, and inserting at 2 gives B, C, A, D. As `to` is below the old
// count, it is at most the end of the shortened list.
void SitePlan::move(std::size_t row, std::size_t to) {
  const std::size_t count = site_.placements.size();
  if (row >= count || to >= count || row == to) return;
  Site before = site_;
  Placement moving = std::move(site_.placements[row]);
  site_.placements.erase(site_.placements.begin() + static_cast<std::ptrdiff_t>(row));
  site_.placements.insert(site_.placements.begin() + static_cast<std::ptrdiff_t>(to),
                          std::move(moving));
  change(std::move(before), std::nullopt, "Move " + site_.placements[to].name);
}

// No position takes the placement off the drawing; a position on a floor the site does not have is
// ignored. The row is passed to `change`, so the figures are kept as they are and only this row is
// announced.
void SitePlan::place(std::size_t row, std::optional<DrawingPosition> position) {
  if (row >= site_.placements.size() || site_.placements[row].position == position) return;
  if (position && position->floor >= site_.floors.size()) return;
  Site before = site_;
  site_.placements[row].position = std::move(position);
  change(std::move(before), row);
}

void SitePlan::changeFloors(std::vector<Floor> floors) {
  if (floors.empty() || floors == site_.floors) return;
  Site before = site_;
  site_.floors = std::move(floors);
  // Positions name their floor by index, so those past the new end are dropped. When three floors
  // become two, a placement on floor 2 loses its position and one on floor 1 keeps it. This
  // happens before `change`, so one undo brings back floors and positions together.
  for (Placement& placement : site_.placements) {
    if (placement.position && placement.position->floor >= site_.floors.size()) {
      placement.position.reset();
    }
  }
  change(std::move(before), std::nullopt, std::string("Edit the floors"));
}

// The present site goes on the redo stack under the name of the step being undone, so redoing
// shows the same wording. The name is read before the entry is popped.
void SitePlan::undo() {
  if (undo_.empty()) return;
  redo_.push_back({undo_.back().name, site_});
  Site site = std::move(undo_.back().site);
  undo_.pop_back();
  // Ends the run of merged edits, so the next planner edit gets an undo step of its own and does
  // not join one from before the step back.
  mergingEdit_.clear();
  restore(std::move(site));
}

void SitePlan::redo() {
  if (redo_.empty()) return;
  undo_.push_back({redo_.back().name, site_});
  Site site = std::move(redo_.back().site);
  redo_.pop_back();
  mergingEdit_.clear();
  restore(std::move(site));
}

// `edit` works on the live site, and the result is compared with the copy, so an edit that alters
// nothing leaves no undo step and does not mark the site modified. If it renames or removes the
// open placement, `reopen` closes the plan.
void SitePlan::apply(std::string name, const std::function<void(Site&)>& edit) {
  Site before = site_;
  edit(site_);
  if (site_ == before) return;
  change(std::move(before), std::nullopt, std::move(name));
}

// Without a recorder the entry shows the values of a default `Recorder`, and `hasRecorder` tells
// that none is planned.
SiteEntry SitePlan::siteEntry() const {
  SiteEntry entry;
  entry.name = site_.name;
  entry.details = site_.details;
  entry.retentionDays = std::to_string(site_.retentionDays);
  const Recorder recorder = site_.recorder.value_or(Recorder{});
  entry.hasRecorder = site_.recorder.has_value();
  entry.disks = std::to_string(recorder.disks);
  entry.diskTerabytes = numberText(recorder.diskTerabytes);
  entry.raid = recorder.raid;
  entry.fillLimit = numberText(recorder.fillLimit);
  entry.channels = std::to_string(recorder.channels);
  entry.bandwidth = numberText(recorder.bandwidth);
  return entry;
}

// Everything is checked on a copy and the first fault is returned, so a refused entry leaves the
// site as it was, with no undo step.
std::optional<std::string> SitePlan::setSite(const SiteEntry& entry) {
  Site changed = site_;
  changed.name = entry.name;
  changed.details = entry.details;
  const std::pair<const char*, const std::string*> oneLine[] = {
      {"The site's name", &entry.name},
      {"The client", &entry.details.client},
      {"The designer", &entry.details.designer},
      {"The company", &entry.details.company},
      {"The revision", &entry.details.revision}};
  for (const auto& [what, text] : oneLine) {
    if (auto fault = textFault(what, *text, TextLines::One)) return fault;
  }
  if (auto fault = textFault("The address", entry.details.address, TextLines::Several)) {
    return fault;
  }
  if (auto fault = textFault("The notes", entry.details.notes, TextLines::Several)) return fault;
  if (auto fault = dateFault(entry.details.dateIssued)) return fault;
  const auto retention = readField(RetentionField, entry.retentionDays);
  if (const auto* fault = std::get_if<std::string>(&retention)) return *fault;
  changed.retentionDays = static_cast<int>(std::get<double>(retention));
  // The recorder is built anew from the entry. When none is wanted its fields are not even read,
  // so bad text in them cannot hold up the rest.
  changed.recorder.reset();
  if (entry.hasRecorder) {
    Recorder recorder;
    // The order here is the order in which `values` is taken apart below: disks 0, disk size 1,
    // fill limit 2, channels 3, bandwidth 4. A field added in the middle shifts the indexes after
    // it.
    const std::pair<const FieldBound*, const std::string*> fields[] = {
        {&DisksField, &entry.disks},
        {&DiskSizeField, &entry.diskTerabytes},
        {&FillLimitField, &entry.fillLimit},
        {&ChannelsField, &entry.channels},
        {&BandwidthField, &entry.bandwidth}};
    double values[5] = {};
    for (std::size_t i = 0; i < 5; ++i) {
      const auto read = readField(*fields[i].first, *fields[i].second);
      if (const auto* fault = std::get_if<std::string>(&read)) return *fault;
      values[i] = std::get<double>(read);
    }
    recorder.disks = static_cast<int>(values[0]);
    recorder.diskTerabytes = values[1];
    recorder.raid = entry.raid;
    recorder.fillLimit = values[2];
    recorder.channels = static_cast<int>(values[3]);
    recorder.bandwidth = values[4];
    if (auto fault = recorderFault(recorder)) return fault;
    changed.recorder = recorder;
  }
  if (changed == site_) return std::nullopt;
  Site before = std::move(site_);
  site_ = std::move(changed);
  change(std::move(before), std::nullopt, std::string("Edit the site"));
  return std::nullopt;
}

RecordingEntry SitePlan::recordingEntry(std::size_t row) const {
  RecordingEntry entry;
  if (row >= site_.placements.size()) return entry;
  const Placement& placement = site_.placements[row];
  entry.source = placement.recording.source;
  entry.bitrate = numberText(placement.bitrate);
  entry.hoursADay = numberText(placement.hoursADay);
  entry.codec = placement.recording.codec;
  entry.scene = placement.recording.scene;
  entry.smartCodec = placement.recording.smartCodec;
  entry.notes = placement.notes;
  return entry;
}

std::optional<std::string> SitePlan::setRecording(std::size_t row, const RecordingEntry& entry) {
  if (row >= site_.placements.size()) return std::nullopt;
  Placement changed = site_.placements[row];
  changed.recording = {entry.source, entry.codec, entry.scene, entry.smartCodec};
  changed.notes = entry.notes;
  if (auto fault = textFault("The notes", entry.notes, TextLines::Several)) return fault;
  // An estimated bitrate is not taken from the entry: its text is left unread and the placement
  // keeps the bitrate it had stored, ready for a return to a typed one.
  if (entry.source != BitrateSource::Estimated) {
    const auto bitrate = readField(BitrateField, entry.bitrate);
    if (const auto* fault = std::get_if<std::string>(&bitrate)) return *fault;
    changed.bitrate = std::get<double>(bitrate);
  }
  const auto hours = readField(HoursField, entry.hoursADay);
  if (const auto* fault = std::get_if<std::string>(&hours)) return *fault;
  changed.hoursADay = std::get<double>(hours);
  if (changed == site_.placements[row]) return std::nullopt;
  Site before = site_;
  site_.placements[row] = std::move(changed);
  change(std::move(before), std::nullopt, "Edit " + site_.placements[row].name + ": recording");
  return std::nullopt;
}

bool SitePlan::editable(SiteColumn column) const {
  return column == SiteColumn::Name || column == SiteColumn::Bitrate || column == SiteColumn::Hours;
}

std::string SitePlan::editText(std::size_t row, SiteColumn column) const {
  if (row >= site_.placements.size()) return {};
  const Placement& placement = site_.placements[row];
  switch (column) {
    case SiteColumn::Name: return placement.name;
    // The bitrate in use, which for an estimate is the worked out figure, while `recordingEntry`
    // gives the one stored in the placement.
    case SiteColumn::Bitrate: return numberText(figures_[row].bitrate);
    case SiteColumn::Hours: return numberText(placement.hoursADay);
    default: return {};
  }
}

std::optional<std::string> SitePlan::editCell(std::size_t row, SiteColumn column,
                                              std::string_view text) {
  if (row >= site_.placements.size()) return std::nullopt;
  if (column == SiteColumn::Name) return rename(row, text);
  RecordingEntry entry = recordingEntry(row);
  if (column == SiteColumn::Bitrate) {
    // Leaving the cell without altering its text must change nothing; otherwise merely visiting an
    // estimated bitrate would turn it into a typed one.
    if (text == editText(row, column)) return std::nullopt;
    // A bitrate typed over an estimate becomes the placement's own; a measured one stays measured.
    if (entry.source == BitrateSource::Estimated) entry.source = BitrateSource::Typed;
    entry.bitrate = std::string(text);
  } else if (column == SiteColumn::Hours) {
    entry.hoursADay = std::string(text);
  } else {
    return std::nullopt;
  }
  return setRecording(row, entry);
}

void SitePlan::openPlacement(std::size_t row) {
  if (row >= site_.placements.size()) return;
  openName_ = site_.placements[row].name;
  densityChoice_.choose(site_.edition);
  planner_.openPlan(site_.placements[row].plan, openName_);
  notify();
}

void SitePlan::closePlacement() {
  if (openName_.empty()) return;
  planner_.closePlan();
}

std::optional<std::size_t> SitePlan::openRow() const {
  if (openName_.empty()) return std::nullopt;
  const auto& placements = site_.placements;
  const auto open = std::find_if(placements.begin(), placements.end(),
                                 [this](const Placement& p) { return p.name == openName_; });
  if (open == placements.end()) return std::nullopt;
  return static_cast<std::size_t>(open - placements.begin());
}

// The plan is closed while the old site is still whole, because closing notifies the listener,
// which may then read the site and its figures. The new site takes the edition now chosen, and the
// old history goes, as its steps belong to another site.
void SitePlan::startNew() {
  closePlacement();
  site_ = Site{};
  site_.edition = densityChoice_.standard();
  path_.clear();
  undo_.clear();
  redo_.clear();
  mergingEdit_.clear();
  modified_ = false;
  recalculate();
  notify();
}

// Reads a site and works out its figures without touching any `SitePlan`, so `open` can take over
// the finished result. Nothing comes back only when the work was stopped; an unreadable file
// returns its reading with the problem and no figures. For three placements the progress runs 0,
// 1, 2, 3 of 3.
std::optional<ReadSite> readSiteFigured(std::string_view bytes, const WorkProgress& progress) {
  ReadSite read{readSite(bytes), {}};
  if (progress.stopped()) return std::nullopt;
  if (!read.reading.site) return read;
  const Site& site = *read.reading.site;
  const std::size_t total = site.placements.size();
  progress.step(0, total);
  read.figures.reserve(total);
  for (const Placement& placement : site.placements) {
    if (progress.stopped()) return std::nullopt;
    read.figures.push_back(figuresOf(site, placement));
    progress.step(read.figures.size(), total);
  }
  return read;
}

std::optional<std::string> SitePlan::open(std::string_view bytes, std::string path,
                                          std::vector<std::string>* notes) {
  return open(std::move(*readSiteFigured(bytes)), std::move(path), notes);
}

// A reading without a site returns its problem before anything is touched, so the present site
// stays open and `notes` is left alone.
std::optional<std::string> SitePlan::open(ReadSite read, std::string path,
                                          std::vector<std::string>* notes) {
  SiteReading& reading = read.reading;
  if (!reading.site) return reading.problem;
  closePlacement();
  site_ = std::move(*reading.site);
  path_ = std::move(path);
  undo_.clear();
  redo_.clear();
  mergingEdit_.clear();
  modified_ = false;
  choosingEdition_ = true;
  densityChoice_.choose(site_.edition);
  choosingEdition_ = false;
  // Figured from the same site as it now stands, so they need not be worked out again.
  if (read.figures.size() == site_.placements.size()) {
    figures_ = std::move(read.figures);
  } else {
    recalculate();
  }
  if (notes) *notes = std::move(reading.notes);
  notify();
  return std::nullopt;
}

// Plans are rebased from the site's present path to the new one, on a copy, because the save may
// yet fail. `saved` does the same to the live site once it has succeeded.
std::string SitePlan::fileBytes(std::string_view path) const {
  if (path.empty() || path == path_) return writeSite(site_);
  Site moved = site_;
  rebasePlans(moved, path_, path);
  return writeSite(moved);
}

void SitePlan::saved(std::string path) {
  // Needs the old path as well as the new one, so it comes before `path_` is replaced.
  rebasePlans(site_, path_, path);
  path_ = std::move(path);
  modified_ = false;
  notify();
}

void SitePlan::setPlan(std::size_t row, PlannerPlan plan) {
  if (row >= site_.placements.size() || site_.placements[row].plan == plan) return;
  Site before = site_;
  site_.placements[row].plan = std::move(plan);
  change(std::move(before), std::nullopt, "Choose camera for " + site_.placements[row].name);
}

// Call it after the site has been altered, with the copy from before. A row means that no figures
// need working out and only that row is announced; without one, everything is. The figures come
// before `reopen`, since closing a plan there notifies the listener at once, which must not meet
// figures of the old rows.
void SitePlan::change(Site before, std::optional<std::size_t> row, std::string name) {
  undo_.push_back({std::move(name), std::move(before)});
  redo_.clear();
  mergingEdit_.clear();
  modified_ = true;
  if (row) {
    notifyRow(*row);
    return;
  }
  recalculate();
  reopen();
  notify();
}

// A step back keeps the site's edition, which the program's density choice holds: what it
// restores is read in that edition.
void SitePlan::restore(Site site) {
  if (site.edition != site_.edition) changeEdition(site, site_.edition);
  site_ = std::move(site);
  modified_ = true;
  recalculate();
  reopen();
  notify();
}

// The open placement follows what became of it: gone, it closes; still there, the planner
// shows it as it now is.
void SitePlan::reopen() {
  if (openName_.empty()) return;
  const std::optional<std::size_t> row = openRow();
  if (!row) {
    planner_.closePlan();
    return;
  }
  if (!(planner_.plan() == site_.placements[*row].plan)) {
    planner_.openPlan(site_.placements[*row].plan, openName_);
  }
}

// Brings `figures_` back to one entry for each placement, in the same order, as needed after
// adding, removing or moving rows.
void SitePlan::recalculate() {
  figures_.clear();
  for (const Placement& placement : site_.placements) {
    figures_.push_back(figuresOf(site_, placement));
  }
}

// The planner has just worked out the open placement's figures; while every box holds a value
// they are the plan's own, and need not be worked out twice.
void SitePlan::recalculate(std::size_t row) {
  const Placement& placement = site_.placements[row];
  const PlanFigures& shown = planner_.planFigures();
  const bool whole = std::none_of(
      shown.status.messages().begin(), shown.status.messages().end(),
      [](const StatusMessage& message) { return message.severity == StatusSeverity::Input; });
  // The planner's figures also have to come from the site's own edition. Editions are compared by
  // address, so this relies on `densityEdition` giving the same object each time.
  figures_[row] = whole && shown.edition == &densityEdition(site_.edition)
                      ? figuresOf(site_, placement, shown)
                      : figuresOf(site_, placement);
}

void SitePlan::takePlanEdit() {
  const std::optional<std::size_t> row = openRow();
  // The planner may be showing a plan that is not the open placement's; its edits must not be
  // written into the site.
  if (!row || planner_.planName() != openName_) return;
  Placement& placement = site_.placements[*row];
  if (placement.plan == planner_.plan()) return;
  const std::string input(changedInput(placement.plan, planner_.plan()));
  // Placement and input together identify a run of edits. Changing one input from 4 to 5 to 6
  // leaves a single undo step, back to 4; turning to another input or placement starts a new one.
  // The line break cannot occur in a name, so the two parts cannot run together.
  const std::string edit = placement.name + '\n' + input;
  if (edit != mergingEdit_ || undo_.empty()) {
    // The site is stored before the new plan is written into it, so the step holds the state from
    // before the run began.
    undo_.push_back({"Edit " + placement.name + ": " + input, site_});
    mergingEdit_ = edit;
  }
  redo_.clear();
  placement.plan = planner_.plan();
  modified_ = true;
  // A measured camera's settings rescale the estimates of every placement with its camera.
  if (placement.recording.source == BitrateSource::Measured) {
    recalculate();
    notify();
    return;
  }
  recalculate(*row);
  notifyRow(*row);
}

// An empty `changedRow_` tells the listener that anything may have changed, rows included;
// `notifyRow` sets it when only one row's contents did.
void SitePlan::notify() {
  changedRow_.reset();
  if (Changed) Changed();
}

void SitePlan::notifyRow(std::size_t row) {
  changedRow_ = row;
  if (Changed) Changed();
}

}  // namespace tarvisk
