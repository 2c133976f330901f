/*
 * Stores the new edition before notifying, so listeners read it.
 */
#include "tips/DensityChoice.h"

namespace tarvisk {

void DensityChoice::choose(DensityStandard standard) {
  if (standard == standard_) return;
  standard_ = standard;
  listeners_.notify();
}

}  // namespace tarvisk
