#include "library/CameraChooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

constexpr ChooserTask AtTarget = ChooserTask::LevelAtTarget;

const Candidate* named(const CandidateList& list, const std::string& name) {
  for (const Candidate& c : list.candidates) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

TEST_F(CameraChooserTest, EachCandidateWithTheFocalLengthItNeedsByHand) {
  const CandidateList list =
      camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, depot(), AtTarget, {});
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
  for (const Candidate& c : list.candidates) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.meets(), c.margin >= 0);
    EXPECT_FALSE(c.tilt);
  }
}

// A catalogue camera without a built-in lens is a candidate with each catalogue lens the main
// window would offer it, and none is left without one.
TEST_F(CameraChooserTest, ABoxCameraWithoutALensComesWithEachLensItGoesWith) {
  const CandidateList list =
      camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, {}, AtTarget, {});
  auto lensesWith = [&list](const std::string& camera) {
    std::vector<std::string> lenses;
    for (const Candidate& c : list.candidates) {
      if (c.camera.cameraModel == camera) lenses.push_back(c.camera.lensModel);
    }
    std::sort(lenses.begin(), lenses.end());
    return lenses;
  };
  using Lenses = std::vector<std::string>;
  // Every lens of its 1/3 type.
  EXPECT_EQ(lensesWith("KT-B610"),
            (Lenses{"KT-FX28", "KT-FX45", "KT-FX90", "KT-VZ31/8F", "KT-VZ31/8S", "KT-VZ32/6",
                    "KT-VZ33/8", "KT-VZ35/40S", "KT-VZ36/90"}));
  // Never one of a single focal length.
  EXPECT_EQ(lensesWith("KT-B720"), (Lenses{"KT-VZ31/8F", "KT-VZ31/8S", "KT-VZ32/6", "KT-VZ33/8",
                                           "KT-VZ35/40S", "KT-VZ36/90"}));
  // Its one lens, as the main window fits it.
  EXPECT_EQ(lensesWith("KT-N510"), (Lenses{"KT-VZ32/6"}));
  // The 1/2 type's lenses.
  EXPECT_EQ(lensesWith("KT-B120"), (Lenses{"KT-VZ26/12", "KT-VZ28/51", "KT-VZ28/80"}));
  for (const Candidate& c : list.candidates) {
    EXPECT_NE(c.reach, LensReach::AnyLens) << c.name;
    if (!c.camera.lensModel.empty()) {
      EXPECT_EQ(c.name, planCameraText(c.camera));
      EXPECT_EQ(c.lens, lensRangeOf(c.camera)) << c.name;
    }
  }
  // KT-B610, 752 px on 4.8 mm: 250 · 4.8 · 6.46220 / 752 = 10.312 → 10.4 mm needed with any lens.
  const struct {
    const char* name;
    LensReach reach;
    double setTo;
    double density;  // 752 · f / (4.8 · 6.46220)
  } cases[] = {
      {"KT-B610 with KT-VZ36/90", LensReach::Within, 10.4, 252.133},
      {"KT-B610 with KT-VZ35/40S", LensReach::Within, 10.4, 252.133},
      {"KT-B610 with KT-FX90", LensReach::Beyond, 9, 218.192},
      {"KT-B610 with KT-VZ31/8S", LensReach::Beyond, 8, 193.948},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Candidate* found = named(list, c.name);
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->focalLengthNeeded, 10.4);
    EXPECT_EQ(found->reach, c.reach);
    EXPECT_DOUBLE_EQ(found->focalLength, c.setTo);
    EXPECT_NEAR(found->density, c.density, 0.001);
  }
  const PlannerPlan chosen = planWith(faceAtTheDoor(), *named(list, "KT-B610 with KT-VZ36/90"));
  EXPECT_EQ(chosen.camera.cameraModel, "KT-B610");
  EXPECT_EQ(chosen.camera.lensModel, "KT-VZ36/90");
  EXPECT_DOUBLE_EQ(chosen.focalLength, 10.4);
}

