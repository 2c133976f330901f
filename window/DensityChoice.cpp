/*
 * Stores the chosen standard before calling the listeners, so each one already reads the new
 * value. The id that addListener returns is what removeListener takes.
 */
#include "DensityChoice.h"

#include <vector>

namespace tarvisk {

void DensityChoice::choose(DensityStandard standard) {
  if (standard == standard_) return;
  standard_ = standard;
  for (const auto& [id, listener] : listeners_) listener();
}

DensityChoice::ListenerId DensityChoice::addListener(Listener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void DensityChoice::removeListener(ListenerId id) {
  // An unknown id removes nothing.
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace tarvisk
