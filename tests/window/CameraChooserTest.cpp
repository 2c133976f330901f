#include "library/CameraChooser.h"

#include <gtest/gtest.h>

#include <string>

#include "Catalogue.h"
#include "OpenedPlanner.h"
#include "engine/PlanFigures.h"
#include "site/SiteFile.h"

namespace tarvisk {
namespace {

class CameraChooserTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    LoadCameraTable();
    LoadLensTable();
  }
};

// Hung at 4 m, the axis on a face 1.6 m high 6 m away: the target lies 2.4 m below the camera,
// along the axis √(6² + 2.4²) = 6.46220 m. Characterise (IEC 62676-4:2025) is 250 px/m, so a
// camera of w mm and p px across needs f = 250 · w · 6.46220 / p.
PlannerPlan faceAtTheDoor() {
  PlannerPlan plan;
  plan.cameraHeight = 4;
  plan.targetHeight = 1.6;
  plan.targetDistance = 6;
  plan.task.levelToMeet = "Characterise";
  return plan;
}

CameraLibrary depot() {
  CameraLibrary library;
  library.lenses.push_back({"VL-2812", "", {2.8, 12}});
  LibraryCamera dome;
  dome.model = "DX-4K28";
  dome.form = CameraForm::Dome;
  dome.sensorFormat = "1/2.8";  // 5.568 × 3.132 mm
  dome.pixelsAcross = 3840;
  dome.pixelsDown = 2160;
  dome.builtInLens = FocalRange{2.8, 12};
  LibraryCamera bullet;
  bullet.model = "BX-2MP";
  bullet.form = CameraForm::Bullet;
  bullet.sensorWidth = 5.6;
  bullet.sensorHeight = 3.15;
  bullet.builtInLens = FocalRange{4, 4};
  LibraryCamera box;
  box.model = "KX-B1";
  box.sensorFormat = "1/1.8";  // at 2688 × 1520: 7.775 × 4.397 mm
  box.pixelsAcross = 2688;
  box.pixelsDown = 1520;
  box.lensModel = "VL-2812";
  library.cameras = {dome, bullet, box};
  return library;
}

const Candidate* named(const CandidateList& list, const std::string& name) {
  for (const Candidate& c : list.candidates) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

TEST_F(CameraChooserTest, EachCandidateWithTheFocalLengthItNeedsByHand) {
  const CandidateList list = camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, depot(), {});
  ASSERT_TRUE(list.problem.empty()) << list.problem;
  const struct {
    const char* name;
    double needed;  // rounded up to 0.1 mm
    LensReach reach;
    double setTo;
    double density;
    double margin;
  } cases[] = {
      // 250 · 5.568 · 6.46220 / 3840 = 2.343 → 2.4, shorter than 2.8: 3840 · 2.8 / (5.568 ·
      // 6.46220) = 298.82 px/m, 19.5 % over.
      {"DX-4K28", 2.4, LensReach::Shorter, 2.8, 298.820, 0.19528},
      // 250 · 7.775 · 6.46220 / 2688 = 4.673 → 4.7, within: 2688 · 4.7 / (7.775 · 6.46220) =
      // 251.45 px/m, 0.6 % over.
      {"KX-B1", 4.7, LensReach::Within, 4.7, 251.447, 0.00579},
      // 250 · 5.6 · 6.46220 / 1920 = 4.712 → 4.8, beyond its fixed 4: 1920 · 4 / (5.6 · 6.46220)
      // = 212.22 px/m, 15.1 % short.
      {"BX-2MP", 4.8, LensReach::Beyond, 4, 212.223, -0.15111},
      // The catalogue's 1/3-type dome of 752 px with 3.8–8 mm: 250 · 4.8 · 6.46220 / 752 =
      // 10.312 → 10.4, beyond: 752 · 8 / (4.8 · 6.46220) = 193.95 px/m, 22.4 % short.
      {"KT-D210", 10.4, LensReach::Beyond, 8, 193.948, -0.22421},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Candidate* found = named(list, c.name);
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->focalLengthNeeded, c.needed);
    EXPECT_EQ(found->reach, c.reach);
    EXPECT_DOUBLE_EQ(found->focalLength, c.setTo);
    EXPECT_NEAR(found->density, c.density, 0.001);
    EXPECT_NEAR(found->margin, c.margin, 0.00001);
  }
  EXPECT_EQ(reachText(*named(list, "DX-4K28")), "shorter than 2.8–12 mm: set to 2.8 mm");
  EXPECT_EQ(reachText(*named(list, "KX-B1")), "within 2.8–12 mm");
  EXPECT_EQ(reachText(*named(list, "BX-2MP")), "beyond 4 mm");
  // A catalogue camera without a lens takes the one needed.
  const Candidate* box = named(list, "KT-B610, a lens to choose");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->reach, LensReach::AnyLens);
  EXPECT_DOUBLE_EQ(box->focalLength, box->focalLengthNeeded);
  EXPECT_TRUE(box->meetsLevel());
}

