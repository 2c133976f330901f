#pragma once

#include <atomic>
#include <cstddef>
#include <functional>

namespace tarvisk {

// How far a long piece of work has come, and whether it is still wanted. The work runs on a
// thread of its own: between its steps it reads `cancelled`, which the window's thread sets, and
// it tells each step done through `stepDone`, called on the work's thread.
struct WorkProgress {
  const std::atomic<bool>* cancelled = nullptr;
  std::function<void(std::size_t done, std::size_t total)> stepDone;

  bool stopped() const { return cancelled && cancelled->load(std::memory_order_relaxed); }
  void step(std::size_t done, std::size_t total) const {
    if (stepDone) stepDone(done, total);
  }
};

}  // namespace tarvisk
