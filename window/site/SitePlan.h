#pragma once

// The site window's model: one site, its table of placements with their figures, the commands on
// the table with undo and redo, and the link to the mounting planner.
//
// How the pieces meet: every figure comes from the plan engine (figuresOf), so the table shows
// what the planner shows. A placement chosen in the table opens in the program's planner
// (MountingPlanner::openPlan); each edit there raises PlanEdited, and the placement takes the
// planner's plan, its row is recalculated and Changed is raised. The site's edition is the
// program's DensityChoice while the site is open: opening a site chooses it, and choosing another
// changes the site. Files are bytes here; the window reads and writes them.
//
// The site's history: every change of the site is one step of one history, undone and redone
// whole. A command of the model takes a copy of the site, changes site_, and hands the copy to
// change() with the step's name ("Rename Gate"); from outside, apply() does the same for any edit
// of the site. An edit made in the planner on the open placement is a step of its own ("Edit
// Front door: camera height"); while the same box of the same placement is typed in, its edits
// merge into that one step, as a document program merges consecutive typing. Undoing a step
// recalculates the rows and shows the open placement in the planner as it now is.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planner/MountingPlanner.h"
#include "report/WorkProgress.h"
#include "site/PlacementFigures.h"
#include "site/Site.h"
#include "site/SiteColumns.h"
#include "site/SiteFile.h"
#include "tips/DensityChoice.h"

namespace tarvisk {

class DrawingCoverage;

inline constexpr std::string_view SiteTitle = "Site plan";
inline constexpr std::string_view SitePlanCommand = "Site plan…";

// The site's own fields as the details dialog shows and takes them: numbers as typed.
struct SiteEntry {
  std::string name;
  SiteDetails details;
  std::string retentionDays;
  bool hasRecorder = false;
  std::string disks;
  std::string diskTerabytes;
  RaidLevel raid = RaidLevel::None;
  std::string fillLimit;
  std::string channels;
  std::string bandwidth;
};

// A placement's recording and notes as its dialog shows and takes them.
struct RecordingEntry {
  BitrateSource source = BitrateSource::Typed;
  std::string bitrate;  // used when typed or measured
  std::string hoursADay;
  Codec codec = Codec::H264;
  Scene scene = Scene::Typical;
  bool smartCodec = false;
  std::string notes;
};

// A cell as the table shows it, and what it sorts by: a number where there is one.
struct SiteCell {
  std::string text;
  std::optional<double> number;
};

// A site file read and every placement figured, ready to replace the open site: the long part
// of opening a large file, which touches no window and so may run on a thread of its own.
struct ReadSite {
  SiteReading reading;
  std::vector<PlacementFigures> figures;  // one a placement, once the site was read
};

// A step for the file read, then one a placement figured; none when cancelled.
std::optional<ReadSite> readSiteFigured(std::string_view bytes, const WorkProgress& progress = {});

class SitePlan {
 public:
  SitePlan(MountingPlanner& planner, DensityChoice& densityChoice);
  SitePlan(const SitePlan&) = delete;
  SitePlan& operator=(const SitePlan&) = delete;
  ~SitePlan();

  // Raised after every change of the site, its figures or its state.
  std::function<void()> Changed;
  // The one row the last change touched, when it touched one row alone (a keystroke in the
  // planner on the open placement); none when any row may have changed.
  std::optional<std::size_t> changedRow() const { return changedRow_; }

  const Site& site() const { return site_; }
  const std::vector<PlacementFigures>& figures() const { return figures_; }
  bool modified() const { return modified_; }
  // The file the site was read from or saved to; empty for a new site.
  const std::string& path() const { return path_; }
  // "Harbour office (harbour-office.tarvisk) – Site plan", with "*" before it while unsaved.
  std::string title() const;
  // "4 cameras, 2 of 3 meet their task, 16.1 Mbit/s in all, 5184.0 GB, 4.72 TiB for 30 days";
  // "no placement has a task" when none has one; and "; 1 of 2 zones met" on a site with zones.
  std::string summaryText() const;
  // "Recorder: 4 × 4 TB in RAID 5, 9.6 TB usable at 80 %: keeps 34 days of the 30 asked; 4 of 16
  // channels, 16.1 of 160 Mbit/s"; "No recorder planned." without one.
  std::string recorderText() const;

