// Each measured action of Tarvisk against its floor: a window of plain Qt widgets that makes the
// same change on the screen (floors/FloorWindow.h), recorded from Tarvisk's own window as the
// action takes place. Both take the action through the same key or click, then the event loop
// until every changed widget is repainted, in the same process and in alternating pairs: each
// pair times a batch of actions in one window and then in the other, the first of each pair
// alternating, and gives one ratio. Prints for each case
//   floor NAME TARVISK_US FLOOR_US RATIO_MEDIAN RATIO_LOWEST RATIO_HIGHEST
// (the times per action, medians of the pairs). With --instructions it takes a few actions in
// each window instead and asks callgrind, when it runs under it, to dump the count of each batch
// as "tarvisk NAME ACTIONS" and "floor NAME ACTIONS".
//   tarvisk_bench_floors [PAIRS]      valgrind --tool=callgrind tarvisk_bench_floors --instructions

#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "BenchCases.h"
#include "ShownWindow.h"
#include "common/Fonts.h"
#include "floors/FloorWindow.h"
#include "floors/RecordedChange.h"

namespace tarvisk::bench {
namespace {

using Act = std::function<void(int step)>;

// One window and the action it is measured by, in its two steps.
struct Side {
  QWidget* window = nullptr;
  QWidget* actedOn = nullptr;
  Act act;
};

// Tarvisk's window for one case, kept alive while it is measured.
struct Measured {
  virtual ~Measured() = default;
  Side side;
  Arrangement arrangement = Arrangement::Placed;
};

Act typing(QLineEdit* edit, Qt::Key key) {
  return [edit, key](int step) {
    QTest::keyClick(edit, step == 0 ? key : Qt::Key_Backspace);
    showPendingChanges();
  };
}

// Clicks rows[0] at step 0 and rows[1] at step 1, both in sight.
Act clicking(QListWidget* list, std::array<int, 2> rows) {
  list->scrollToItem(list->item(rows[1]));
  list->scrollToItem(list->item(rows[0]));
  std::array<QPoint, 2> points;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    points[i] = list->visualItemRect(list->item(rows[i])).center();
  }
  return [list, points](int step) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, points[static_cast<std::size_t>(step)]);
    showPendingChanges();
  };
}

struct MainWindowKey : Measured {
  ShownWindow shown;
  explicit MainWindowKey(const KeystrokeCase& keystroke) {
    auto* edit = shown.widget<QLineEdit>((shown.form.*keystroke.box).name());
    edit->setFocus(Qt::OtherFocusReason);
    keystroke.prepare(shown.form);
    showPendingChanges();
    side = {&shown.window, edit, typing(edit, static_cast<Qt::Key>(keystroke.key))};
  }
};

struct CameraSelection : Measured {
  ShownWindow shown;
  explicit CameraSelection(const CameraCase& camera) {
    prepareCameraSelection(shown.form);
    shown.form.OptCameraType.click(camera.cameraType);
    showPendingChanges();
    auto* list = shown.widget<QListWidget>(shown.form.LstCamera.name());
    const int model = itemIndex(shown.form.LstCamera, camera.model).value_or(0);
    const int other = itemIndex(shown.form.LstCamera, camera.other).value_or(0);
    side = {&shown.window, list, clicking(list, {other, model})};
    // The state before is the model's camera selected, as in the widget benchmark.
    side.act(1);
  }
};

struct PlannerKey : Measured {
  Shown<PlannedWindow> shown;
  PlannerKey() {
    arrangement = Arrangement::Grid;
    if (PlannerWindow* planner = openTypicalPlanner(shown)) {
      auto* edit = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
      side = {planner, edit, typing(edit, Qt::Key_5)};
    }
  }
};

struct Case {
  const char* name;
  std::function<std::unique_ptr<Measured>()> make;
};

template <typename T, typename... Args>
std::function<std::unique_ptr<Measured>()> making(const Args&... args) {
  return [&args...] { return std::make_unique<T>(args...); };
}

const std::vector<Case>& cases() {
  static const std::vector<Case> all{
      {"key_FraAngle_Txt_ang_L", making<MainWindowKey>(AngleKey)},
      {"key_Frame2_TxtWandL_W", making<MainWindowKey>(FocalLengthKey)},
      {"key_Frame1_Txt_L_f", making<MainWindowKey>(DistanceKey)},
      {"key_Fraillumination_Txtillumination_M0", making<MainWindowKey>(IlluminationKey)},
      {"selection_BuiltInLens_KT_D610", making<CameraSelection>(BuiltInLensCamera)},
      {"selection_FixedLens_KT_N510", making<CameraSelection>(FixedLensCamera)},
      {"selection_FixedLens_KT_N510_SameSensorType",
       making<CameraSelection>(FixedLensSameSensorCamera)},
      {"planner_key_TxtCameraHeight", making<PlannerKey>()},
  };
  return all;
}

