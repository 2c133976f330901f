// The window model alone: the calculators' arithmetic, one keystroke in each calculator frame from
// key press through filter, change and calculator to the result labels, the camera handler,
// start-up, one keystroke in the open mounting planner, and a site of 500 placements opened,
// recalculated and saved, with a key in the planner while it plans one of them. The window carries
// its planning tips and its planner, closed, as the program builds them. Each keystroke and
// selection case first checks that it takes the intended path.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BenchCases.h"
#include "Catalogue.h"
#include "RecordingMessageBox.h"
#include "SiteCases.h"
#include "calculators/Calculators.h"
#include "calculators/NumberText.h"
#include "library/CameraChooser.h"
#include "library/LibraryCsv.h"
#include "library/LibraryFile.h"
#include "main/FrmMain.h"
#include "planner/MountingPlanner.h"
#include "site/PlacementFigures.h"
#include "site/SiteFile.h"
#include "site/SitePlan.h"
#include "tips/DensityChoice.h"
#include "tips/PlanningTips.h"

namespace tarvisk::bench {
namespace {

void BM_SceneViewFourFormats(benchmark::State& state) {
  double f = 8.0;
  double L = 10.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f);
    benchmark::DoNotOptimize(L);
    for (const SensorFormat& format : SensorFormats) {
      SceneView view = sceneView(format, f, L);
      benchmark::DoNotOptimize(view);
    }
  }
}
BENCHMARK(BM_SceneViewFourFormats);

void BM_FocalLengthAndDistanceWithCoupling(benchmark::State& state) {
  double width = 2.5;
  double distance = 10.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(width);
    benchmark::DoNotOptimize(distance);
    double height = heightFromWidth(width);
    benchmark::DoNotOptimize(height);
    for (const SensorFormat& format : SensorFormats) {
      std::optional<double> focalLength = focalLengthFor(format.Width, width, distance);
      double reach = distanceFor(format.Width, focalLength.value_or(0.0), width);
      benchmark::DoNotOptimize(focalLength);
      benchmark::DoNotOptimize(reach);
    }
  }
}
BENCHMARK(BM_FocalLengthAndDistanceWithCoupling);

void BM_IlluminationAt(benchmark::State& state) {
  double m0 = 0.6;
  double f0 = 1.4;
  double f1 = 2.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(m0);
    benchmark::DoNotOptimize(f0);
    benchmark::DoNotOptimize(f1);
    std::optional<double> m1 = illuminationAt(m0, f0, f1);
    benchmark::DoNotOptimize(m1);
  }
}
BENCHMARK(BM_IlluminationAt);

void BM_FormatPattern(benchmark::State& state, Pattern pattern) {
  double value = 43.56;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    std::string text = formatPattern(value, pattern);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK_CAPTURE(BM_FormatPattern, OneDecimal, Pattern::OneDecimal);
BENCHMARK_CAPTURE(BM_FormatPattern, FourDecimals, Pattern::FourDecimals);

void BM_ParseStrict(benchmark::State& state) {
  const std::u16string text = u"12.5";
  for (auto _ : state) {
    std::optional<double> value = parseStrict(std::u16string_view(text));
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_ParseStrict);

// Each iteration is one key: the digit and the backspace take turns, so the box, the calculator
// and the labels change every time.
void BM_Keystroke(benchmark::State& state, const KeystrokeCase& keystroke) {
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice density;
  const PlanningTips tips{form, density};
  const MountingPlanner planner{form, density};
  form.Form_Load();
  keystroke.prepare(form);
  TextBox& box = form.*keystroke.box;

  box.typeKey(static_cast<std::int16_t>(keystroke.key));
  const bool typed = box.text() == keystroke.after;
  box.typeKey(TextBox::Backspace);
  if (!typed || box.text() != keystroke.before || !messages.shown.empty()) {
    state.SkipWithError("the key does not take the intended path");
    return;
  }

  const std::array<std::int16_t, 2> keys{static_cast<std::int16_t>(keystroke.key),
                                         TextBox::Backspace};
  std::size_t next = 0;
  for (auto _ : state) {
    box.typeKey(keys[next]);
    next ^= 1;
  }
  if (!messages.shown.empty()) state.SkipWithError("a key raised a message");
}
BENCHMARK_CAPTURE(BM_Keystroke, FraAngle_Txt_ang_L, AngleKey)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, Frame2_TxtWandL_W, FocalLengthKey)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, Frame1_Txt_L_f, DistanceKey)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, Fraillumination_Txtillumination_M0, IlluminationKey)
    ->Unit(benchmark::kMicrosecond);

