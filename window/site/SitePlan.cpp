#include "site/SitePlan.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "calculators/NumberText.h"
#include "site/SiteFile.h"
#include "site/Utf8.h"

namespace tarvisk {

namespace {

constexpr std::string_view NewPlacementName = "Placement";

std::string lensText(const PlanCamera& camera) {
  if (camera.cameraModel.empty()) return "own camera";
  if (!camera.lensModel.empty()) return camera.lensModel;
  return lensRangeOf(camera) ? "built-in" : "none";
}

std::string cameraText(const PlanCamera& camera) {
  if (camera.cameraModel.empty()) return planCameraText(camera);
  return camera.cameraModel;
}

SiteCell metres(double value) {
  return {numberText(value) + " m", value};
}

// The leading number of a figure as the planner shows it ("3.5 m", "193.9 px/m, …").
std::optional<double> leadingNumber(const std::string& text) {
  const std::optional<double> value = parseStrict(text.substr(0, text.find(' ')));
  return value;
}

}  // namespace

SitePlan::SitePlan(MountingPlanner& planner, DensityChoice& densityChoice)
    : planner_(planner), densityChoice_(densityChoice) {
  site_.edition = densityChoice_.standard();
  densityListener_ = densityChoice_.addListener([this] {
    if (choosingEdition_ || densityChoice_.standard() == site_.edition) return;
    changeEdition(site_, densityChoice_.standard());
    modified_ = true;
    recalculate();
    notify();
  });
  planner_.PlanEdited = [this] { takePlanEdit(); };
  planner_.PlanClosed = [this] {
    openName_.clear();
    notify();
  };
}

SitePlan::~SitePlan() {
  planner_.PlanEdited = nullptr;
  planner_.PlanClosed = nullptr;
  densityChoice_.removeListener(densityListener_);
}

std::string SitePlan::title() const {
  std::string title = modified_ ? "*" : "";
  title += site_.name.empty() ? std::string("Untitled site") : site_.name;
  if (!path_.empty()) {
    title += " (" + std::filesystem::path(path_).filename().string() + ")";
  }
  return title + " – " + std::string(SiteTitle);
}

std::string SitePlan::summaryText() const {
  const SiteSummary summary = summaryOf(site_, figures_);
  std::string text = std::to_string(summary.cameras) +
                     (summary.cameras == 1 ? " camera, " : " cameras, ") +
                     std::to_string(summary.meetingTask) + " of " +
                     std::to_string(summary.withTask) + " meet their task, " +
                     bitrateText(summary.bitrate) + " in all, " + storageText(summary.storageBytes);
  return text + " for " + std::to_string(site_.retentionDays) + " days";
}

std::string_view SitePlan::heading(SiteColumn column) {
  switch (column) {
    case SiteColumn::Name: return "Placement";
    case SiteColumn::Camera: return "Camera";
    case SiteColumn::Lens: return "Lens";
    case SiteColumn::FocalLength: return "f [mm]";
    case SiteColumn::CameraHeight: return "Camera height";
    case SiteColumn::TargetHeight: return "Target height";
    case SiteColumn::TargetDistance: return "Target distance";
    case SiteColumn::Density: return "Density on the target";
    case SiteColumn::Level: return "Level reached";
    case SiteColumn::Task: return "Task";
    case SiteColumn::BlindZone: return "Blind zone";
    case SiteColumn::FarEdge: return "Far edge at target height";
    case SiteColumn::Storage: return "Storage";
  }
  return {};
}

SiteCell SitePlan::cell(std::size_t row, SiteColumn column) const {
  if (row >= site_.placements.size()) return {};
  const Placement& placement = site_.placements[row];
  const PlacementFigures& figures = figures_[row];
  const PlannerPlan& plan = placement.plan;
  switch (column) {
    case SiteColumn::Name: return {placement.name, std::nullopt};
    case SiteColumn::Camera: return {cameraText(plan.camera), std::nullopt};
    case SiteColumn::Lens: return {lensText(plan.camera), std::nullopt};
    case SiteColumn::FocalLength: return {numberText(plan.focalLength), plan.focalLength};
    case SiteColumn::CameraHeight: return metres(plan.cameraHeight);
    case SiteColumn::TargetHeight: return metres(plan.targetHeight);
    case SiteColumn::TargetDistance: return metres(plan.targetDistance);
    case SiteColumn::Density: return {figures.density, figures.densityValue};
    case SiteColumn::Level: return {figures.level, figures.densityValue};
    case SiteColumn::Task: {
      const std::string text = taskText(placement, figures.task);
      return {text.empty() ? std::string("none") : text, std::nullopt};
    }
    case SiteColumn::BlindZone: return {figures.blindZone, leadingNumber(figures.blindZone)};
    case SiteColumn::FarEdge: return {figures.farEdge, leadingNumber(figures.farEdge)};
    case SiteColumn::Storage: return {storageText(figures.storageBytes), figures.storageBytes};
  }
  return {};
}

std::size_t SitePlan::add() {
  std::vector<Placement> before = site_.placements;
  Placement placement;
  placement.name = unusedName(site_, openName_.empty() ? NewPlacementName : openName_);
  placement.number = nextNumber(site_);
  placement.plan = planner_.planName().empty() ? planner_.currentPlan() : planner_.plan();
  site_.placements.push_back(std::move(placement));
  change(std::move(before));
  return site_.placements.size() - 1;
}

std::size_t SitePlan::duplicate(std::size_t row) {
  if (row >= site_.placements.size()) return row;
  std::vector<Placement> before = site_.placements;
  Placement copy = site_.placements[row];
  copy.name = unusedName(site_, copy.name);
  copy.number = nextNumber(site_);
  site_.placements.insert(site_.placements.begin() + static_cast<std::ptrdiff_t>(row) + 1, copy);
  change(std::move(before));
  return row + 1;
}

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
  std::vector<Placement> before = site_.placements;
  const bool open = placement.name == openName_;
  placement.name = std::string(name);
  if (open) openName_ = placement.name;
  change(std::move(before));
  if (open) planner_.openPlan(placement.plan, placement.name);
  return std::nullopt;
}

