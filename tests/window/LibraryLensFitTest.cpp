#include "library/LibraryLensFit.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/PlanFigures.h"
#include "library/CameraChooser.h"

namespace tarvisk {
namespace {

// A 1/2.8-inch camera of 1920 × 1080 px, 5.568 × 3.132 mm, with a lens of one f.
LibraryCamera cameraWith(double f, std::optional<double> across, std::optional<double> down,
                         std::optional<double> diagonal) {
  LibraryCamera camera;
  camera.model = "W-1";
  camera.sensorFormat = "1/2.8";
  camera.builtInLens = FocalRange{f, f};
  auto one = [](std::optional<double> angle) -> std::optional<AngleRange> {
    if (!angle) return std::nullopt;
    return AngleRange{*angle, *angle};
  };
  camera.angles = {one(across), one(down), one(diagonal)};
  return camera;
}

// An equidistant lens of 2.8 mm (r = f·θ) over 5.568 × 3.132 mm sees 2 · 2.784 / 2.8 rad =
// 113.94° across, 2 · 1.566 / 2.8 rad = 64.09° down and, over the half diagonal of 3.19420 mm,
// 130.72°: the fit r = k₁θ + k₂θ³ meets them with k₁ = 2.8 and k₂ = 0. A rectilinear lens of 2.8
// mm sees 2·atan(2.784 / 2.8) = 89.67° across.
LibraryCamera equidistant() {
  return cameraWith(2.8, 113.94, 64.09, 130.72);
}

TEST(LibraryLensFitTest, TheDatasheetsAnglesAreHeldToTheSensorAndTheFocalLength) {
  using Kind = AnglesCheck::Kind;
  LibraryCamera smallSensor = equidistant();
  // The 1/4 type's 4 mm diagonal at 16:9: 3.486 × 1.961 mm, where the same angles give a lens of
  // 2.8 · 3.486 / 5.568 = 1.75 mm.
  smallSensor.sensorFormat = "1/4";
  LibraryCamera zoom = cameraWith(2.8, 113.94, 64.09, 130.72);
  zoom.builtInLens = FocalRange{2.8, 12};
  // At 12 mm a lens of 24 mm's angles, to 0.01°: 2·atan(2.784 / 24) = 13.23°, 7.47°, 15.19°,
  // which the fit reads as 24.03 mm.
  zoom.angles.horizontal->narrow = 13.23;
  zoom.angles.vertical->narrow = 7.47;
  zoom.angles.diagonal->narrow = 15.19;
  LibraryCamera fisheye = cameraWith(1.2, 180, std::nullopt, std::nullopt);
  fisheye.form = CameraForm::Fisheye;
  LibraryCamera equidistantFisheye = cameraWith(1.2, std::nullopt, std::nullopt, std::nullopt);
  equidistantFisheye.form = CameraForm::Fisheye;
  equidistantFisheye.builtInProjection = ProjectionKind::Equidistant;
  LibraryCamera unlensed = cameraWith(2.8, 60, std::nullopt, std::nullopt);
  unlensed.builtInLens.reset();
  const struct {
    const char* name;
    LibraryCamera camera;
    Kind kind;
    std::string text;
  } cases[] = {
      {"an equidistant lens", equidistant(), Kind::Agrees,
       "The datasheet's angles at the shortest f fit a lens of 2.8 mm on the axis over 5.568 × "
       "3.132 mm, within 0.01°; its plans follow the fit."},
      // A rectilinear lens of 4 mm: 2·atan(2.784 / 4) = 69.66°, 2·atan(1.566 / 4) = 42.75°,
      // 2·atan(3.19420 / 4) = 77.22°; the fit's cubic bends toward the tangent's, with k₁ a little
      // under 4 mm, and a lens no wider than its f's keeps a rectilinear plan.
      {"a rectilinear lens", cameraWith(4, 69.66, 42.75, 77.22), Kind::Agrees,
       "The datasheet's angles at the shortest f fit a lens of 3.95 mm on the axis over 5.568 × "
       "3.132 mm, within 0.11°; it is planned as a rectilinear lens."},
      {"the sensor named wrong", smallSensor, Kind::Disagrees,
       "The datasheet's angles at the shortest f give a lens of 1.75 mm on the axis over 3.486 × "
       "1.961 mm, not 2.8 mm: check the sensor format and the angles."},
      {"the longest f's angles of another f", zoom, Kind::Disagrees,
       "The datasheet's angles at the longest f give a lens of 24.03 mm on the axis over 5.568 × "
       "3.132 mm, not 12 mm: check the sensor format and the angles."},
      {"the narrower side seeing wider", cameraWith(2.8, 80, 90, 100), Kind::Disagrees,
       "The datasheet's angles at the shortest f cannot come from one lens over 5.568 × 3.132 "
       "mm: the wider side sees the wider angle, the diagonal the widest."},
      {"one angle narrower than a rectilinear lens's",
       cameraWith(2.8, 60, std::nullopt, std::nullopt), Kind::Disagrees,
       "The datasheet's horizontal angle at the shortest f, 60°, is narrower than a rectilinear "
       "lens of 2.8 mm sees over 5.568 × 3.132 mm (89.67°): check the sensor format and the "
       "angle."},
      {"one angle wider", cameraWith(2.8, 100, std::nullopt, std::nullopt), Kind::Agrees,
       "The datasheet's angles agree with the sensor and the f; all three at the shortest f "
       "would give the lens's projection."},
      {"a fisheye without its three angles", fisheye, Kind::NeedsAngles,
       "A fisheye is planned through its datasheet's three angles at the shortest f; without "
       "them its plans take a rectilinear lens."},
      {"a fisheye given its projection", equidistantFisheye, Kind::None, ""},
      {"no lens", unlensed, Kind::None,
       "Without the lens's f the datasheet's angles are kept but not checked."},
      {"no angles", cameraWith(2.8, std::nullopt, std::nullopt, std::nullopt), Kind::None, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AnglesCheck check = checkAngles(CameraLibrary{}, c.camera);
    EXPECT_EQ(check.kind, c.kind);
    EXPECT_EQ(check.text, c.text);
  }
}

TEST(LibraryLensFitTest, AWideLensIsPlannedThroughTheFitOfItsAngles) {
  const CameraLibrary library;
  const PlanCamera wide = planCameraOf(library, equidistant());
  EXPECT_EQ(wide.projection, ProjectionKind::Fitted);
  EXPECT_EQ(wide.datasheetAngles, (std::array<double, 3>{113.94, 64.09, 130.72}));
  PlannerPlan plan;
  plan.camera = wide;
  plan.focalLength = 2.8;
  const PlanFigures figures = figuresOf(plan, PlanContext{});
  // The fit's angles at its own f, not the rectilinear lens's 89.7° × 58.4°.
  EXPECT_EQ(figures[MountingFigure::Angles].text, "113.9° × 64.1°");
  // A rectilinear lens's angles, a lens whose angles disagree, or a lens not given all three keep
  // a rectilinear plan.
  for (const LibraryCamera& camera :
       {cameraWith(4, 69.66, 42.75, 77.22), cameraWith(2.8, 80, 90, 100),
        cameraWith(2.8, 100, std::nullopt, std::nullopt)}) {
    const PlanCamera planned = planCameraOf(library, camera);
    EXPECT_EQ(planned.projection, ProjectionKind::Rectilinear);
    EXPECT_EQ(planned.datasheetAngles, (std::array<double, 3>{}));
  }
  // A fisheye's angles are fitted even where a rectilinear lens would see as wide.
  LibraryCamera fisheye = cameraWith(4, 69.66, 42.75, 77.22);
  fisheye.form = CameraForm::Fisheye;
  EXPECT_EQ(planCameraOf(library, fisheye).projection, ProjectionKind::Fitted);
}

}  // namespace
}  // namespace tarvisk