// Over the stretch from a doorway 2 m out to the face 6 m away, each camera is tilted to start its
// view at the doorway: its lower edge 2.4 m down over 2 m, atan(2.4 / 2) = 50.194° below the
// horizontal, so tilt = 50.194° − v/2 rounded steeper to 0.1°, with v = 2·atan(h / 2f). The face
// then lies 6·cos t + 2.4·sin t along the axis, and f needed = 250 · w · depth / px, planned again
// with the tilt of each f until it settles. The face, farthest along the stretch, gets its least.
TEST_F(CameraChooserTest, OverAStretchEachCameraIsTiltedToStartItsViewThereByHand) {
  PlannerPlan doorway = faceAtTheDoor();
  doorway.task.viewStart = 2;
  EXPECT_EQ(taskOf(doorway), ChooserTask::LevelOverStretch);
  const CandidateList list =
      camerasForTask(doorway, DensityStandard::Iec2025, depot(), ChooserTask::LevelOverStretch, {});
  ASSERT_TRUE(list.problem.empty()) << list.problem;
  const struct {
    const char* name;
    double needed;
    LensReach reach;
    double setTo;
    double tilt;
    double density;
    double margin;
    TaskVerdict verdict;
  } cases[] = {
      // 2.4 mm on the axis: v = 66.28°, t = 17.1°, depth 6.44045, 250 · 5.568 · 6.44045 / 3840 =
      // 2.335 → 2.4, settled. Its lens starts at 2.8: v = 58.44°, t = 21.0°, depth 6.46157,
      // 3840 · 2.8 / (5.568 · 6.46157) = 298.85 px/m.
      {"DX-4K28", 2.4, LensReach::Shorter, 2.8, 21.0, 298.849, 0.19540, TaskVerdict::Meets},
      // 4.7 on the axis: v = 50.14°, t = 25.2°, depth 6.45083, 4.666 → 4.7, settled; 251.89 px/m.
      {"KX-B1", 4.7, LensReach::Within, 4.7, 25.2, 251.890, 0.00756, TaskVerdict::Meets},
      // 4.8 on the axis: t = 32.1°, depth 6.35809, 4.636 → 4.7; t = 31.7°, depth 6.36600, 4.642
      // → 4.7, settled. Its fixed 4 mm: v = 42.98°, t = 28.8°, depth 6.41405, 213.82 px/m.
      {"BX-2MP", 4.7, LensReach::Beyond, 4, 28.8, 213.816, -0.14473, TaskVerdict::ShortOfLevel},
      // 10.4 on the axis: t = 40.4°, 9.8; t = 39.8°, 9.9; t = 39.9°, 9.9, settled. At its
      // longest 8 mm, v = 25.36°, t = 37.6°: the top of the view is 37.6 − 12.68 = 24.92° down,
      // and the face, atan(2.4 / 6) = 21.80° down, lies above it.
      {"KT-D210", 9.9, LensReach::Beyond, 8, 37.6, 201.563, -0.19375, TaskVerdict::TargetOutside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Candidate* found = named(list, c.name);
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->focalLengthNeeded, c.needed);
    EXPECT_EQ(found->reach, c.reach);
    EXPECT_DOUBLE_EQ(found->focalLength, c.setTo);
    ASSERT_TRUE(found->tilt);
    EXPECT_NEAR(*found->tilt, c.tilt, 1e-9);
    EXPECT_NEAR(found->density, c.density, 0.001);
    EXPECT_NEAR(found->margin, c.margin, 0.00001);
    EXPECT_EQ(found->verdict, c.verdict);
  }
  EXPECT_EQ(verdictText(*named(list, "KT-D210")), "the target outside the view");
  // Chosen, the placement takes the tilt as "Take into Tilt" would type it.
  const PlannerPlan chosen = planWith(doorway, *named(list, "KX-B1"));
  EXPECT_EQ(chosen.tilt, 25.2);
  EXPECT_DOUBLE_EQ(chosen.focalLength, 4.7);
  const PlanFigures figures = figuresOf(chosen, PlanContext{});
  EXPECT_EQ(figures[TaskFigure::LevelMet].text, "Met: 251.8 of 250 px/m");
  ASSERT_TRUE(figures.view);
  EXPECT_LE(figures.view->atTarget.nearEdge, 2.0);
}

