// The same keystrokes and camera selections as the model benchmarks, through the real widgets
// under the offscreen platform: a key press event to the line edit, or a mouse click on a list
// item, then the event loop until every widget the action changed is repainted. The last one is a
// key in the mounting planner's window, with the side and top views drawn again, alone and while
// it plans a placement of a 500-placement site open in the site window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "BenchCases.h"
#include "PaintCounter.h"
#include "Resident.h"
#include "ShownWindow.h"
#include "SiteCases.h"
#include "common/Fonts.h"
#include "main/FrmMain.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "planner/SideView.h"
#include "planner/TopView.h"
#include "site/SiteFile.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk::bench {
namespace {

QString toQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Each iteration is one key, the digit and the backspace in turn, as in the model benchmark.
void BM_WidgetKeystroke(benchmark::State& state, const KeystrokeCase& keystroke,
                        std::string_view resultLabel) {
  ShownWindow shown;
  TextBox& box = shown.form.*keystroke.box;
  auto* edit = shown.widget<QLineEdit>(box.name());
  auto* result = shown.widget<QLabel>(resultLabel);
  if (!shown.active || !edit || !result) {
    state.SkipWithError("a widget of the case is missing");
    return;
  }
  edit->setFocus(Qt::OtherFocusReason);
  keystroke.prepare(shown.form);
  showPendingChanges();

  PaintCounter paints;
  result->installEventFilter(&paints);
  const Qt::Key key = static_cast<Qt::Key>(keystroke.key);
  QTest::keyClick(edit, key);
  showPendingChanges();
  const bool typed = edit->text() == toQString(keystroke.after) && paints.painted == 1;
  QTest::keyClick(edit, Qt::Key_Backspace);
  showPendingChanges();
  if (!typed || edit->text() != toQString(keystroke.before) || paints.painted != 2 ||
      !shown.messages.shown.empty()) {
    state.SkipWithError("the key does not take the intended path to the screen");
    return;
  }

  const std::array<Qt::Key, 2> keys{key, Qt::Key_Backspace};
  std::size_t next = 0;
  for (auto _ : state) {
    QTest::keyClick(edit, keys[next]);
    showPendingChanges();
    next ^= 1;
  }
  if (edit->text() != toQString(next == 0 ? keystroke.before : keystroke.after) ||
      !shown.messages.shown.empty()) {
    state.SkipWithError("a key went astray");
  }
}
BENCHMARK_CAPTURE(BM_WidgetKeystroke, FraAngle_Txt_ang_L, AngleKey, "Lbl_angle_2(1)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WidgetKeystroke, Frame2_TxtWandL_W, FocalLengthKey, "lbl_f_2(1)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WidgetKeystroke, Frame1_Txt_L_f, DistanceKey, "Lbl_L3(1)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WidgetKeystroke, Fraillumination_Txtillumination_M0, IlluminationKey,
                  "lblillumination_M1")
    ->Unit(benchmark::kMicrosecond);

// Each iteration clicks one camera in the list, the two of the case in turn.
void BM_WidgetCameraSelection(benchmark::State& state, const CameraCase& camera) {
  ShownWindow shown;
  prepareCameraSelection(shown.form);
  shown.form.OptCameraType.click(camera.cameraType);
  showPendingChanges();
  auto* list = shown.widget<QListWidget>(shown.form.LstCamera.name());
  const std::optional<int> model = itemIndex(shown.form.LstCamera, camera.model);
  const std::optional<int> other = itemIndex(shown.form.LstCamera, camera.other);
  if (!shown.active || !list || !model || !other) {
    state.SkipWithError("a camera of the case is not on the list");
    return;
  }
  // Both cameras in sight, so that no click scrolls the list and every click hits its item.
  list->scrollToItem(list->item(*other));
  list->scrollToItem(list->item(*model));
  const std::array<int, 2> rows{*model, *other};
  std::array<QPoint, 2> points{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const QRect rect = list->visualItemRect(list->item(rows[i]));
    if (!list->viewport()->rect().contains(rect.center()) ||
        list->indexAt(rect.center()).row() != rows[i]) {
      state.SkipWithError("the two cameras do not fit the list together");
      return;
    }
    points[i] = rect.center();
  }
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, points[0]);
  showPendingChanges();
  if (shown.form.LstCamera.listIndex() != *model ||
      shown.form.LstLens.listIndex() != camera.lensListIndex) {
    state.SkipWithError("the click does not take the intended road");
    return;
  }