void SitePlan::remove(std::size_t row) {
  if (row >= site_.placements.size()) return;
  std::vector<Placement> before = site_.placements;
  site_.placements.erase(site_.placements.begin() + static_cast<std::ptrdiff_t>(row));
  change(std::move(before));
}

void SitePlan::move(std::size_t row, std::size_t to) {
  const std::size_t count = site_.placements.size();
  if (row >= count || to >= count || row == to) return;
  std::vector<Placement> before = site_.placements;
  Placement moving = std::move(site_.placements[row]);
  site_.placements.erase(site_.placements.begin() + static_cast<std::ptrdiff_t>(row));
  site_.placements.insert(site_.placements.begin() + static_cast<std::ptrdiff_t>(to),
                          std::move(moving));
  change(std::move(before));
}

void SitePlan::undo() {
  if (undo_.empty()) return;
  redo_.push_back(site_.placements);
  std::vector<Placement> placements = std::move(undo_.back());
  undo_.pop_back();
  restore(std::move(placements));
}

void SitePlan::redo() {
  if (redo_.empty()) return;
  undo_.push_back(site_.placements);
  std::vector<Placement> placements = std::move(redo_.back());
  redo_.pop_back();
  restore(std::move(placements));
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

void SitePlan::startNew() {
  closePlacement();
  site_ = Site{};
  site_.edition = densityChoice_.standard();
  path_.clear();
  undo_.clear();
  redo_.clear();
  modified_ = false;
  recalculate();
  notify();
}

std::optional<std::string> SitePlan::open(std::string_view bytes, std::string path,
                                          std::vector<std::string>* notes) {
  SiteReading reading = readSite(bytes);
  if (!reading.site) return reading.problem;
  closePlacement();
  site_ = std::move(*reading.site);
  path_ = std::move(path);
  undo_.clear();
  redo_.clear();
  modified_ = false;
  choosingEdition_ = true;
  densityChoice_.choose(site_.edition);
  choosingEdition_ = false;
  recalculate();
  if (notes) *notes = std::move(reading.notes);
  notify();
  return std::nullopt;
}

std::string SitePlan::fileBytes() const {
  return writeSite(site_);
}

void SitePlan::saved(std::string path) {
  path_ = std::move(path);
  modified_ = false;
  notify();
}

void SitePlan::change(std::vector<Placement> before) {
  undo_.push_back(std::move(before));
  redo_.clear();
  modified_ = true;
  recalculate();
  reopen();
  notify();
}

void SitePlan::restore(std::vector<Placement> placements) {
  site_.placements = std::move(placements);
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

void SitePlan::recalculate() {
  figures_.clear();
  for (const Placement& placement : site_.placements) {
    figures_.push_back(placements_.figures(site_, placement));
  }
}

void SitePlan::recalculate(std::size_t row) {
  figures_[row] = placements_.figures(site_, site_.placements[row]);
}

void SitePlan::takePlanEdit() {
  const std::optional<std::size_t> row = openRow();
  if (!row || planner_.planName() != openName_) return;
  Placement& placement = site_.placements[*row];
  if (placement.plan == planner_.plan()) return;
  placement.plan = planner_.plan();
  modified_ = true;
  recalculate(*row);
  notifyRow(*row);
}

void SitePlan::notify() {
  changedRow_.reset();
  if (Changed) Changed();
}

void SitePlan::notifyRow(std::size_t row) {
  changedRow_ = row;
  if (Changed) Changed();
}

}  // namespace tarvisk
