// libFuzzer target: every input is a script of user actions on a freshly loaded window, checked
// after each action. A broken invariant traps, so libFuzzer keeps the input as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "ActionScript.h"
#include "FrmMain.h"
#include "MessageBox.h"
#include "PlanningTips.h"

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AnsweringMessageBox messages;
  tarvisk::FrmMain form{messages};
  tarvisk::DensityChoice density;
  const tarvisk::PlanningTips tips{form, density};
  form.Form_Load();
  const tarvisk::ScriptOutcome outcome = tarvisk::runActions(form, std::span(data, size));
  ++totals.inputs;
  totals.actions += outcome.actionsRun;
  if (outcome.fault) {
    std::fprintf(stderr, "window invariant broken %s\n", outcome.fault->c_str());
    __builtin_trap();
  }
  return 0;
}
