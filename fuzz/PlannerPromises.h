#pragma once

#include <optional>
#include <string>

#include "planner/MountingPlanner.h"

namespace tarvisk {

// What the planner shows must promise no more than the truth: a shown stretch starts below its
// end, inside the true stretch and inside the edges as they show to its own decimals; no edge is
// shown beyond 10 km; a target out of view gets no density, level or pixel count; no text shows an
// exponent; and the side view, laid out at a few sizes, draws every band on the drawn ground and
// every ray and the blind zone inside the picture. Gives the first promise broken.
std::optional<std::string> checkPlannerPromises(const MountingPlanner& planner);

// Whether a text shows a number in exponent notation ("1e+06", "2.5E-3").
bool showsExponent(std::string_view text);

}  // namespace tarvisk
