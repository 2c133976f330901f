/*
 * Reads a box's text against its bound, giving either a value or a fault: missing first, then the
 * low end, open or closed by `lowestAllowed`, then the high end, which is itself allowed.
 */
#include "engine/InputBounds.h"

#include "calculators/NumberText.h"

namespace tarvisk {

BoxReading readBox(std::string_view text, const InputBound& bound) {
  const std::optional<double> value = parseStrict(text);
  if (!value) return {std::nullopt, bound.missing};
  const bool aboveLowest = bound.lowestAllowed ? *value >= bound.lowest : *value > bound.lowest;
  if (!aboveLowest) return {std::nullopt, bound.tooSmall};
  if (*value > bound.highest) return {std::nullopt, bound.tooLarge};
  return {value, {}};
}

}  // namespace tarvisk