// Each iteration selects one camera, the two of the case in turn.
void BM_CameraHandler(benchmark::State& state, const CameraCase& camera) {
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice density;
  const PlanningTips tips{form, density};
  const MountingPlanner planner{form, density};
  form.Form_Load();
  prepareCameraSelection(form);
  form.OptCameraType.click(camera.cameraType);
  const std::optional<int> model = itemIndex(form.LstCamera, camera.model);
  const std::optional<int> other = itemIndex(form.LstCamera, camera.other);
  if (!model || !other) {
    state.SkipWithError("a camera of the case is not on the list");
    return;
  }
  form.LstCamera.selectItem(*model);
  if (form.LstLens.listIndex() != camera.lensListIndex) {
    state.SkipWithError("the camera does not take the intended road");
    return;
  }

  const std::array<int, 2> items{*model, *other};
  std::size_t next = 0;
  for (auto _ : state) {
    form.LstCamera.selectItem(items[next]);
    next ^= 1;
  }
  if (!messages.shown.empty()) state.SkipWithError("a selection raised a message");
}
BENCHMARK_CAPTURE(BM_CameraHandler, BuiltInLens_KT_D610, BuiltInLensCamera)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CameraHandler, FixedLens_KT_N510, FixedLensCamera)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CameraHandler, FixedLens_KT_N510_SameSensorType, FixedLensSameSensorCamera)
    ->Unit(benchmark::kMicrosecond);

