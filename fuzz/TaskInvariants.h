#pragma once

#include <optional>
#include <string>

#include "planner/MountingPlanner.h"

namespace tarvisk {

// What must hold of the planner's task whatever was typed: every task box holds what it admits;
// the focal length said to be needed gives the level at the target's depth; the level holds at
// the farthest distance shown, with the lens axis on the target, and no longer 0.1 m beyond it;
// the tilt shown starts the view no farther than asked; at the longest shutter shown the blur
// stays within what is accepted; no task figure is empty or in exponent notation; the top view's
// footprint runs forward with its bands inside it. Gives the first thing that does not hold.
std::optional<std::string> checkTaskInvariants(const MountingPlanner& planner);

}  // namespace tarvisk