  // The table's cells: the columns of SiteTableColumns (site/SiteColumns.h).
  static std::string_view heading(SiteColumn column);
  SiteCell cell(std::size_t row, SiteColumn column) const;

  // The planner's current plan as a new placement after the others; the row it got.
  std::size_t add();
  std::size_t duplicate(std::size_t row);
  // A name that is empty or another placement's is refused, with why.
  std::optional<std::string> rename(std::size_t row, std::string_view name);
  void remove(std::size_t row);
  // The placement moves to `to`; the others keep their order.
  void move(std::size_t row, std::size_t to);
  // The placement stands there on the drawing, or (none) is taken off it. Its figures stay.
  void place(std::size_t row, std::optional<DrawingPosition> position);
  // The floors as edited on the drawing: their plans, scales and north. A placement whose floor
  // is gone is taken off the drawing.
  void changeFloors(std::vector<Floor> floors);
  // The site's fields, all at once as one command; a bad value is refused with why, and nothing
  // changes.
  SiteEntry siteEntry() const;
  std::optional<std::string> setSite(const SiteEntry& entry);
  RecordingEntry recordingEntry(std::size_t row) const;
  std::optional<std::string> setRecording(std::size_t row, const RecordingEntry& entry);
  // A cell typed in the table: the name, the bitrate (which it makes typed) or the hours a day.
  bool editable(SiteColumn column) const;
  std::string editText(std::size_t row, SiteColumn column) const;
  std::optional<std::string> editCell(std::size_t row, SiteColumn column, std::string_view text);
  // The placement's plan replaced as one step to undo: a camera chosen for it, with its f.
  void setPlan(std::size_t row, PlannerPlan plan);
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  // The step Undo and Redo would take back or make again: "Edit Gate: camera height".
  std::string undoName() const { return undo_.empty() ? std::string() : undo_.back().name; }
  std::string redoName() const { return redo_.empty() ? std::string() : redo_.back().name; }
  // Any edit of the site as one step named `name`, for commands outside this model.
  void apply(std::string name, const std::function<void(Site&)>& edit);
  void undo();
  void redo();

  // The placement opens in the planner, which plans it until closePlacement.
  void openPlacement(std::size_t row);
  void closePlacement();
  // The row open in the planner; none while the planner plans its own.
  std::optional<std::size_t> openRow() const;

  // A fresh, empty site, saved nowhere.
  void startNew();
  // The file's bytes replace the site; a bad file leaves it as it was. Gives the problem, or
  // none; the notes say what the file held that was read differently.
  std::optional<std::string> open(std::string_view bytes, std::string path,
                                  std::vector<std::string>* notes = nullptr);
  // The same, from a file read and figured already (readSiteFigured).
  std::optional<std::string> open(ReadSite read, std::string path,
                                  std::vector<std::string>* notes = nullptr);
  // The bytes to write; once they are written, saved() marks the site saved there.
  // The plans are named from the folder of `path` (where the site was read from or last saved,
  // when empty).
  std::string fileBytes(std::string_view path = {}) const;
  void saved(std::string path);

 private:
  // A change of one row's place on the drawing touches no figure: only that row is told.
  void change(Site before, std::optional<std::size_t> row = std::nullopt, std::string name = {});
  void restore(Site site);
  void recalculate();
  void recalculate(std::size_t row);
  void takePlanEdit();
  void reopen();
  void notify();
  void notifyRow(std::size_t row);

  MountingPlanner& planner_;
  DensityChoice& densityChoice_;
  DensityChoice::ListenerId densityListener_;
  Site site_;
  std::vector<PlacementFigures> figures_;
  // A step: the site as it was on the other side of it, and the step's name.
  struct SiteStep {
    std::string name;
    Site site;
  };
  std::vector<SiteStep> undo_;
  std::vector<SiteStep> redo_;
  // The placement and input of the planner edit that the last step holds; empty once any other
  // step is taken, undone or redone.
  std::string mergingEdit_;
  std::string openName_;
  std::string path_;
  bool modified_ = false;
  bool choosingEdition_ = false;
  std::optional<std::size_t> changedRow_;
  // The zones' coverage for the summary, worked out again only where the site changed.
  std::unique_ptr<DrawingCoverage> coverage_;
};

}  // namespace tarvisk