void BM_StartUp(benchmark::State& state) {
  RecordingMessageBox messages;
  for (auto _ : state) {
    FrmMain form{messages};
    DensityChoice density;
    const PlanningTips tips{form, density};
    const MountingPlanner planner{form, density};
    form.Form_Load();
    benchmark::DoNotOptimize(&form);
  }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

// Each iteration is one key in the planner's camera height, a digit typed after "4.0" and taken
// back in turn, as the line edit hands over its whole text: every figure, level row and the side
// view's plan are made again, with the camera and lens of the typical road and a far edge in view.
void BM_PlannerKeystroke(benchmark::State& state) {
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice density;
  const PlanningTips tips{form, density};
  MountingPlanner planner{form, density};
  form.Form_Load();
  planner.start();
  chooseTypicalCamera(form);
  planner.TxtFocalLength.setText("8.0");
  PlannerEntry& box = planner.TxtCameraHeight;

  const std::array<std::string_view, 2> texts{"4.05", "4.0"};
  const std::string nearBefore = planner.LblNearEdge.caption();
  box.setText(texts[0]);
  const bool followed = planner.LblNearEdge.caption() != nearBefore && planner.sideView() &&
                        planner.sideView()->view.atTarget.farEdge;
  box.setText(texts[1]);
  if (!followed || planner.LblChosenCamera.caption().empty() || !messages.shown.empty()) {
    state.SkipWithError("the key does not take the intended path");
    return;
  }

  std::size_t next = 0;
  for (auto _ : state) {
    box.setText(texts[next]);
    next ^= 1;
  }
}
BENCHMARK(BM_PlannerKeystroke)->Unit(benchmark::kMicrosecond);

// A site of 500 placements in the program's own site plan, its file's text at hand.
struct LargeSite {
  static constexpr std::size_t Placements = 500;
  RecordingMessageBox messages;
  FrmMain form{messages};
  DensityChoice density;
  MountingPlanner planner{form, density};
  SitePlan plan{planner, density};
  std::string bytes;

  LargeSite() {
    form.Form_Load();
    bytes = writeSite(mixedSite(static_cast<int>(Placements)));
  }

  bool opened() {
    return !plan.open(bytes, "site.tarvisk") && plan.site().placements.size() == Placements &&
           plan.figures().size() == Placements && plan.figures().back().densityValue().has_value();
  }
};

// The file's text read into a site alone.
void BM_SiteRead500(benchmark::State& state) {
  LargeSite large;
  for (auto _ : state) {
    SiteReading reading = readSite(large.bytes);
    if (!reading.site || reading.site->placements.size() != LargeSite::Placements) {
      state.SkipWithError("the site is not read whole");
      return;
    }
    benchmark::DoNotOptimize(reading);
  }
}
BENCHMARK(BM_SiteRead500)->Unit(benchmark::kMillisecond);

// Opening as the site window does: the text read, the edition chosen and every row's figures.
void BM_SiteOpen500(benchmark::State& state) {
  LargeSite large;
  for (auto _ : state) {
    if (!large.opened()) {
      state.SkipWithError("the site does not open whole");
      return;
    }
  }
}
BENCHMARK(BM_SiteOpen500)->Unit(benchmark::kMillisecond);

// Every placement's figures through the plan engine, as after a change of edition.
void BM_SiteRecompute500(benchmark::State& state) {
  LargeSite large;
  if (!large.opened()) {
    state.SkipWithError("the site does not open whole");
    return;
  }
  const Site& site = large.plan.site();
  std::vector<PlacementFigures> figures;
  for (auto _ : state) {
    figures.clear();
    for (const Placement& placement : site.placements) {
      figures.push_back(figuresOf(site, placement));
    }
    benchmark::DoNotOptimize(figures.data());
  }
  const auto sameDensity = [&large](const PlacementFigures& mine, std::size_t row) {
    return mine.density().text == large.plan.figures()[row].density().text;
  };
  if (figures.size() != LargeSite::Placements || !sameDensity(figures.front(), 0) ||
      !sameDensity(figures.back(), LargeSite::Placements - 1)) {
    state.SkipWithError("the figures are not the site plan's");
  }
}
BENCHMARK(BM_SiteRecompute500)->Unit(benchmark::kMillisecond);

// The site written out as its file's text.
void BM_SiteSave500(benchmark::State& state) {
  LargeSite large;
  if (!large.opened()) {
    state.SkipWithError("the site does not open whole");
    return;
  }
  for (auto _ : state) {
    std::string text = large.plan.fileBytes();
    benchmark::DoNotOptimize(text.data());
  }
  if (large.plan.fileBytes() != large.bytes) state.SkipWithError("the text is not the file's");
}
BENCHMARK(BM_SiteSave500)->Unit(benchmark::kMillisecond);

// Each iteration is one key in the camera height of a placement of the 500 open in the planner,
// "4.05" and "4.0" in turn: the planner's figures, then the placement's plan and its row.
void BM_SitePlannerKeystroke(benchmark::State& state) {
  LargeSite large;
  if (!large.opened()) {
    state.SkipWithError("the site does not open whole");
    return;
  }
  large.planner.start();
  large.plan.openPlacement(KeyedPlacement);
  PlannerEntry& box = large.planner.TxtCameraHeight;
  const std::array<std::string_view, 2> texts{"4.05", "4.0"};
  const Placement& placement = large.plan.site().placements[KeyedPlacement];
  box.setText(texts[0]);
  const bool followed = placement.plan.cameraHeight == 4.05 && large.plan.modified();
  box.setText(texts[1]);
  if (!followed || placement.plan.cameraHeight != 4.0 || !large.messages.shown.empty()) {
    state.SkipWithError("the key does not reach the placement");
    return;
  }

  std::size_t next = 0;
  for (auto _ : state) {
    box.setText(texts[next]);
    next ^= 1;
  }
}
BENCHMARK(BM_SitePlannerKeystroke)->Unit(benchmark::kMicrosecond);

// A maker's table of 5,000 cameras, as makers write them (semicolons, quoted models, the format
// with its inch mark, pixels and f ranges in one column each, angle ranges), one row in a hundred
// refused, imported into an empty library from its text: read, columns guessed, every row read
// and checked, added, and the library written out as the text of its file.
void BM_LibraryImport5000(benchmark::State& state) {
  constexpr int Rows = 5000;
  static constexpr const char* Formats[] = {"1/2.8\"", "1/2.7-inch", "1/1.8\"", "1/3\"",
                                            "2/3-inch"};
  static constexpr const char* Forms[] = {"Mini dome", "Bullet", "Turret", "PTZ", "Fisheye", "Box"};
  std::string table =
      "Product name;Brand;Housing;Image sensor;Max. resolution;Focal length;HFOV;VFOV\r\n";
  for (int i = 0; i < Rows; ++i) {
    const bool refused = i % 100 == 99;
    table += "\"KX-" + std::to_string(10000 + i) + "; rev. B\";Maker " + std::to_string(i % 7) +
             ";" + Forms[i % 6] + ";" + (refused ? "1/2.65\"" : Formats[i % 5]) + ";" +
             (i % 2 ? "3840 × 2160" : "2688x1520") + ";" + (i % 3 ? "2.8~12 mm" : "4mm") + ";" +
             (i % 3 ? "106°~30°;56°~17°" : "90°;49°") + "\r\n";
  }
  for (auto _ : state) {
    const CsvParsing parsing = parseCsv(table);
    if (!parsing.grid) {
      state.SkipWithError("the table is not read");
      return;
    }
    CameraLibrary library;
    const CsvMapping mapping = mappingFor(parsing.grid->headings, library.csvColumns);
    CsvImport imported = importCameras(*parsing.grid, mapping, library);
    if (imported.cameras.size() != Rows - Rows / 100 || imported.refused.size() != Rows / 100) {
      state.SkipWithError("the rows are not imported as meant");
      return;
    }
    addImported(library, std::move(imported.cameras), mapping);
    std::string bytes = writeLibrary(library);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_LibraryImport5000)->Unit(benchmark::kMillisecond);

// "Which camera meets the task" over a stretch, for a library of 5,000 cameras beside the
// catalogue: a doorway 2 m out to a face 6 m away, each camera tilted to start its own view there,
// its f found again with the tilt of each f until it settles, and each candidate planned at the f
// it is set to.
void BM_ChooserStretch5000(benchmark::State& state) {
  constexpr int Cameras = 5000;
  LoadCameraTable();
  LoadLensTable();
  CameraLibrary library;
  for (int i = 0; i < Cameras; ++i) {
    LibraryCamera camera;
    camera.model = "KX-" + std::to_string(10000 + i);
    camera.form = static_cast<CameraForm>(static_cast<std::size_t>(i) % CameraFormCount);
    camera.sensorFormat = i % 2 ? "1/2.8" : "1/1.8";
    camera.pixelsAcross = i % 2 ? 3840 : 2688;
    camera.pixelsDown = i % 2 ? 2160 : 1520;
    camera.builtInLens = i % 3 ? FocalRange{2.8, 12} : FocalRange{4, 4};
    library.cameras.push_back(std::move(camera));
  }
  PlannerPlan doorway;
  doorway.task.levelToMeet = "Characterise";
  doorway.task.viewStart = 2;
  for (auto _ : state) {
    CandidateList list = camerasForTask(doorway, DensityStandard::Iec2025, library,
                                        ChooserTask::LevelOverStretch, std::nullopt);
    if (list.candidates.size() < Cameras) {
      state.SkipWithError("the library's cameras are not all candidates");
      return;
    }
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ChooserStretch5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvisk::bench

BENCHMARK_MAIN();
