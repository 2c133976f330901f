/*
 * Checks the geometry that layOutSidePicture works out from the planner's side view: bands, blind
 * zone, rays, marks and scale. The tests type values into an opened planner, lay the resulting
 * plan out in pixels and compare points of the picture with the ground, the frame or figures in
 * metres. Picture y grows downwards, so the ground has a larger y than the camera. A size that
 * leaves no room gives no picture at all.
 */
#include "planner/SidePicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "OpenedPlanner.h"

namespace tarvisk {
namespace {

// The side view laid out as the window draws it, at 676 × 477 px.
struct LaidOutPlan : OpenedPlanner {
  static constexpr PictureMargins Margins{60, 14, 20, 70};

  SidePicture picture(double width = 676, double height = 477) const {
    const std::optional<SidePicture> laidOut =
        layOutSidePicture(*planner->sideView(), width, height, Margins);
    // GoogleTest's ASSERT macros need a function that returns void, so a failed layout is only
    // recorded here and the test goes on with an empty picture.
    EXPECT_TRUE(laidOut);
    return laidOut.value_or(SidePicture{});
  }
};

TEST_F(LaidOutPlan, EveryBandLiesOnTheDrawnGround) {
  const SidePicture p = picture();
  ASSERT_FALSE(p.bands.empty());
  for (const PictureBand& band : p.bands) {
    SCOPED_TRACE(band.level->name);
    EXPECT_LT(band.left, band.right);
    EXPECT_GE(band.left, p.left);
    EXPECT_LE(band.right, p.right);
    EXPECT_GE(band.top, p.top);
    EXPECT_LE(band.bottom, p.ground);
  }
  // Discern, Outline and Overview begin beyond the ground drawn: no stub of them, nor a swatch.
  ASSERT_GT(planner->sideView()->bands.size(), 3u);
  std::vector<std::string_view> legend;
  for (const DensityLevel* level : p.legend) legend.push_back(level->name);
  EXPECT_EQ(legend, (std::vector<std::string_view>{"Validate", "Characterise", "Perceive"}));
}

// A stretch under two centimetres would be a band with no width, or a sliver off the ground.
TEST_F(LaidOutPlan, ABandTooShortToSeeIsNotDrawn) {
  SideViewPlan plan = *planner->sideView();
  ASSERT_GE(plan.bands.size(), 2u);
  // The two lengths sit on either side of the limit: 0.019 m falls below two centimetres and goes,
  // 0.02 m reaches them and stays. Both bands are changed in a copy, so the planner's own plan is
  // left alone.
  plan.bands[0].to = plan.bands[0].from + 0.019;
  plan.bands[1].to = plan.bands[1].from + 0.02;
  const std::optional<SidePicture> p = layOutSidePicture(plan, 676, 477, Margins);
  ASSERT_TRUE(p);
  for (const PictureBand& band : p->bands) EXPECT_NE(band.level, plan.bands[0].level);
  EXPECT_EQ(std::count(p->legend.begin(), p->legend.end(), plan.bands[0].level), 0);
  EXPECT_EQ(std::count(p->legend.begin(), p->legend.end(), plan.bands[1].level), 1);
}

TEST_F(LaidOutPlan, TheBlindZoneReachesThePicturesEndWhenTheLowerEdgeLeavesItFirst) {
  // f 8 at a tilt of 5°: the lower edge of the view meets the ground 12.6 m out.
  planner->TxtFocalLength.setText("8");
  typeTilt("5");
  ASSERT_EQ(planner->LblNearEdgeGround.caption(), "12.6 m");
  const SidePicture p = picture();
  EXPECT_GE(p.extent, 12.6) << "the picture shows where the seen ground starts";
  ASSERT_FALSE(p.blindZone.empty());
  const PicturePoint last = p.blindZone.back();
  // A lower ray that ends above the ground has left through the side, so the blind zone must run
  // on to the bottom right corner. Otherwise the ray lands on the ground, at the near edge.
  if (p.lowerEnd.y < p.ground) {
    EXPECT_DOUBLE_EQ(last.x, p.right);
    EXPECT_DOUBLE_EQ(last.y, p.ground);
  } else {
    // The caption is rounded to 0.1 m, so the tolerance is a tenth of a metre turned into pixels.
    EXPECT_NEAR(p.lowerEnd.x, p.at(12.6, 0).x, p.pixelsPerMetre * 0.1);
  }
}

TEST_F(LaidOutPlan, TheWholeSeenGroundIsShownWithoutAFarEdge) {
  planner->TxtFocalLength.setText("8");
  typeTilt("5");
  ASSERT_FALSE(planner->sideView()->view.atGround.farEdge);
  EXPECT_GT(picture().extent, 1.2 * planner->sideView()->view.atGround.nearEdge);
}

TEST_F(LaidOutPlan, AFlatPictureScalesHeightsUpAndSaysSo) {
  // A 6 m pole over 45 m of ground.
  planner->TxtCameraHeight.setText("6");
  planner->TxtTargetDistance.setText("30");
  planner->TxtFocalLength.setText("12");
  const SidePicture p = picture();
  ASSERT_GT(p.extent, 40);
  EXPECT_GT(p.heightScale, 1);
  EXPECT_GE(p.poleFoot.y - p.camera.y, (p.ground - p.top) / 3 - 1e-9);
  EXPECT_EQ(p.heightNote, "heights × " + std::to_string(p.heightScale) + ": angles drawn steeper");
  // Rays stay straight: the lens axis still meets the target's height at the target.
  const PicturePoint target = p.at(30, 1.6);
  // t is the share of the axis's horizontal run at which the target lies; the height interpolated
  // there must match the target's 1.6 m. This holds only if the camera, the axis and the target
  // are all stretched by the same height scale.
  const double t = (target.x - p.camera.x) / (p.axisEnd.x - p.camera.x);
  EXPECT_NEAR(p.camera.y + t * (p.axisEnd.y - p.camera.y), target.y, 1e-6);
}

TEST_F(LaidOutPlan, ASteepPictureStaysToScale) {
  const SidePicture p = picture(400, 477);
  EXPECT_EQ(p.heightScale, 1);
  EXPECT_EQ(p.heightNote, "");
}

TEST_F(LaidOutPlan, TheEdgesAndTheTargetAreLabelledAtTheirPlaces) {
  planner->TxtFocalLength.setText("8");
  const SidePicture p = picture();
  std::vector<std::string> marks;
  for (const PictureMark& mark : p.groundMarks) {
    marks.push_back(mark.text);
    EXPECT_DOUBLE_EQ(mark.at.y, p.ground);
  }
  EXPECT_EQ(marks, (std::vector<std::string>{"near 3.5 m", "target 6.0 m", "far 14.9 m"}));
  EXPECT_EQ(p.cameraMark.text, "4.0 m");
  EXPECT_EQ(p.targetMark.text, "1.6 m");
}

TEST_F(LaidOutPlan, RaysAboveTheHorizonLeaveThroughThePicturesTop) {
  typeTilt("0");
  const SidePicture p = picture();
  EXPECT_GE(p.upperEnd.y, p.top - 1e-9);
  EXPECT_LE(p.upperEnd.x, p.right + 1e-9);
}

TEST_F(LaidOutPlan, TheBandsThickenWithThePicture) {
  EXPECT_LT(picture(480, 300).bandThickness, picture(1600, 900).bandThickness);
}

TEST_F(LaidOutPlan, NoRoomNoPicture) {
  // Margins of 60 and 70 px are each wider than a side of 50 px, so nothing is left to draw in.
  EXPECT_FALSE(layOutSidePicture(*planner->sideView(), 50, 50, Margins));
}

}  // namespace
}  // namespace tarvisk
