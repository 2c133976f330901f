#include "site/SitePlan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LoadedWindow.h"
#include "calculators/NumberText.h"
#include "site/SiteFile.h"

namespace tarvisk {
namespace {

struct SitePlanTest : LoadedWindow {
  DensityChoice densityChoice;
  std::optional<MountingPlanner> planner;
  std::optional<SitePlan> site;

  void SetUp() override {
    LoadedWindow::SetUp();
    planner.emplace(form, densityChoice);
    planner->start();
    site.emplace(*planner, densityChoice);
  }

  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const Placement& p : site->site().placements) result.push_back(p.name);
    return result;
  }
};

TEST_F(SitePlanTest, EditsInThePlannerReachTheOpenPlacementAndItsRow) {
  site->add();
  site->openPlacement(0);
  EXPECT_EQ(planner->title(), "Mounting planner – Placement");
  planner->TxtCameraHeight.setText("7.5");
  EXPECT_EQ(site->site().placements[0].plan.cameraHeight, 7.5);
  EXPECT_EQ(site->cell(0, SiteColumn::CameraHeight).text, "7.5 m");
  // The starting plan's 4.8 mm, 1920 px at f 4 mm, now 5.9 m above a face 6 m away: a depth of
  // √(6² + 5.9²) = 8.4149 m and 1920 × 4 ÷ (4.8 × 8.4149) = 190.14 px/m, 57.95 px/ft.
  EXPECT_EQ(site->cell(0, SiteColumn::Density).text, "190.1 px/m, 57.9 px/ft");
  EXPECT_NEAR(*site->cell(0, SiteColumn::Density).number, 190.14, 0.01);
  site->closePlacement();
  EXPECT_EQ(site->openRow(), std::nullopt);
  planner->TxtCameraHeight.setText("9");
  EXPECT_EQ(site->site().placements[0].plan.cameraHeight, 7.5);
}

TEST_F(SitePlanTest, ABadFileLeavesTheOpenSiteAsItWas) {
  site->add();
  const Site before = site->site();
  const auto problem = site->open(R"({"format": "tarvisk-site", "version": 9})", "bad");
  EXPECT_EQ(problem,
            "The site was saved by a newer Tarvisk (file version 9); this one reads up to "
            "version 2.");
  EXPECT_EQ(site->site(), before);
  EXPECT_TRUE(site->modified());
  EXPECT_EQ(site->path(), "");
}

TEST_F(SitePlanTest, OpeningASiteChoosesItsEditionAndAnotherChoiceChangesTheSite) {
  Site saved;
  saved.name = "Old";
  saved.edition = DensityStandard::En2015;
  Placement door;
  door.name = "Door";
  door.plan.task.levelToMeet = "Identify";
  saved.placements.push_back(door);
  ASSERT_EQ(site->open(writeSite(saved), "/tmp/old.tarvisk"), std::nullopt);
  EXPECT_EQ(densityChoice.standard(), DensityStandard::En2015);
  EXPECT_FALSE(site->modified());
  densityChoice.choose(DensityStandard::Iec2025);
  EXPECT_EQ(site->site().edition, DensityStandard::Iec2025);
  // Identify (250 px/m) becomes the new edition's level of the same density.
  EXPECT_EQ(site->site().placements[0].plan.task.levelToMeet, "Characterise");
  EXPECT_TRUE(site->modified());
}

TEST_F(SitePlanTest, CommandsUndoAndRedo) {
  site->add();
  site->add();
  EXPECT_EQ(names(), (std::vector<std::string>{"Placement", "Placement 2"}));
  EXPECT_EQ(site->rename(1, "Gate"), std::nullopt);
  EXPECT_EQ(site->rename(0, "Gate"), "Another placement is named \"Gate\".");
  // What the file would refuse to read back.
  EXPECT_EQ(site->rename(0, "Gate\tNorth"),
            "A name may not hold a tab, a line break or another control character.");
  site->remove(0);
  EXPECT_EQ(names(), (std::vector<std::string>{"Gate"}));
  site->undo();
  EXPECT_EQ(names(), (std::vector<std::string>{"Placement", "Gate"}));
  site->redo();
  EXPECT_EQ(names(), (std::vector<std::string>{"Gate"}));
}

