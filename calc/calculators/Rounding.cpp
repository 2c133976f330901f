#include "calculators/Rounding.h"

#include <cmath>

namespace tarvisk {

double RoundTo(double value, std::int16_t digits) {
  const double p = std::pow(10.0, digits);
  // The bias of 0.05 (not 0.5) is meant: a value moves away from zero only when the part cut off
  // is at least 0.95 of a step, and every result on the window depends on that.
  const double rounded =
      value > 0 ? std::floor(value * p + 0.05) / p : std::trunc(value * p - 0.05) / p;
  // A zero from the negative branch would be -0 and show as "-0.0".
  return rounded == 0.0 ? 0.0 : rounded;
}

}  // namespace tarvisk
