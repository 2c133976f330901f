#include "site/SitePlan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LoadedWindow.h"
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
  EXPECT_EQ(site->cell(0, SiteColumn::Density).text, planner->LblDensity.caption());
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

}  // namespace
}  // namespace tarvisk
