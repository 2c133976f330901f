#pragma once

#include <string>

#include "planner/MountingPlanner.h"

namespace tarvisk {

// What the planner tells a screen reader once typing pauses: the figure its task turns on, as
// heading and value. With a level to meet, how the target stands against it ("Target against
// the level: …"); without one, the density on the target. The planner shows it too; only a
// screen reader, which speaks the keys typed and nothing else, needs to be told.
std::string plannerAnnouncement(const MountingPlanner& planner);

// Every figure the planner shows beside its inputs, "heading: value" one after another, then the
// task's that have a value: what the planner's "Read figures" key says on demand.
std::string plannerFiguresReading(const MountingPlanner& planner);

}  // namespace tarvisk
