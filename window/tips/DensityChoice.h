#pragma once

#include <string_view>
#include <utility>

#include "controls/Listeners.h"
#include "planning/DensityEditions.h"

namespace tarvisk {

// The menu that offers the choice, one checkable entry an edition, named as the edition is.
inline constexpr std::string_view DensityLevelsMenuCaption = "Density levels";

// Which edition's density levels every tip and the mounting planner judge by. One choice serves
// the whole program while it runs; it starts at the newest edition and is never saved.
class DensityChoice {
 public:
  using Listener = Listeners::Listener;
  using ListenerId = Listeners::Id;

  DensityChoice() = default;
  DensityChoice(const DensityChoice&) = delete;
  DensityChoice& operator=(const DensityChoice&) = delete;

  DensityStandard standard() const { return standard_; }
  const DensityEdition& edition() const { return densityEdition(standard_); }

  // Listeners run in the order they were added, only when the choice really changes; a listener
  // adds or removes none.
  void choose(DensityStandard standard);
  ListenerId addListener(Listener listener) { return listeners_.add(std::move(listener)); }
  // For a listener whose owner goes before the choice does.
  void removeListener(ListenerId id) { listeners_.remove(id); }

 private:
  DensityStandard standard_ = DensityStandard::Iec2025;
  Listeners listeners_;
};

}  // namespace tarvisk
