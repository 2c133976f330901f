/*
 * Holds undo and redo steps as two stacks: going either way pushes the current state on one and
 * pops the other.
 */
#include "controls/EditHistory.h"

#include <utility>

namespace tarvisk {

void EditHistory::record(BoxState before) {
  push(undo_, std::move(before));
  redo_.clear();
}

BoxState EditHistory::undo(BoxState current) {
  push(redo_, std::move(current));
  return pop(undo_);
}

BoxState EditHistory::redo(BoxState current) {
  push(undo_, std::move(current));
  return pop(redo_);
}

void EditHistory::clear() {
  undo_.clear();
  redo_.clear();
}

void EditHistory::push(std::vector<BoxState>& steps, BoxState state) {
  steps.push_back(std::move(state));
  // The newest step is at the back, so the 101st push drops the one at the front.
  if (steps.size() > MaxSteps) steps.erase(steps.begin());
}

BoxState EditHistory::pop(std::vector<BoxState>& steps) {
  BoxState state = std::move(steps.back());
  steps.pop_back();
  return state;
}

}  // namespace tarvisk
