#pragma once

#include <functional>
#include <vector>

#include "DensityEditions.h"

namespace tarvisk {

// Which edition's density levels every tip and the mounting planner judge by. One choice serves
// the whole program while it runs; it starts at the newest edition and is never saved.
class DensityChoice {
 public:
  using Listener = std::function<void()>;

  DensityChoice() = default;
  DensityChoice(const DensityChoice&) = delete;
  DensityChoice& operator=(const DensityChoice&) = delete;

  DensityStandard standard() const { return standard_; }
  const DensityEdition& edition() const { return densityEdition(standard_); }

  // Listeners run in the order they were added, only when the choice really changes.
  void choose(DensityStandard standard);
  void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }

 private:
  DensityStandard standard_ = DensityStandard::Iec2025;
  std::vector<Listener> listeners_;
};

}  // namespace tarvisk