  std::size_t next = 1;
  for (auto _ : state) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, points[next]);
    showPendingChanges();
    next ^= 1;
  }
  if (shown.form.LstCamera.listIndex() != rows[next ^ 1]) {
    state.SkipWithError("a click missed its camera");
  }
  if (!shown.messages.shown.empty()) state.SkipWithError("a selection raised a message");
}
BENCHMARK_CAPTURE(BM_WidgetCameraSelection, BuiltInLens_KT_D610, BuiltInLensCamera)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WidgetCameraSelection, FixedLens_KT_N510, FixedLensCamera)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WidgetCameraSelection, FixedLens_KT_N510_SameSensorType,
                  FixedLensSameSensorCamera)
    ->Unit(benchmark::kMicrosecond);

// 32 MB of digits on the clipboard, pasted with Ctrl+V into the emptied Txt_ang_f, then the event
// loop until the box and the angle rows are repainted. Emptying the box is not timed. The counter
// is how far resident memory moved from before the first paste to after the last.
void BM_WidgetLargePaste(benchmark::State& state) {
  constexpr qsizetype ClipUnits = 32 * 1000 * 1000;
  ShownWindow shown;
  TextBox& box = shown.form.Txt_ang_f;
  auto* edit = shown.widget<QLineEdit>(box.name());
  if (!shown.active || !edit) {
    state.SkipWithError("the box is missing");
    return;
  }
  edit->setFocus(Qt::OtherFocusReason);
  enter(shown.form.Txt_ang_L, "10");
  QString digits;
  digits.reserve(ClipUnits);
  while (digits.size() < ClipUnits) digits += QStringLiteral("1234567890");
  QGuiApplication::clipboard()->setText(digits);
  digits.clear();
  digits.squeeze();
  showPendingChanges();

  const double residentBefore = residentMiB();
  for (auto _ : state) {
    state.PauseTiming();
    box.setText(std::string_view());
    showPendingChanges();
    state.ResumeTiming();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    showPendingChanges();
  }
  state.counters["rss_growth_MiB"] = residentMiB() - residentBefore;
  if (edit->text() != QStringLiteral("1234") || !shown.messages.shown.empty()) {
    state.SkipWithError("the paste does not end as the box's trim says");
  }
}
BENCHMARK(BM_WidgetLargePaste)->Unit(benchmark::kMillisecond);

// Each iteration is a digit after "4.0" or a backspace in turn, then the event loop; after the
// two keys that checked the path, both watched widgets must have been repainted at every key.
void keyInTurn(benchmark::State& state, QLineEdit& edit, const PaintCounter& first,
               const PaintCounter& second, const char* unpainted) {
  const std::array<Qt::Key, 2> keys{Qt::Key_5, Qt::Key_Backspace};
  std::size_t next = 0;
  for (auto _ : state) {
    QTest::keyClick(&edit, keys[next]);
    showPendingChanges();
    next ^= 1;
  }
  const int painted = 2 + static_cast<int>(state.iterations());
  if (first.painted < painted || second.painted < painted) state.SkipWithError(unpainted);
}