TEST_F(CameraChooserTest, TheListRunsFromTheLargestMarginAndKeepsToTheFormAsked) {
  const CandidateList all = camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, depot(), {});
  for (std::size_t i = 1; i < all.candidates.size(); ++i) {
    EXPECT_GE(all.candidates[i - 1].margin, all.candidates[i].margin);
  }
  const CandidateList domes =
      camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, depot(), CameraForm::Dome);
  ASSERT_FALSE(domes.candidates.empty());
  for (const Candidate& c : domes.candidates) EXPECT_EQ(c.form, CameraForm::Dome) << c.name;
  EXPECT_NE(named(domes, "DX-4K28"), nullptr);
  EXPECT_NE(named(domes, "KT-D210"), nullptr);
  EXPECT_EQ(named(domes, "KX-B1"), nullptr);
  const CandidateList bullets =
      camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, depot(), CameraForm::Bullet);
  ASSERT_EQ(bullets.candidates.size(), 1u);  // the catalogue holds no bullet
  EXPECT_EQ(bullets.candidates[0].name, "BX-2MP");
}

TEST_F(CameraChooserTest, ACandidateChosenIsThePlacementsCameraWithItsFocalLength) {
  const CameraLibrary library = depot();
  const CandidateList list = camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, library, {});
  const PlannerPlan chosen = planWith(faceAtTheDoor(), *named(list, "DX-4K28"));
  EXPECT_EQ(chosen.camera.libraryModel, "DX-4K28");
  EXPECT_EQ(chosen.camera.libraryLens, (FocalRange{2.8, 12}));
  EXPECT_DOUBLE_EQ(chosen.camera.sensorWidth, 5.568);
  EXPECT_EQ(chosen.camera.pixels, 3840);
  EXPECT_DOUBLE_EQ(chosen.focalLength, 2.8);
  EXPECT_EQ(chosen.cameraHeight, 4);
  EXPECT_EQ(chosen.task, faceAtTheDoor().task);
}

TEST_F(CameraChooserTest, WithoutALevelToMeetThereIsNoList) {
  PlannerPlan plan = faceAtTheDoor();
  plan.task.levelToMeet.clear();
  const CandidateList list = camerasForTask(plan, DensityStandard::Iec2025, depot(), {});
  EXPECT_TRUE(list.candidates.empty());
  EXPECT_EQ(list.problem, "Choose the level the placement must meet at its target first.");
}

// ---------------------------------------------------------------------------------------------
// A camera turned a quarter turn for a corridor.

TEST_F(CameraChooserTest, ACameraTurnedForACorridorIsFiguredWithItsSidesAndPixelsSwapped) {
  PlannerPlan turned = faceAtTheDoor();
  turned.camera = planCameraOf(depot(), depot().cameras[0]);  // 5.568 × 3.132 mm, 3840 × 2160
  turned.camera.corridor = true;
  turned.focalLength = 2.8;
  PlannerPlan upright = turned;
  upright.camera = {{}, {}, 3.132, 5.568, 2160};
  PlanContext context;
  const PlanFigures a = figuresOf(turned, context);
  const PlanFigures b = figuresOf(upright, context);
  ASSERT_TRUE(a.densityAtTarget());
  EXPECT_DOUBLE_EQ(*a.densityAtTarget(), *b.densityAtTarget());
  // 2160 · 2.8 / (3.132 · 6.46220) = 298.82 px/m: a narrower view, as dense.
  EXPECT_NEAR(*a.densityAtTarget(), 298.82, 0.01);
  EXPECT_EQ(a[MountingFigure::Angles].text, b[MountingFigure::Angles].text);
  EXPECT_EQ(a[MountingFigure::WidthCovered].text, b[MountingFigure::WidthCovered].text);
  EXPECT_EQ(mountedCamera(turned.camera).pixels, 2160);
  EXPECT_EQ(planCameraText(turned.camera),
            "DX-4K28 (library), 5.568 × 3.132 mm, 3840 px, turned for a corridor");
  PlanCamera catalogue{"KT-B610", "KT-VZ31/8S", 4.8, 3.6, 752};
  catalogue.corridor = true;
  EXPECT_EQ(planCameraText(catalogue), "KT-B610 with KT-VZ31/8S, turned for a corridor");
  EXPECT_EQ(lensRangeOf(turned.camera), (FocalRange{2.8, 12}));
}

