#include "DensityChoice.h"

namespace tarvisk {

void DensityChoice::choose(DensityStandard standard) {
  if (standard == standard_) return;
  standard_ = standard;
  for (const Listener& listener : listeners_) listener();
}

}  // namespace tarvisk
