#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "OpenedPlanner.h"
#include "drawing/Footprint.h"
#include "engine/PlanFigures.h"
#include "optics/LensOnDrawing.h"
#include "optics/PlanProjection.h"
#include "planner/SidePicture.h"
#include "site/SiteFile.h"

namespace tarvisk {
namespace {

// An own camera of 5.12 × 3.84 mm, 2560 px, behind an equidistant lens of 1.6 mm (183.3°
// across), on a ceiling 3 m above the floor, looking straight down.
PlannerPlan ceilingFisheyePlan() {
  PlannerPlan plan;
  plan.camera = {{}, {}, 5.12, 3.84, 2560};
  plan.camera.projection = ProjectionKind::Equidistant;
  plan.focalLength = 1.6;
  plan.cameraHeight = 3;
  plan.targetHeight = 0;
  plan.targetDistance = 2;
  plan.tilt = 90;
  return plan;
}

PlanContext en2015() {
  PlanContext context;
  context.edition = DensityStandard::En2015;
  return context;
}

TEST(LensPlanTest, ACeilingFisheyeGivesEachLevelsRingInTheFigures) {
  // The rings worked by hand in the projection's tests: 266.67·cosθ px/m at 3·tanθ m, cut down
  // to tenths.
  const PlanFigures f = figuresOf(ceilingFisheyePlan(), en2015());
  EXPECT_EQ(f[MountingFigure::Angles].text, "183.3° × 137.5°");
  // Half a turn across, the view has no width at the target's depth.
  EXPECT_EQ(f[MountingFigure::WidthCovered].text, "beyond 10 km");
  struct Row {
    std::string_view level;
    std::string stretch;
  };
  const std::vector<Row> rows{{"Inspect", "not reached in view"},
                              {"Identify", "within 1.1 m of the point below"},
                              {"Recognise", "within 5.6 m of the point below"},
                              {"Observe", "within 12.4 m of the point below"},
                              {"Detect", "within 31.8 m of the point below"},
                              {"Monitor", "within 63.9 m of the point below"}};
  ASSERT_EQ(f.levels.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(f.levels[i].level->name, rows[i].level);
    EXPECT_EQ(f.levels[i].stretch.text, rows[i].stretch);
  }
  ASSERT_EQ(f.rings.size(), 5u);
  EXPECT_EQ(f.rings.front().level->name, "Identify");
  EXPECT_NEAR(f.rings.front().radius, 1.1136, 1e-4);
  ASSERT_TRUE(f.topView && f.footprint);
  EXPECT_EQ(f.topView->rings.size(), 5u);
  EXPECT_EQ(f.footprint->rings.size(), 5u);
  EXPECT_FALSE(f.topView->side.empty());
  // A lens whose projection is known needs no caveat about wide lenses.
  for (const StatusMessage& message : f.status.messages()) {
    EXPECT_EQ(message.text.find("wider than 120°"), std::string::npos) << message.text;
  }
}

TEST(LensPlanTest, TheWideLensNoteStaysForARectilinearLens) {
  PlannerPlan plan = ceilingFisheyePlan();
  plan.camera.projection = ProjectionKind::Rectilinear;
  plan.focalLength = 1.2;  // 2·atan(2.56/1.2) = 129.76° across
  const PlanFigures f = figuresOf(plan, en2015());
  EXPECT_EQ(f[MountingFigure::Angles].text, "129.8° × 116.0°");
  EXPECT_TRUE(
      f.status.holds("The view is wider than 120°: the figures assume a rectilinear lens, "
                     "which such wide lenses seldom are"));
  EXPECT_TRUE(f.rings.empty());
  ASSERT_TRUE(f.topView);
  EXPECT_TRUE(f.topView->side.empty());
}

TEST(LensPlanTest, TheDensityShowsTheFramesEdgeBesideTheCentre) {
  // 2.8 mm equisolid on 3.6 × 2.7 mm of 1280 px, the axis on a target 10 m away, level with the
  // lens: 99.56 px/m on the axis, 94.27 along the radius at the side edge (the lower).
  PlannerPlan plan;
  plan.camera = {{}, {}, 3.6, 2.7, 1280};
  plan.camera.projection = ProjectionKind::Equisolid;
  plan.focalLength = 2.8;
  plan.cameraHeight = 1.6001;
  plan.targetHeight = 1.6;
  plan.targetDistance = 10;
  const PlanFigures f = figuresOf(plan, {});
  EXPECT_EQ(f[MountingFigure::Density].text,
            "99.5 px/m, 30.3 px/ft; at the frame's edge 94.2 px/m");
  ASSERT_EQ(f[MountingFigure::Density].numbers.size(), 3u);
  EXPECT_EQ(f[MountingFigure::Density].numbers[2].part, "at the frame's edge");
  // The rectilinear figure is as it always was.
  plan.camera.projection = ProjectionKind::Rectilinear;
  EXPECT_EQ(figuresOf(plan, {})[MountingFigure::Density].text, "99.5 px/m, 30.3 px/ft");
}

TEST(LensPlanTest, AFitToAnglesNoLensGivesIsSaidAndPlansNothing) {
  PlannerPlan plan;
  plan.camera = {{}, {}, 3.6, 2.7, 1280};
  plan.camera.projection = ProjectionKind::Fitted;
  plan.camera.datasheetAngles = {58, 80, 106};
  const PlanFigures bad = figuresOf(plan, {});
  EXPECT_TRUE(bad.status.holds(
      "The datasheet's angles cannot come from one lens over 3.6 × 2.7 mm: the wider side sees "
      "the wider angle, the diagonal the widest"));
  EXPECT_FALSE(bad.mounting);
  plan.camera.datasheetAngles = {80, 58, 106};
  EXPECT_EQ(fitText(plan.camera),
            "Fitted over 3.6 × 2.7 mm: f = 2.77 mm on the axis, the angles within 0.04°");
  EXPECT_TRUE(figuresOf(plan, {}).mounting);
}

class LensSiteFileTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadCameraTable();
    LoadLensTable();
  }
};