TEST_F(CameraChooserTest, ASiteKeepsALibraryCameraAndItsTurnWithoutTheLibrary) {
  Site site;
  site.name = "Depot";
  Placement aisle;
  aisle.name = "Aisle 3";
  aisle.number = 1;
  aisle.plan = faceAtTheDoor();
  aisle.plan.camera = planCameraOf(depot(), depot().cameras[0]);
  aisle.plan.camera.corridor = true;
  site.placements.push_back(aisle);
  const std::string written = writeSite(site);
  EXPECT_NE(written.find("\"library_model\": \"DX-4K28\""), std::string::npos);
  EXPECT_NE(written.find("\"corridor\": true"), std::string::npos);
  const SiteReading reading = readSite(written);
  ASSERT_TRUE(reading.site) << reading.problem;
  EXPECT_TRUE(reading.notes.empty());
  EXPECT_EQ(reading.site->placements[0].plan.camera, aisle.plan.camera);
  EXPECT_EQ(writeSite(*reading.site), written);
  // A library lens given half is refused with why.
  std::string half = written;
  half.erase(half.find("\"library_lens_f_max_mm\""),
             std::string("\"library_lens_f_max_mm\": 12.0,").size());
  EXPECT_NE(readSite(half).problem.find("the library lens needs both its shortest and its longest"),
            std::string::npos)
      << readSite(half).problem;
}

class PlannerLibraryCameraTest : public OpenedPlanner {};

TEST_F(PlannerLibraryCameraTest, ALibraryCameraIsPlannedAsValuesAndTurnedForACorridor) {
  MountingPlanner& p = *planner;
  p.useCamera(planCameraOf(depot(), depot().cameras[0]));
  EXPECT_TRUE(p.OptCameraSource[MountingPlanner::PlacementCamera].value());
  EXPECT_TRUE(p.OptCameraSource[MountingPlanner::PlacementCamera].visible());
  EXPECT_EQ(p.OptCameraSource[MountingPlanner::PlacementCamera].caption(),
            "Camera kept as values: DX-4K28 (library), 5.568 × 3.132 mm, 3840 px");
  EXPECT_EQ(p.TxtSensorWidth.text(), "5.568");
  EXPECT_FALSE(p.TxtSensorWidth.enabled());
  EXPECT_EQ(p.currentPlan().camera.libraryModel, "DX-4K28");
  p.ChkCorridor.click();
  EXPECT_TRUE(p.currentPlan().camera.corridor);

  // Opened as a placement, the turn is the placement's, and closing brings the own plan back.
  PlannerPlan placement = faceAtTheDoor();
  placement.camera = {"KT-B610", "KT-VZ31/8S", 4.8, 3.6, 752};
  p.openPlan(placement, "Aisle 3");
  EXPECT_FALSE(p.ChkCorridor.ticked());
  p.ChkCorridor.click();
  EXPECT_TRUE(p.plan().camera.corridor);
  EXPECT_EQ(p.OptCameraSource[MountingPlanner::PlacementCamera].caption(),
            "Placement's camera: KT-B610 with KT-VZ31/8S");
  p.useCamera(planCameraOf(depot(), depot().cameras[2]));
  EXPECT_EQ(p.plan().camera.libraryModel, "KX-B1");
  EXPECT_TRUE(p.plan().camera.corridor);
  p.closePlan();
  EXPECT_TRUE(p.ChkCorridor.ticked());
  EXPECT_EQ(p.currentPlan().camera.libraryModel, "DX-4K28");
}

}  // namespace
}  // namespace tarvisk
