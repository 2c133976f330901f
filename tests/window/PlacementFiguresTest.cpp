#include "site/PlacementFigures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LoadedWindow.h"
#include "calculators/NumberText.h"
#include "engine/MountingFigures.h"
#include "planner/MountingPlanner.h"
#include "tips/DensityChoice.h"

namespace tarvisk {
namespace {

// A loaded main window with its planner, and a site of one placement of the typical camera.
struct PlacementFiguresTest : LoadedWindow {
  DensityChoice densityChoice;
  std::optional<MountingPlanner> planner;
  Site site;

  void SetUp() override {
    LoadedWindow::SetUp();
    planner.emplace(form, densityChoice);
    planner->start();
    Placement gate;
    gate.name = "Gate";
    gate.plan.camera = {"KT-B610", "KT-VZ31/8S", 4.8, 3.6, 752};
    gate.plan.focalLength = 8;
    gate.plan.targetDistance = 6;
    site.placements.push_back(gate);
  }
  Placement& gate() { return site.placements.front(); }
};

// The worked example: a 1/3-type sensor, 752 px across, at f 8 mm and 4 m with the axis on a face
// at 1.6 m, 6 m away: the view at face height runs from 3.497 m to 14.94 m, and the face's depth of
// 6.4622 m gives 752 × 8 ÷ (4.8 × 6.4622) = 193.95 px/m (Perceive).
TEST_F(PlacementFiguresTest, AreTheWorkedFiguresWithTheirValues) {
  const PlacementFigures figures = figuresOf(site, gate());
  EXPECT_EQ(figures.density().text, "193.9 px/m, 59.1 px/ft");
  EXPECT_EQ(figures.level().text, "Perceive");
  EXPECT_EQ(figures.blindZone().text, "3.5 m");
  EXPECT_EQ(*figures.blindZone().value(), 3.5);
  EXPECT_EQ(figures.farEdge().text, "14.9 m");
  EXPECT_EQ(*figures.farEdge().value(), 14.9);
  EXPECT_NEAR(*figures.densityValue(), 193.948, 1e-3);
  EXPECT_EQ(figures.status(), "");
}

TEST_F(PlacementFiguresTest, TellsTheLensRangeOfThePlacementsCamera) {
  gate().plan.focalLength = 12;
  EXPECT_EQ(figuresOf(site, gate()).status(),
            "The focal length is outside the lens's 3.8 to 8.0 mm");
  gate().plan.camera = {{}, {}, 4.8, 3.6, 752};
  EXPECT_EQ(figuresOf(site, gate()).status(), "");
}

struct TaskCase {
  std::string name;
  DensityStandard edition;
  std::string task;
  TaskOutcome outcome;
  std::string text;
};

class PlacementTaskTest : public PlacementFiguresTest,
                          public testing::WithParamInterface<TaskCase> {};

// At 8 mm and 6 m the typical camera gives 193.9 px/m: Perceive (125), not Characterise (250).
TEST_P(PlacementTaskTest, IsMetWhenTheLevelReachedIsTheTasksOrHigher) {
  const TaskCase& c = GetParam();
  site.edition = c.edition;
  gate().plan.task.levelToMeet = c.task;
  const PlacementFigures figures = figuresOf(site, gate());
  EXPECT_EQ(figures.task, c.outcome);
  EXPECT_EQ(taskText(gate(), figures.task), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, PlacementTaskTest,
    testing::Values(TaskCase{"NoTask", DensityStandard::Iec2025, "", TaskOutcome::NoTask, ""},
                    TaskCase{"LevelReached", DensityStandard::Iec2025, "Perceive", TaskOutcome::Met,
                             "Perceive: met ✓"},
                    TaskCase{"LevelBelow", DensityStandard::Iec2025, "Discern", TaskOutcome::Met,
                             "Discern: met ✓"},
                    TaskCase{"LevelAbove", DensityStandard::Iec2025, "Characterise",
                             TaskOutcome::NotMet, "Characterise: not met ✗"},
                    TaskCase{"OlderEdition", DensityStandard::En2015, "Identify",
                             TaskOutcome::NotMet, "Identify: not met ✗"}),
    [](const testing::TestParamInfo<TaskCase>& row) { return row.param.name; });

TEST_F(PlacementFiguresTest, TaskIsNotMetWithoutFigures) {
  gate().plan.task.levelToMeet = "Overview";
  gate().plan.targetHeight = 5;  // above the camera
  const PlacementFigures figures = figuresOf(site, gate());
  EXPECT_EQ(figures.status(), "The target is not below the camera");
  EXPECT_EQ(figures.task, TaskOutcome::NotMet);
}

// Ten cameras of 2.048 Mbit/s for 30 days: 6 635.52 GB, 6.0349… TiB, 20.48 Mbit/s.
TEST_F(PlacementFiguresTest, SummaryTotalsTheExactFiguresAndRoundsOnce) {
  site.placements.clear();
  std::vector<PlacementFigures> figures;
  for (int i = 0; i < 10; ++i) {
    Placement p;
    p.name = "Camera " + std::to_string(i + 1);
    p.bitrate = 2.048;
    p.plan.task.levelToMeet = i < 3 ? "Overview" : "";
    site.placements.push_back(p);
    figures.push_back(figuresOf(site, p));
  }
  EXPECT_EQ(storageText(figures.front().storageBytes), "663.6 GB, 0.61 TiB");
  const SiteSummary summary = summaryOf(site, figures);
  EXPECT_EQ(summary.cameras, 10u);
  EXPECT_EQ(summary.withTask, 3u);
  EXPECT_EQ(summary.meetingTask, 3u);
  EXPECT_EQ(storageText(summary.storageBytes), "6635.6 GB, 6.04 TiB");
  EXPECT_EQ(bitrateText(summary.bitrate), "20.5 Mbit/s");
}

// ---------------------------------------------------------------------------------------------
// A placement open in the planner

TEST_F(PlacementFiguresTest, OpenPlanShowsThePlacementsCameraAndLeavesTheSelectionAlone) {
  ASSERT_TRUE(chooseTypicalCamera(form));
  planner->TxtCameraHeight.setText("7");
  gate().plan.camera = {{}, {}, 6.4, 4.8, 2592};
  planner->openPlan(gate().plan, "Gate");
  EXPECT_EQ(planner->planName(), "Gate");
  const auto& source = planner->OptCameraSource[MountingPlanner::PlacementCamera];
  EXPECT_TRUE(source.value());
  EXPECT_TRUE(source.visible());
  EXPECT_EQ(source.caption(), "Placement's camera: 6.4 × 4.8 mm, 2592 px");
  EXPECT_FALSE(planner->OptCameraSource[MountingPlanner::ChosenCamera].enabled());
  EXPECT_EQ(planner->TxtPixels.text(), "2592");
  EXPECT_EQ(planner->TxtCameraHeight.text(), "4");

  // A new camera chosen in the main window does not reach the open placement.
  choose(form.LstLens, "KT-VZ35/40S");
  EXPECT_EQ(planner->TxtPixels.text(), "2592");
  EXPECT_TRUE(source.value());

  planner->closePlan();
  EXPECT_EQ(planner->planName(), "");
  EXPECT_FALSE(source.visible());
  EXPECT_TRUE(planner->OptCameraSource[MountingPlanner::ChosenCamera].value());
  EXPECT_EQ(planner->TxtPixels.text(), "752");
  EXPECT_EQ(planner->TxtCameraHeight.text(), "7");
}

TEST_F(PlacementFiguresTest, EditsOfAnOpenPlanReachItsPlanAtEveryKeystroke) {
  int edits = 0;
  planner->PlanEdited = [&edits] { ++edits; };
  planner->openPlan(gate().plan, "Gate");
  edits = 0;
  planner->TxtCameraHeight.setText("5");
  EXPECT_EQ(planner->plan().cameraHeight, 5);
  EXPECT_EQ(edits, 1);
  planner->TxtCameraHeight.setText("5.");
  planner->TxtCameraHeight.setText("5.5");
  EXPECT_EQ(planner->plan().cameraHeight, 5.5);
  // An empty box leaves the value it had; the status line asks for one.
  planner->TxtCameraHeight.setText("");
  EXPECT_EQ(planner->plan().cameraHeight, 5.5);
  EXPECT_EQ(planner->LblStatus.caption(), "Type the camera's mounting height");
  // An own camera typed in the planner becomes the plan's camera.
  planner->OptCameraSource.click(MountingPlanner::OwnCamera);
  planner->TxtPixels.setText("1000");
  EXPECT_EQ(planner->plan().camera, (PlanCamera{{}, {}, 4.8, 3.6, 1000}));
  planner->OptCameraSource.click(MountingPlanner::PlacementCamera);
  EXPECT_EQ(planner->plan().camera, gate().plan.camera);
  // A tilt starts from the one the axis had.
  planner->TxtCameraHeight.setText("4");
  planner->OptAim.click(MountingPlanner::TypedTilt);
  EXPECT_EQ(planner->plan().tilt, parseStrict(planner->TxtTilt.text()));
  ASSERT_TRUE(planner->plan().tilt.has_value());
}

}  // namespace
}  // namespace tarvisk

namespace tarvisk {
namespace {

// Every value a placement holds goes into the planner's boxes and comes back out unchanged.
TEST_F(PlacementFiguresTest, APlanComesBackFromThePlannersBoxesAsItWent) {
  PlannerPlan plan = gate().plan;
  plan.focalLength = 7.5;
  plan.cameraHeight = 5.25;
  plan.targetHeight = 0;
  plan.targetDistance = 12.3;
  plan.tilt = 22.5;
  plan.task = {"Validate", 2.5, 1.75, 50, true, 250, 30, 2, 1.5};
  planner->openPlan(plan, "Gate");
  EXPECT_EQ(planner->plan(), plan);
  plan.camera = {{}, {}, 6.4, 4.8, 2592};
  plan.tilt.reset();
  plan.task = {};
  planner->openPlan(plan, "Door");
  EXPECT_EQ(planner->plan(), plan);
}

}  // namespace
}  // namespace tarvisk