// A face 6 m away with the axis on it; a person of 1.8 m standing there is seen whole while the
// feet, 4 m down, and the head, 2.2 m down, are both inside the view.
TEST_F(CameraChooserTest, HeadToFeetNeedsTheLevelAndThePersonWholeAtTheTargetByHand) {
  CameraLibrary library = depot();
  LibraryCamera tele;
  tele.model = "TX-8";
  tele.sensorWidth = 5.568;
  tele.sensorHeight = 3.132;
  tele.builtInLens = FocalRange{8, 32};
  library.cameras.push_back(tele);
  const CandidateList list = camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, library,
                                            ChooserTask::HeadToFeet, {});
  ASSERT_TRUE(list.problem.empty()) << list.problem;
  const struct {
    const char* name;
    double setTo;
    double margin;
    std::optional<double> from, to;
    TaskVerdict verdict;
    const char* said;
  } cases[] = {
      // v = 58.44° about the axis 21.80° down: 51.02° to 7.42° above the horizon; the feet enter
      // at 4 / tan 51.02° = 3.237 → 3.3 m, and neither ever leaves.
      {"DX-4K28", 2.8, 0.19528, 3.3, std::nullopt, TaskVerdict::Meets, "meets"},
      // v = 50.14°: 46.87° down to 3.27° above; the feet from 4 / tan 46.87° = 3.747 → 3.8 m.
      {"KX-B1", 4.7, 0.00579, 3.8, std::nullopt, TaskVerdict::Meets, "meets"},
      // 250 · 5.568 · 6.46220 / 1920 = 4.685 → 4.7, shorter than its 8: 1920 · 8 / (5.568 ·
      // 6.46220) = 426.89 px/m, 70.8 % over, the largest margin; but v = 22.15°, 32.88° to
      // 10.73° down: the feet from 4 / tan 32.88° = 6.189 → 6.2 m, the head until 2.2 / tan
      // 10.73° = 11.614 → 11.6 m. A person at 6 m is not seen whole.
      {"TX-8", 8, 0.70754, 6.2, 11.6, TaskVerdict::NotWhole, "seen whole 6.2 to 11.6 m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Candidate* found = named(list, c.name);
    ASSERT_NE(found, nullptr);
    EXPECT_DOUBLE_EQ(found->focalLength, c.setTo);
    EXPECT_FALSE(found->tilt);
    EXPECT_NEAR(found->margin, c.margin, 0.00001);
    EXPECT_EQ(found->wholeFrom, c.from);
    EXPECT_EQ(found->wholeTo, c.to);
    EXPECT_EQ(found->verdict, c.verdict);
    EXPECT_EQ(verdictText(*found), c.said);
  }
  // Those meeting the task come first, each by its margin; the tele lens's margin does not lift
  // it above them.
  const auto place = [&list](const std::string& name) {
    return std::find_if(list.candidates.begin(), list.candidates.end(),
                        [&name](const Candidate& c) { return c.name == name; }) -
           list.candidates.begin();
  };
  EXPECT_LT(place("DX-4K28"), place("KX-B1"));
  EXPECT_LT(place("KX-B1"), place("TX-8"));
}

