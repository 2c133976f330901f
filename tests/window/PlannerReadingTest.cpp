#include <gtest/gtest.h>

#include "OpenedPlanner.h"
#include "Roads.h"
#include "planner/PlannerReading.h"

namespace tarvisk {
namespace {

// The worked plan: KT-B610 with KT-VZ31/8S at f 8.0, hung at 4.0 m with the lens axis on a face
// 6.0 m away; 752 × 8 ÷ (4.8 × 6.4622) = 193.9 px/m on the face, Perceive.
struct PlannerReadingTest : OpenedPlanner {
  void SetUp() override {
    OpenedPlanner::SetUp();
    ASSERT_TRUE(chooseTypicalCamera(form));
    planner->TxtFocalLength.setText("8.0");
  }
};

TEST_F(PlannerReadingTest, WithoutALevelToMeetTheDensityOnTheTargetIsTold) {
  EXPECT_EQ(plannerAnnouncement(*planner), "Density on the target: 193.9 px/m, 59.1 px/ft");
}

TEST_F(PlannerReadingTest, WithALevelToMeetHowTheTargetStandsAgainstItIsTold) {
  planner->Task.Inputs.CboLevelToMeet.choose(1);
  const std::string told = plannerAnnouncement(*planner);
  EXPECT_EQ(told, "Target against the level: " + planner->Task.LblLevelMet.caption());
  EXPECT_NE(planner->Task.LblLevelMet.caption(), "");
  // Back to none, the density again.
  planner->Task.Inputs.CboLevelToMeet.choose(0);
  EXPECT_EQ(plannerAnnouncement(*planner).rfind("Density on the target: ", 0), 0u);
}

TEST_F(PlannerReadingTest, TheReadingGivesEveryFigureThatHasAValue) {
  const std::string reading = plannerFiguresReading(*planner);
  for (const char* said : {"Tilt: 21.8°", "Near edge at target height (blind zone): 3.5 m",
                           "Density on the target: 193.9 px/m, 59.1 px/ft",
                           "Level reached: Perceive", "Seen head to feet: 5.9 to 13.7 m"}) {
    EXPECT_NE(reading.find(said), std::string::npos) << said << " in " << reading;
  }
  // A task figure with nothing to say is left out.
  EXPECT_EQ(reading.find("\u2013"), std::string::npos) << reading;
}

}  // namespace
}  // namespace tarvisk