Site siteWith(PlanCamera camera) {
  Site site;
  site.name = "S";
  Placement placement;
  placement.name = "Hall";
  placement.number = 1;
  placement.plan.camera = std::move(camera);
  site.placements.push_back(std::move(placement));
  return site;
}

TEST_F(LensSiteFileTest, AProjectionTravelsWithItsPlacement) {
  PlanCamera equisolid{{}, {}, 5.12, 3.84, 2560};
  equisolid.projection = ProjectionKind::Equisolid;
  PlanCamera fitted{{}, {}, 3.6, 2.7, 1280};
  fitted.projection = ProjectionKind::Fitted;
  fitted.datasheetAngles = {80, 58, 106};
  // Angles typed for a fit are kept while another projection is chosen.
  PlanCamera keptAngles = fitted;
  keptAngles.projection = ProjectionKind::Stereographic;
  for (const PlanCamera& camera : {equisolid, fitted, keptAngles}) {
    const Site site = siteWith(camera);
    const std::string written = writeSite(site);
    const SiteReading reading = readSite(written);
    ASSERT_TRUE(reading.site) << reading.problem;
    EXPECT_TRUE(reading.notes.empty());
    EXPECT_EQ(*reading.site, site);
    EXPECT_EQ(writeSite(*reading.site), written);
  }
  const std::string written = writeSite(siteWith(fitted));
  EXPECT_NE(written.find(R"("projection": "fitted",)"), std::string::npos) << written;
  EXPECT_NE(written.find(R"("datasheet_angles_deg": [)"), std::string::npos) << written;
  // A rectilinear lens writes no key, as before there were projections.
  EXPECT_EQ(writeSite(siteWith({{}, {}, 4.8, 3.6, 1920})).find("projection"), std::string::npos);
}

std::string siteFile(const std::string& cameraKeys) {
  return R"({"format": "tarvisk-site", "version": 2, "name": "S",
             "density_edition": "IEC 62676-4:2025", "placements": [{"name": "Gate",
             "camera": {)" +
         cameraKeys + R"("sensor_width_mm": 4.8, "sensor_height_mm": 3.6, "pixels_across": 1920},
             "focal_length_mm": 4, "camera_height_m": 4, "target_height_m": 1.6,
             "target_distance_m": 6}]})";
}

