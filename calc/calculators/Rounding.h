#pragma once

#include <cstdint>

namespace tarvisk {

// Cuts value to `digits` decimals and moves one step away from zero only when the cut-off part is
// at least 0.95 of a step. The bias of 0.05 (not 0.5) is meant: every result on the window relies
// on it.
double RoundTo(double value, std::int16_t digits);

}  // namespace tarvisk