// Each command is one step of the site's history, named for what it did, and undone alone.
TEST_F(SitePlanTest, EveryCommandIsOneNamedStep) {
  using Names = std::vector<std::string>;
  const struct {
    std::string step;
    Names after;
  } steps[] = {
      {"Add Placement", {"Placement"}},
      {"Duplicate Placement 2", {"Placement", "Placement 2"}},
      {"Rename Gate", {"Gate", "Placement 2"}},
      {"Move Gate", {"Placement 2", "Gate"}},
      {"Remove Placement 2", {"Gate"}},
  };
  site->add();
  EXPECT_EQ(site->undoName(), steps[0].step);
  site->duplicate(0);
  EXPECT_EQ(site->undoName(), steps[1].step);
  EXPECT_EQ(site->rename(0, "Gate"), std::nullopt);
  EXPECT_EQ(site->undoName(), steps[2].step);
  site->move(0, 1);
  EXPECT_EQ(site->undoName(), steps[3].step);
  site->remove(0);
  EXPECT_EQ(site->undoName(), steps[4].step);
  EXPECT_EQ(names(), steps[4].after);
  for (std::size_t at = std::size(steps) - 1; at > 0; --at) {
    SCOPED_TRACE(steps[at].step);
    site->undo();
    EXPECT_EQ(site->redoName(), steps[at].step);
    EXPECT_EQ(names(), steps[at - 1].after);
  }
  site->undo();
  EXPECT_EQ(names(), Names{});
  EXPECT_FALSE(site->canUndo());
}

TEST_F(SitePlanTest, AnEmptySiteReadsNothingAndNoTask) {
  EXPECT_EQ(site->summaryText(),
            "0 cameras, no placement has a task, 0.0 Mbit/s in all, 0.0 GB, 0.00 TiB for 30 days");
  EXPECT_EQ(site->recorderText(), "No recorder planned.");
}

// On a site with zones the summary says how many of them get their level on the whole.
TEST_F(SitePlanTest, TheSummaryCountsTheZonesMet) {
  Site zoned;
  zoned.name = "Yard";
  zoned.floors.front().zones.push_back(
      {"Gate", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, "Overview", std::nullopt, {}});
  ASSERT_EQ(site->open(writeSite(zoned), "/tmp/yard.tarvisk"), std::nullopt);
  EXPECT_EQ(site->summaryText(),
            "0 cameras, no placement has a task, 0.0 Mbit/s in all, 0.0 GB, 0.00 TiB for 30 days; "
            "0 of 1 zone met");
}

TEST_F(SitePlanTest, DuplicateGivesTheNextNumberAfterTheSeries) {
  site->add();
  ASSERT_EQ(site->rename(0, "Loading bay"), std::nullopt);
  site->add();
  ASSERT_EQ(site->rename(1, "Loading bay 2"), std::nullopt);
  site->add();
  ASSERT_EQ(site->rename(2, "Gate"), std::nullopt);
  EXPECT_EQ(site->duplicate(0), 2u);
  EXPECT_EQ(names(),
            (std::vector<std::string>{"Loading bay", "Loading bay 2", "Loading bay 3", "Gate"}));
  EXPECT_EQ(site->duplicate(3), 4u);
  EXPECT_EQ(names(), (std::vector<std::string>{"Loading bay", "Loading bay 2", "Loading bay 3",
                                               "Gate", "Gate 2"}));
}

// The site's own fields: a command each, all or nothing.
TEST_F(SitePlanTest, TheSitesFieldsChangeAsOneCommandOrNotAtAll) {
  SiteEntry entry = site->siteEntry();
  entry.name = "Depot";
  entry.details = {"Client", "Road 1", "Ann", "Berg", "A", "2027-01-04", "notes"};
  entry.retentionDays = "14";
  entry.hasRecorder = true;
  entry.disks = "4";
  entry.diskTerabytes = "4";
  entry.raid = RaidLevel::Raid5;
  EXPECT_EQ(site->setSite(entry), std::nullopt);
  EXPECT_EQ(site->site().name, "Depot");
  EXPECT_EQ(site->site().retentionDays, 14);
  ASSERT_TRUE(site->site().recorder);
  EXPECT_EQ(site->site().recorder->raid, RaidLevel::Raid5);
  EXPECT_EQ(site->siteEntry().diskTerabytes, "4");
  const Site good = site->site();

  struct BadCase {
    const char* name;
    void (*spoil)(SiteEntry&);
    const char* message;
  };
  const BadCase cases[] = {
      {"NegativeRetention", [](SiteEntry& e) { e.retentionDays = "-3"; },
       "The retention goes from 1 up to 3650 days."},
      {"ZeroRetention", [](SiteEntry& e) { e.retentionDays = "0"; },
       "The retention goes from 1 up to 3650 days."},
      {"RetentionNotANumber", [](SiteEntry& e) { e.retentionDays = "a month"; },
       "\"a month\" is not a number. The retention goes from 1 up to 3650 days."},
      {"RetentionNotWhole", [](SiteEntry& e) { e.retentionDays = "7,5"; },
       "The retention is a whole number."},
      {"RetentionBeyond", [](SiteEntry& e) { e.retentionDays = "3651"; },
       "The retention goes from 1 up to 3650 days."},
      {"NoDiskSize", [](SiteEntry& e) { e.diskTerabytes = ""; }, "Type a disk's size."},
      {"ZeroFill", [](SiteEntry& e) { e.fillLimit = "0"; },
       "The fill limit goes from above 0 up to 100 %."},
      {"RaidRule", [](SiteEntry& e) { e.disks = "2"; }, "RAID 5 takes at least 3 disks."},
      {"ClientOverTwoLines", [](SiteEntry& e) { e.details.client = "Harbour\nLogistics"; },
       "The client is one line: it cannot hold a line break."},
      {"NotesWithANul", [](SiteEntry& e) { e.details.notes = std::string("a\0b", 3); },
       "The notes may not hold a control character: \"a\\u0000b\"."},
      {"BadDate", [](SiteEntry& e) { e.details.dateIssued = "yesterday"; },
       "The date issued \"yesterday\" is no date: write it as 2027-01-04."},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SiteEntry bad = site->siteEntry();
    c.spoil(bad);
    EXPECT_EQ(site->setSite(bad), c.message);
    EXPECT_EQ(site->site(), good);
  }
  site->undo();
  EXPECT_EQ(site->site().name, "");
  EXPECT_EQ(site->site().recorder, std::nullopt);
  site->redo();
  EXPECT_EQ(site->site(), good);
}