TEST_F(LensSiteFileTest, ReadsAMissingProjectionAsRectilinearAndRefusesABadOne) {
  const SiteReading plain = readSite(siteFile(""));
  ASSERT_TRUE(plain.site) << plain.problem;
  EXPECT_EQ(plain.site->placements.at(0).plan.camera.projection, ProjectionKind::Rectilinear);

  const struct {
    std::string name;
    std::string keys;
    std::string problem;
  } cases[] = {
      {"UnknownName", R"("projection": "fish", )",
       "Placement \"Gate\": the projection \"fish\" is not one Tarvisk knows (rectilinear, "
       "equidistant, equisolid, stereographic, orthographic, fitted)."},
      {"NotAText", R"("projection": 3, )",
       "Placement \"Gate\": the key \"projection\" must be a text."},
      {"FittedWithoutAngles", R"("projection": "fitted", )",
       "Placement \"Gate\": the key \"datasheet_angles_deg\" is missing."},
      {"TwoAngles", R"("projection": "fitted", "datasheet_angles_deg": [80, 58], )",
       "Placement \"Gate\": datasheet_angles_deg must list three angles: across, down and over "
       "the diagonal."},
      {"NoAngleOfView", R"("projection": "fitted", "datasheet_angles_deg": [80, 58, 400], )",
       "Placement \"Gate\": datasheet_angles_deg holds 400; an angle of view is above 0 and "
       "below 360°."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SiteReading reading = readSite(siteFile(c.keys));
    EXPECT_FALSE(reading.site);
    EXPECT_EQ(reading.problem, c.problem);
  }
}

TEST_F(LensSiteFileTest, ACatalogueLensIsRectilinear) {
  const SiteReading reading = readSite(
      siteFile(R"("model": "KT-B610", "lens": "KT-VZ31/8S", "projection": "equisolid", )"));
  ASSERT_TRUE(reading.site) << reading.problem;
  EXPECT_EQ(reading.site->placements.at(0).plan.camera.projection, ProjectionKind::Rectilinear);
  EXPECT_EQ(reading.notes, std::vector<std::string>{
                               "Placement \"Gate\": the catalogue's lenses are rectilinear, so the "
                               "projection \"equisolid\" is left out."});
}

}  // namespace
}  // namespace tarvisk

