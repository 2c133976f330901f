// libFuzzer target: every input is a script of user actions on a freshly loaded window, checked
// after each action, with the mounting planner following the window; then the same bytes, read
// as a script of the planner's own actions, on a fresh window and planner. A broken invariant
// traps, so libFuzzer keeps the input as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "ActionScript.h"
#include "PlannerScript.h"
#include "controls/MessageBox.h"
#include "main/FrmMain.h"
#include "planner/MountingPlanner.h"
#include "tips/DensityChoice.h"
#include "tips/PlanningTips.h"

namespace {

// Stands in for the modal dialog: the person presses OK at once.
class AnsweringMessageBox : public tarvisk::MessageBox {
 public:
  void show(std::string_view, std::string_view, tarvisk::MessageIcon) override {}
};

// How far this process got, for the report a longer run ends with.
struct RunTotals {
  std::uint64_t inputs = 0;
  std::uint64_t actions = 0;
};
RunTotals totals;

void printTotals() {
  if (totals.inputs == 0) return;
  std::fprintf(stderr, "window fuzzer: %llu inputs, %llu actions\n",
               static_cast<unsigned long long>(totals.inputs),
               static_cast<unsigned long long>(totals.actions));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(printTotals);
  return 0;
}

namespace {

// The window and its planner as the program builds them.
struct PlannedWindow {
  AnsweringMessageBox messages;
  tarvisk::FrmMain form{messages};
  tarvisk::DensityChoice density;
  const tarvisk::PlanningTips tips{form, density};
  tarvisk::MountingPlanner planner{form, density};
  PlannedWindow() {
    form.Form_Load();
    planner.start();
  }
};

void fail(const char* what, const std::string& fault) {
  std::fprintf(stderr, "%s invariant broken %s\n", what, fault.c_str());
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span script(data, size);
  {
    PlannedWindow window;
    const tarvisk::ScriptOutcome outcome = tarvisk::runActions(window.form, script);
    ++totals.inputs;
    totals.actions += outcome.actionsRun;
    if (outcome.fault) fail("window", *outcome.fault);
    if (auto fault = tarvisk::checkPlannerInvariants(window.planner)) {
      fail("planner", "after the window's script: " + *fault);
    }
  }
  PlannedWindow window;
  const tarvisk::PlannerScriptOutcome outcome =
      tarvisk::runPlannerActions(window.planner, window.form, window.density, script);
  totals.actions += outcome.actionsRun;
  if (outcome.fault) fail("planner", *outcome.fault);
  return 0;
}
