#pragma once

// For the planner's own files only: how its writes nest.

#include "planner/MountingPlanner.h"

namespace tarvisk {

// Writes of the planner's own boxes inside it recalculate once, when the outermost one ends.
class MountingPlanner::Update {
 public:
  explicit Update(MountingPlanner& planner) : planner_(planner) { ++planner_.updating_; }
  Update(const Update&) = delete;
  Update& operator=(const Update&) = delete;
  ~Update() {
    if (--planner_.updating_ == 0) planner_.recalculate();
  }

 private:
  MountingPlanner& planner_;
};

}  // namespace tarvisk