namespace tarvisk {
namespace {

struct LensPlannerTest : OpenedPlanner {
  void chooseProjection(ProjectionKind kind) {
    planner->Lens.CboProjection.choose(projectionIndex(kind));
  }
  void planCeilingFisheye() {
    ASSERT_TRUE(planner->TxtSensorWidth.setText("5.12"));
    ASSERT_TRUE(planner->TxtSensorHeight.setText("3.84"));
    ASSERT_TRUE(planner->TxtPixels.setText("2560"));
    ASSERT_TRUE(planner->TxtFocalLength.setText("1.6"));
    ASSERT_TRUE(planner->TxtCameraHeight.setText("3"));
    ASSERT_TRUE(planner->TxtTargetHeight.setText("0"));
    ASSERT_TRUE(planner->TxtTargetDistance.setText("2"));
    typeTilt("90");
    chooseProjection(ProjectionKind::Equidistant);
  }
};

TEST_F(LensPlannerTest, AnOwnCameraChoosesItsLensProjection) {
  const LensInputs& lens = planner->Lens;
  EXPECT_TRUE(lens.FraLens.visible());
  EXPECT_FALSE(lens.FraDatasheet.visible());
  EXPECT_EQ(planner->LblAngles.caption(), "61.9° × 48.5°");
  chooseProjection(ProjectionKind::Equisolid);
  // 4·asin(2.4/8) = 69.8° across, 4·asin(1.8/8) = 52.0° down.
  EXPECT_EQ(planner->LblAngles.caption(), "69.8° × 52.0°");
  EXPECT_EQ(planner->currentPlan().camera.projection, ProjectionKind::Equisolid);

  chooseProjection(ProjectionKind::Fitted);
  EXPECT_TRUE(lens.FraDatasheet.visible());
  EXPECT_EQ(lens.LblLens.caption(),
            "Type the datasheet's angles across, down and over the diagonal, each above 0 and "
            "below 360°");
  ASSERT_TRUE(planner->TxtSensorWidth.setText("3.6"));
  ASSERT_TRUE(planner->TxtSensorHeight.setText("2.7"));
  ASSERT_TRUE(planner->Lens.TxtAngleAcross.setText("80"));
  ASSERT_TRUE(planner->Lens.TxtAngleDown.setText("58"));
  ASSERT_TRUE(planner->Lens.TxtAngleDiagonal.setText("106"));
  EXPECT_EQ(lens.LblLens.caption(),
            "Fitted over 3.6 × 2.7 mm: f = 2.77 mm on the axis, the angles within 0.04°");
  const PlannerPlan plan = planner->currentPlan();
  EXPECT_EQ(plan.camera.projection, ProjectionKind::Fitted);
  EXPECT_EQ(plan.camera.datasheetAngles, (std::array<double, 3>{80, 58, 106}));
}

TEST_F(LensPlannerTest, TheCopiesNameTheProjectionAndTheSideViewMarksTheRings) {
  planCeilingFisheye();
  const std::string sheet = planner->resultsSheet();
  EXPECT_NE(sheet.find("Projection\tEquidistant, r = f·θ\n"), std::string::npos) << sheet;
  EXPECT_NE(planner->pictureCaption().find("; f 1.6 mm, equidistant lens; camera at 3 m"),
            std::string::npos)
      << planner->pictureCaption();
  const std::string description = planner->sideViewDescription();
  EXPECT_NE(description.find("; Characterise within 1.1 m of the point below; Perceive within "
                             "5.6 m of the point below"),
            std::string::npos)
      << description;
  // The rings within the ground the side view shows are marked on the bands' top.
  const std::optional<SidePicture> picture =
      layOutSidePicture(*planner->sideView(), 676, 477, PictureMargins{60, 14, 20, 70});
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->ringMarks.size(), 3u);
  EXPECT_EQ(picture->ringMarks[0].text, "ring 1.1 m");
  EXPECT_EQ(picture->ringMarks[1].text, "ring 5.6 m");
  EXPECT_NEAR(picture->ringMarks[1].at.x, picture->at(5.6533, 0).x, 0.1);
  // A fitted lens's copy carries the angles and the fit it rests on.
  chooseProjection(ProjectionKind::Fitted);
  ASSERT_TRUE(planner->TxtSensorWidth.setText("3.6"));
  ASSERT_TRUE(planner->TxtSensorHeight.setText("2.7"));
  ASSERT_TRUE(planner->Lens.TxtAngleAcross.setText("80"));
  ASSERT_TRUE(planner->Lens.TxtAngleDown.setText("58"));
  ASSERT_TRUE(planner->Lens.TxtAngleDiagonal.setText("106"));
  const std::string fitted = planner->resultsSheet();
  EXPECT_NE(fitted.find("Datasheet angles across, down, diagonal [°]\t80\t58\t106\n"),
            std::string::npos)
      << fitted;
  EXPECT_NE(fitted.find("Fit\tFitted over 3.6 × 2.7 mm: f = 2.77 mm on the axis"),
            std::string::npos);
  // A rectilinear lens's copies are as they were.
  chooseProjection(ProjectionKind::Rectilinear);
  EXPECT_EQ(planner->resultsSheet().find("Projection"), std::string::npos);
  EXPECT_EQ(planner->pictureCaption().find("lens;"), std::string::npos);
}

TEST_F(LensPlannerTest, APlacementsFisheyeOpensWithItsRings) {
  planCeilingFisheye();
  const PlannerPlan fisheye = planner->currentPlan();
  // The own camera is planned rectilinear again before the placement opens.
  chooseProjection(ProjectionKind::Rectilinear);
  planner->openPlan(fisheye, "Hall");
  EXPECT_EQ(planner->plan().camera.projection, ProjectionKind::Equidistant);
  EXPECT_TRUE(planner->Lens.FraLens.visible());
  EXPECT_FALSE(planner->Lens.CboProjection.enabled());
  EXPECT_EQ(planner->Lens.LblLens.caption(), "The placement's lens: Equidistant, r = f·θ");
  // 266.67 px/m under the camera: Characterise (250) and the levels below it have rings, at
  // 1.1136 m and, for Perceive (125), 5.6533 m, as the projection's tests work them out.
  EXPECT_EQ(planner->planFigures().rings.size(), 5u);
  EXPECT_EQ(planner->LblLevelStretch[1].caption(), "not reached in view");
  EXPECT_EQ(planner->LblLevelStretch[2].caption(), "within 1.1 m of the point below");
  EXPECT_EQ(planner->LblLevelStretch[3].caption(), "within 5.6 m of the point below");
  planner->closePlan();
  EXPECT_EQ(planner->Lens.CboProjection.index(), 0u);
}

}  // namespace
}  // namespace tarvisk

