/*
 * Judges a box's value against its bound, returning the message to show, or none.
 */
#include "planner/PlannerBounds.h"

namespace tarvisk {

std::optional<std::string_view> boundFault(const std::optional<double>& value, const Bound& bound) {
  if (!value || (*value == 0 && bound.zero == Zero::Refused)) return bound.missing;
  if (*value > bound.upper) return bound.tooLarge;
  return std::nullopt;
}

}  // namespace tarvisk