TEST_F(SitePlanTest, ARecordingIsTypedOrEstimatedAndAMeasuredCameraRescalesItsSiblings) {
  site->add();
  site->add();
  const double estimated = estimateBitrate(encodingOf(site->site().placements[0])).typical;
  RecordingEntry entry = site->recordingEntry(0);
  entry.source = BitrateSource::Estimated;
  entry.hoursADay = "12";
  EXPECT_EQ(site->setRecording(0, entry), std::nullopt);
  EXPECT_DOUBLE_EQ(site->figures()[0].bitrate, estimated);
  EXPECT_FALSE(site->figures()[0].rescaled);
  EXPECT_EQ(site->site().placements[0].hoursADay, 12);
  // The same camera measured at twice its estimate doubles the other's estimate and range.
  RecordingEntry measured = site->recordingEntry(1);
  measured.source = BitrateSource::Measured;
  measured.bitrate = numberText(2 * estimated);
  EXPECT_EQ(site->setRecording(1, measured), std::nullopt);
  EXPECT_NEAR(site->figures()[0].bitrate, 2 * estimated, 1e-9);
  EXPECT_TRUE(site->figures()[0].rescaled);

  const Site good = site->site();
  for (const char* bad : {"0", "-1", "fast", "1001"}) {
    SCOPED_TRACE(bad);
    RecordingEntry spoilt = site->recordingEntry(1);
    spoilt.bitrate = bad;
    EXPECT_TRUE(site->setRecording(1, spoilt));
    EXPECT_TRUE(site->editCell(1, SiteColumn::Hours, bad));
    EXPECT_EQ(site->site(), good);
  }
  // A bitrate typed in the cell over an estimate makes it typed.
  EXPECT_EQ(site->editCell(0, SiteColumn::Bitrate, "3,5"), std::nullopt);
  EXPECT_EQ(site->site().placements[0].recording.source, BitrateSource::Typed);
  EXPECT_EQ(site->site().placements[0].bitrate, 3.5);
  EXPECT_EQ(site->cell(0, SiteColumn::Bitrate).text, "3.5 Mbit/s typed");
}

TEST_F(SitePlanTest, TheRecorderSaysTheDaysItKeepsAgainstThoseAsked) {
  site->add();  // 4 Mbit/s all day: 43.2 GB a day
  SiteEntry entry = site->siteEntry();
  entry.hasRecorder = true;
  entry.disks = "1";
  entry.diskTerabytes = "2";
  entry.raid = RaidLevel::None;
  ASSERT_EQ(site->setSite(entry), std::nullopt);
  // 2 TB at 80 % is 1.6 × 10¹² bytes: 37.03 days.
  EXPECT_EQ(site->recorderText(),
            "1 × 2 TB, 1.60 TB usable at 80 %: keeps 37 days of the 30 asked; 1 of 16 channels; "
            "4.0 of 160 Mbit/s incoming");
  entry.retentionDays = "60";
  entry.channels = "1";
  ASSERT_EQ(site->setSite(entry), std::nullopt);
  site->add();
  EXPECT_EQ(site->recorderText(),
            "1 × 2 TB, 1.60 TB usable at 80 %: keeps 18 days of the 60 asked (too little); 2 of "
            "1 channels (too few); 8.0 of 160 Mbit/s incoming");
}

}  // namespace
}  // namespace tarvisk