// Each iteration is one key in the planner's camera height, a digit after "4.0" and a backspace in
// turn, then the event loop until the figures and both views, side and top, are repainted.
void BM_PlannerKeystrokeAndRepaint(benchmark::State& state) {
  Shown<PlannedWindow> shown;
  PlannerWindow* planner = openTypicalPlanner(shown);
  if (!planner) {
    state.SkipWithError("the planner does not open");
    return;
  }
  auto* edit = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));

  PaintCounter paints;
  PaintCounter topPaints;
  planner->sideView().installEventFilter(&paints);
  planner->topView().installEventFilter(&topPaints);
  QTest::keyClick(edit, Qt::Key_5);
  showPendingChanges();
  const bool typed = shown.planner.TxtCameraHeight.text() == "4.05" && paints.painted == 1 &&
                     topPaints.painted == 1;
  QTest::keyClick(edit, Qt::Key_Backspace);
  showPendingChanges();
  if (!typed || shown.planner.TxtCameraHeight.text() != "4.0" || paints.painted != 2 ||
      topPaints.painted != 2 || !shown.planner.sideView() || !shown.planner.Task.topView()) {
    state.SkipWithError("the key does not take the intended path to both views");
    return;
  }

  keyInTurn(state, *edit, paints, topPaints, "a key left a view unpainted");
}
BENCHMARK(BM_PlannerKeystrokeAndRepaint)->Unit(benchmark::kMicrosecond);

// The same key while the planner plans a placement of a 500-placement site open in the site
// window: the placement takes the planner's plan, its row is recalculated and the site window
// shows it, so the table and the title are repainted with the planner's figures and views.
void BM_SitePlannerKeystrokeAndRepaint(benchmark::State& state) {
  Shown<PlannedWindow> shown;
  SiteLauncher& site = *shown.window.siteLauncher();
  SiteWindow& window = site.open();
  const std::string bytes = writeSite(mixedSite(500));
  const bool opened = !site.plan().open(bytes, "site.tarvisk") &&
                      site.plan().site().placements.size() == 500 &&
                      QTest::qWaitForWindowExposed(&window);
  window.selectRow(KeyedPlacement);
  window.openInPlanner(KeyedPlacement);
  PlannerWindow* planner = shown.window.plannerLauncher()->planner();
  auto* edit =
      planner ? planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight")) : nullptr;
  auto* table = window.findChild<QTableView*>();
  if (!opened || !edit || !table || !QTest::qWaitForWindowExposed(planner) ||
      site.plan().openRow() != static_cast<std::size_t>(KeyedPlacement)) {
    state.SkipWithError("the site or its placement in the planner does not open");
    return;
  }
  edit->setText(QStringLiteral("4.0"));
  shown.planner.TxtCameraHeight.setText("4.0");
  edit->setFocus(Qt::OtherFocusReason);
  edit->end(false);
  showPendingChanges();

  PaintCounter paints;
  PaintCounter tablePaints;
  planner->sideView().installEventFilter(&paints);
  table->viewport()->installEventFilter(&tablePaints);
  const Placement& placement = site.plan().site().placements[KeyedPlacement];
  QTest::keyClick(edit, Qt::Key_5);
  showPendingChanges();
  const bool typed = placement.plan.cameraHeight == 4.05 && paints.painted == 1 &&
                     tablePaints.painted == 1 && window.windowTitle().startsWith(u'*');
  QTest::keyClick(edit, Qt::Key_Backspace);
  showPendingChanges();
  if (!typed || placement.plan.cameraHeight != 4.0 || paints.painted != 2 ||
      tablePaints.painted != 2 || !shown.messages.shown.empty()) {
    state.SkipWithError("the key does not take the intended path to the site window");
    return;
  }

  keyInTurn(state, *edit, paints, tablePaints,
            "a key left the side view or the site table unpainted");
}
BENCHMARK(BM_SitePlannerKeystrokeAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvisk::bench

int main(int argc, char* argv[]) {
  // Measured on the offscreen platform, where a display's own work never enters the numbers.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication application(argc, argv);
  tarvisk::installFontSubstitutions();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