namespace tarvisk {
namespace {

TEST(LensDrawingTest, ACeilingFisheyesRingsStandAroundItOnTheDrawing) {
  // The ceiling fisheye of the figures' test, placed 10 m right and 20 m down the plan, looking
  // to the plan's right: its rings lie around the point below it with the radii worked there.
  const std::optional<LocalFootprint> local =
      localFootprint(ceilingFisheyePlan(), DensityStandard::En2015);
  ASSERT_TRUE(local);
  const DrawingPosition position{0, 10, 20, 90, {}};
  const std::vector<RingOnDrawing> rings = ringsOnDrawing(*local, position);
  const std::vector<double> radii{1.1136, 5.6533, 12.443, 31.859, 63.930};
  ASSERT_EQ(rings.size(), radii.size());
  // The frame is 137.5° down its height: along the heading the view ends 3 m · tan 68.75° =
  // 7.72 m from the point below, so the first two rings are whole and the others are cut there.
  const double viewEnds = 3 * std::tan(68.75 * std::numbers::pi / 180);
  for (std::size_t i = 0; i < rings.size(); ++i) {
    SCOPED_TRACE(rings[i].level->name);
    EXPECT_NEAR(rings[i].radius, radii[i], 1e-3);
    const std::size_t n = rings[i].points.size();
    ASSERT_GE(n, 8u);
    double nearest = rings[i].radius;
    for (const DrawingPoint& point : rings[i].points) {
      const double out = std::hypot(point.x - 10, point.y - 20);
      if (i < 2) {
        EXPECT_NEAR(out, rings[i].radius, 1e-9);
      }
      EXPECT_LE(out, rings[i].radius + 1e-9);
      nearest = std::min(nearest, out);
    }
    if (i >= 2) {
      EXPECT_NEAR(nearest, viewEnds, 0.01);
    }
    // Each straight piece strays from the circle by its sagitta, at most 1 mm.
    EXPECT_LE(rings[i].radius * (1 - std::cos(std::numbers::pi / static_cast<double>(n))), 0.001);
  }
  // On the plan the levels are these rings, each with the smaller one cut out of it; the
  // outermost is the outline, dashed where the lowest level ends, and nothing is blind.
  const Footprint placed = placedFootprint(*local, position);
  ASSERT_EQ(placed.bands.size(), rings.size());
  EXPECT_TRUE(placed.bands.front().hole.empty());
  for (std::size_t i = 1; i < placed.bands.size(); ++i) {
    EXPECT_EQ(placed.bands[i].level, rings[i].level);
    EXPECT_EQ(placed.bands[i].corners, rings[i].points);
    EXPECT_EQ(placed.bands[i].hole, rings[i - 1].points);
  }
  EXPECT_EQ(placed.outline, rings.back().points);
  EXPECT_FALSE(placed.end.empty());
  EXPECT_TRUE(placed.blindZone.empty());
}

TEST(LensDrawingTest, ABowedFootprintsBandsFollowItsSides) {
  // A tilted equidistant lens (97.8° across at 3 mm): every band's points lie on the outline,
  // whose sides run through the bowed sides' points, and the bands meet edge to edge.
  PlannerPlan plan = ceilingFisheyePlan();
  plan.focalLength = 3;
  plan.tilt = 30;
  plan.targetDistance = 6;
  const std::optional<LocalFootprint> local = localFootprint(plan, DensityStandard::En2015);
  ASSERT_TRUE(local);
  ASSERT_TRUE(local->rings.empty());
  ASSERT_FALSE(local->side.empty());
  const DrawingPosition position{0, 0, 0, 0, {}};
  const Footprint placed = placedFootprint(*local, position);
  ASSERT_GE(placed.bands.size(), 2u);
  EXPECT_EQ(placed.outline, outlineOnDrawing(*local, position));
  EXPECT_GT(placed.outline.size(), 4u);
  const Shape& outline = placed.outline;
  const auto onOutline = [&](const DrawingPoint& p) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const DrawingPoint& a = outline[i];
      const DrawingPoint& b = outline[(i + 1) % outline.size()];
      const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      const bool between = std::min(a.x, b.x) - 1e-9 <= p.x && p.x <= std::max(a.x, b.x) + 1e-9 &&
                           std::min(a.y, b.y) - 1e-9 <= p.y && p.y <= std::max(a.y, b.y) + 1e-9;
      if (between && std::abs(cross) <= 1e-9 * (1 + length)) return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < placed.bands.size(); ++i) {
    SCOPED_TRACE(placed.bands[i].level->name);
    const Shape& band = placed.bands[i].corners;
    EXPECT_GT(band.size(), 4u);
    EXPECT_EQ(band.size() % 2, 0u);
    // The near and far corners lie on the outline's sides; so do the side's points between.
    for (const DrawingPoint& point : band) EXPECT_TRUE(onOutline(point));
    if (i > 0) {
      // The near corners of one band are the far corners of the one before it.
      const Shape& before = placed.bands[i - 1].corners;
      const std::size_t farRight = before.size() / 2;
      EXPECT_EQ(band[1], before[farRight]);
      EXPECT_EQ(band[0], before[farRight + 1]);
    }
  }
}

}  // namespace
}  // namespace tarvisk
