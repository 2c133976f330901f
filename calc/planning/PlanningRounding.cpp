/*
 * Rounds by scaling a figure to whole steps, applying floor or ceil with a small guard, and
 * scaling back. Both directions share toSteps, and shownStretch uses one for each end, so a
 * stretch only shrinks inward beyond the guard.
 */
#include "planning/PlanningRounding.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace tarvisk {

namespace {

constexpr double Guard = 1e-9;

// Exact powers of ten, so that a step is never itself a rounded product.
constexpr std::array<double, 5> Steps{1.0, 10.0, 100.0, 1000.0, 10000.0};

double stepsPerUnit(int decimals) {
  return Steps[static_cast<std::size_t>(decimals < 0 ? 0 : decimals > 4 ? 4 : decimals)];
}

template <typename Round>
double toSteps(double value, int decimals, Round round) {
  const double perUnit = stepsPerUnit(decimals);
  const double scaled = value * perUnit;
  // Catches a product that overflows, and passes infinity and NaN through unchanged.
  if (!std::isfinite(scaled)) return value;
  return round(scaled) / perUnit;
}

}  // namespace

double cutDownTo(double value, int decimals) {
  return toSteps(value, decimals, [](double scaled) { return std::floor(scaled + Guard); });
}

double roundUpTo(double value, int decimals) {
  return toSteps(value, decimals, [](double scaled) { return std::ceil(scaled - Guard); });
}

ShownStretch shownStretch(double start, double end) {
  for (const int decimals : {1, 2}) {
    const double from = roundUpTo(start, decimals);
    const double to = cutDownTo(end, decimals);
    // From 3.14 to 3.18, tenths give 3.2 and 3.1, which cross, so hundredths are used.
    if (from < to) return {ShownStretch::Kind::Shown, from, to, decimals};
  }
  return {ShownStretch::Kind::Short, start, end, 0};
}

}  // namespace tarvisk