namespace tarvisk {
namespace {

// A value with more digits than a box holds, as a script writes it, stays whole: the file opens,
// the planner's box shows it to its length, and until that box is edited the plan, its figures
// and the saved file keep the value itself.
TEST_F(SitePlanTest, ValuesLongerThanABoxOpenSaveAndReopenWhole) {
  Site scripted;
  scripted.name = "Scripted";
  Placement door;
  door.name = "Door";
  door.plan.cameraHeight = 12.34567;
  door.plan.targetDistance = 3.3333333333333335;
  scripted.placements.push_back(door);
  ASSERT_EQ(site->open(writeSite(scripted), "/tmp/scripted.tarvisk"), std::nullopt);
  const PlannerPlan& opened = site->site().placements[0].plan;
  EXPECT_EQ(opened.cameraHeight, 12.34567);
  EXPECT_EQ(opened.targetDistance, 3.3333333333333335);

  site->openPlacement(0);
  EXPECT_EQ(planner->TxtCameraHeight.text(), "12.3456");
  EXPECT_EQ(planner->TxtTargetDistance.text(), "3.33333");
  EXPECT_EQ(planner->plan(), opened);
  EXPECT_EQ(planner->LblStatus.caption(), "");
  EXPECT_EQ(site->cell(0, SiteColumn::Density).text,
            figuresOf(site->site(), site->site().placements[0]).density().text);
  site->closePlacement();
  EXPECT_FALSE(site->modified());
  const SiteReading reread = readSite(site->fileBytes());
  ASSERT_TRUE(reread.site);
  EXPECT_EQ(reread.site->placements[0].plan, scripted.placements[0].plan);

  // An edit of one box takes what it holds; the others keep their values.
  site->openPlacement(0);
  planner->TxtCameraHeight.setText("7.5");
  EXPECT_EQ(site->site().placements[0].plan.cameraHeight, 7.5);
  EXPECT_EQ(site->site().placements[0].plan.targetDistance, 3.3333333333333335);
}

}  // namespace
}  // namespace tarvisk

namespace tarvisk {
namespace {

// Every change is one step of one history: a rename, then typing a height in the planner on the
// open placement, are two steps, the typing merged into one; Undo takes back the edit alone and
// shows the placement in the planner as it was.
TEST_F(SitePlanTest, UndoAfterARenameAndAPlannerEditUndoesTheEditAlone) {
  site->add();
  ASSERT_EQ(site->rename(0, "Gate"), std::nullopt);
  EXPECT_EQ(site->undoName(), "Rename Gate");
  site->openPlacement(0);
  for (const char* typed : {"7", "7.", "7.5"}) planner->TxtCameraHeight.setText(typed);
  EXPECT_EQ(site->site().placements[0].plan.cameraHeight, 7.5);
  EXPECT_EQ(site->undoName(), "Edit Gate: camera height");

  site->undo();
  EXPECT_EQ(names(), std::vector<std::string>{"Gate"});
  EXPECT_EQ(site->site().placements[0].plan.cameraHeight, 4.0);
  EXPECT_EQ(site->openRow(), std::optional<std::size_t>(0));
  EXPECT_EQ(planner->planName(), "Gate");
  EXPECT_EQ(planner->plan().cameraHeight, 4.0);
  EXPECT_EQ(site->undoName(), "Rename Gate");
  EXPECT_EQ(site->redoName(), "Edit Gate: camera height");
  // The edit's row shows the height it went back to.
  EXPECT_EQ(site->cell(0, SiteColumn::CameraHeight).text, "4 m");

  // Undoing the rename takes the open name away: the placement closes in the planner.
  site->undo();
  EXPECT_EQ(names(), std::vector<std::string>{"Placement"});
  EXPECT_EQ(site->openRow(), std::nullopt);
  site->redo();
  site->redo();
  EXPECT_EQ(names(), std::vector<std::string>{"Gate"});
  EXPECT_EQ(site->site().placements[0].plan.cameraHeight, 7.5);
  EXPECT_EQ(site->cell(0, SiteColumn::CameraHeight).text, "7.5 m");
  EXPECT_FALSE(site->canRedo());

  // Another box is another step; a step taken after an undo is never merged into an old one.
  site->openPlacement(0);
  planner->TxtTargetHeight.setText("1");
  EXPECT_EQ(site->undoName(), "Edit Gate: target height");
  site->undo();
  planner->TxtTargetHeight.setText("1.2");
  site->undo();
  EXPECT_EQ(site->site().placements[0].plan.targetHeight, 1.6);
  EXPECT_EQ(site->site().placements[0].plan.cameraHeight, 7.5);
}

}  // namespace
}  // namespace tarvisk