Side floorSide(FloorWindow& floor, const ScreenChange& change) {
  if (QLineEdit* edit = floor.typedEdit()) {
    // The same key as Tarvisk's: the character its text gained.
    const QString& before = change.edits.front().text[0];
    const QString& after = change.edits.front().text[1];
    const QChar typed = after.size() > before.size() ? after[after.size() - 1] : QChar(u'5');
    edit->setFocus(Qt::OtherFocusReason);
    edit->end(false);
    return {&floor, edit, typing(edit, static_cast<Qt::Key>(typed.unicode()))};
  }
  if (QListWidget* list = floor.clickedList()) {
    const CopiedList& copied = change.lists.front();
    return {&floor, list, clicking(list, {copied.current[1], copied.current[0]})};
  }
  return {&floor, nullptr, [](int) {}};
}

// The window in front with its focus, as the person acting on it has it.
void bringForward(QWidget& window) {
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) std::fprintf(stderr, "a window stays inactive\n");
  showPendingChanges();
}

// Nanoseconds per action over a batch of `actions`, an even number, so the window ends as it began.
double timeBatch(Side& side, int actions) {
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < actions; ++i) side.act(i % 2);
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - started;
  return took.count() / actions;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void timePairs(const char* name, Side& tarvisk, Side& floor, int pairs) {
  // Batches of about 5 ms of Tarvisk's, so a pair is one load on the machine.
  bringForward(*tarvisk.window);
  const double guess = timeBatch(tarvisk, 10);
  const int actions = std::max(2, 2 * static_cast<int>(2.5e6 / std::max(guess, 1.0)));
  std::vector<double> tarviskNs;
  std::vector<double> floorNs;
  std::vector<double> ratios;
  for (int pair = 0; pair < pairs; ++pair) {
    std::array<Side*, 2> order{&tarvisk, &floor};
    if (pair % 2 != 0) std::swap(order[0], order[1]);
    std::array<double, 2> ns{};
    for (std::size_t i = 0; i < order.size(); ++i) {
      bringForward(*order[i]->window);
      ns[i] = timeBatch(*order[i], actions);
    }
    if (pair % 2 != 0) std::swap(ns[0], ns[1]);
    tarviskNs.push_back(ns[0]);
    floorNs.push_back(ns[1]);
    ratios.push_back(ns[0] / ns[1]);
  }
  const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
  std::printf("floor %s %.2f %.2f %.3f %.3f %.3f\n", name, median(tarviskNs) / 1e3,
              median(floorNs) / 1e3, median(ratios), *lowest, *highest);
  std::fflush(stdout);
}

void countInstructions(const char* name, Side& tarvisk, Side& floor) {
  constexpr int Actions = 20;
  for (auto [side, who] : {std::pair{&tarvisk, "tarvisk"}, std::pair{&floor, "floor"}}) {
    bringForward(*side->window);
    side->act(0);
    side->act(1);
    const std::string label = std::string(who) + " " + name + " " + std::to_string(Actions);
    CALLGRIND_ZERO_STATS;
    for (int i = 0; i < Actions; ++i) side->act(i % 2);
    CALLGRIND_DUMP_STATS_AT(label.c_str());
  }
}

}  // namespace
}  // namespace tarvisk::bench

int main(int argc, char* argv[]) {
  using namespace tarvisk::bench;
  // Offscreen, on its default screen unless one is given ("offscreen:configfile=FILE.json").
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const bool instructions =
      std::find(arguments.begin(), arguments.end(), "--instructions") != arguments.end();
  int pairs = 31;
  for (std::string_view argument : arguments) {
    std::from_chars(argument.data(), argument.data() + argument.size(), pairs);
  }
  QApplication application(argc, argv);
  tarvisk::installFontSubstitutions();
  for (const Case& measured : cases()) {
    const std::unique_ptr<Measured> tarvisk = measured.make();
    if (!tarvisk->side.window) {
      std::fprintf(stderr, "%s: the window does not open\n", measured.name);
      continue;
    }
    const ScreenChange change = recordChange(*tarvisk->side.window, *tarvisk->side.actedOn,
                                             tarvisk->side.act, tarvisk->arrangement);
    FloorWindow floorWindow(change);
    floorWindow.show();
    if (!QTest::qWaitForWindowExposed(&floorWindow)) continue;
    Side floor = floorSide(floorWindow, change);
    if (instructions) {
      countInstructions(measured.name, tarvisk->side, floor);
    } else {
      timePairs(measured.name, tarvisk->side, floor, pairs);
    }
  }
  return 0;
}