TEST_F(CameraChooserTest, OnlyThoseMeetingTheTaskAreShownUnlessTheOthersAreAskedFor) {
  const CandidateList list =
      camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, depot(), AtTarget, {});
  const std::size_t meeting = meetingCount(list);
  ASSERT_GT(meeting, 0u);
  ASSERT_LT(meeting, list.candidates.size());
  for (std::size_t i = 0; i < list.candidates.size(); ++i) {
    EXPECT_EQ(list.candidates[i].meets(), i < meeting) << list.candidates[i].name;
  }
  EXPECT_EQ(listProblem(list, CandidateScope::MeetingTask), "");
  // 1500 px/m 200 m away: the catalogue's longest lens, 114 mm before 768 px on 3.6 mm, gives
  // 768 · 114 / (3.6 · 200) = 122 px/m, and no camera comes near.
  PlannerPlan far = faceAtTheDoor();
  far.targetDistance = 200;
  far.task.levelToMeet = "Scrutinise";
  const CandidateList none = camerasForTask(far, DensityStandard::Iec2025, depot(), AtTarget, {});
  ASSERT_FALSE(none.candidates.empty());
  EXPECT_EQ(meetingCount(none), 0u);
  EXPECT_EQ(listProblem(none, CandidateScope::MeetingTask),
            "No camera meets the task; those that come nearest are shown with \"Also those that "
            "miss it\".");
  EXPECT_EQ(listProblem(none, CandidateScope::All), "");
}

TEST_F(CameraChooserTest, ATaskThePlanDoesNotSetOutSaysWhatIsMissing) {
  PlannerPlan plan = faceAtTheDoor();
  const auto problem = [](const PlannerPlan& p, ChooserTask task) {
    return camerasForTask(p, DensityStandard::Iec2025, depot(), task, {}).problem;
  };
  EXPECT_EQ(taskOf(plan), ChooserTask::LevelAtTarget);
  EXPECT_EQ(problem(plan, ChooserTask::LevelOverStretch),
            "Type where the view must start first: the stretch runs from there to the target.");
  plan.task.viewStart = 6;
  EXPECT_EQ(problem(plan, ChooserTask::LevelOverStretch),
            "The view must start nearer than the target: the stretch runs from there out to it.");
  plan.task.levelToMeet.clear();
  for (ChooserTask task : {AtTarget, ChooserTask::LevelOverStretch, ChooserTask::HeadToFeet}) {
    EXPECT_EQ(problem(plan, task), "Choose the level the placement must meet at its target first.");
  }
}

TEST_F(CameraChooserTest, TheListRunsFromTheLargestMarginAndKeepsToTheFormAsked) {
  const CandidateList all =
      camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, depot(), AtTarget, {});
  for (std::size_t i = 1; i < all.candidates.size(); ++i) {
    const Candidate& a = all.candidates[i - 1];
    const Candidate& b = all.candidates[i];
    EXPECT_TRUE(a.meets() > b.meets() || (a.meets() == b.meets() && a.margin >= b.margin))
        << a.name << " before " << b.name;
  }
  const CandidateList domes = camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, depot(),
                                             AtTarget, CameraForm::Dome);
  ASSERT_FALSE(domes.candidates.empty());
  for (const Candidate& c : domes.candidates) EXPECT_EQ(c.form, CameraForm::Dome) << c.name;
  EXPECT_NE(named(domes, "DX-4K28"), nullptr);
  EXPECT_NE(named(domes, "KT-D210"), nullptr);
  EXPECT_EQ(named(domes, "KX-B1"), nullptr);
  const CandidateList bullets = camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, depot(),
                                               AtTarget, CameraForm::Bullet);
  ASSERT_EQ(bullets.candidates.size(), 1u);  // the catalogue holds no bullet
  EXPECT_EQ(bullets.candidates[0].name, "BX-2MP");
}

TEST_F(CameraChooserTest, ACandidateChosenIsThePlacementsCameraWithItsFocalLength) {
  const CameraLibrary library = depot();
  const CandidateList list =
      camerasForTask(faceAtTheDoor(), DensityStandard::Iec2025, library, AtTarget, {});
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
  const CandidateList list = camerasForTask(plan, DensityStandard::Iec2025, depot(), AtTarget, {});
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
