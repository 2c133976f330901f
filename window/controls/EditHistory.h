#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarvisk {

// What a text box holds at one moment: its text and its selection.
struct BoxState {
  std::u16string text;
  std::size_t selStart = 0;
  std::size_t selLength = 0;
};

// The steps a person can take back in one text box, and those taken back that can be redone.
// Each keeps at most MaxSteps, dropping the oldest, so that a long session stays small.
class EditHistory {
 public:
  static constexpr std::size_t MaxSteps = 100;

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }

  // A new step, given by what the box held before it; nothing taken back can be redone after it.
  void record(BoxState before);
  // The state to go back to; `current` becomes the step that redo brings back. Only when
  // canUndo().
  BoxState undo(BoxState current);
  // The state to go forward to; `current` becomes a step to undo again. Only when canRedo().
  BoxState redo(BoxState current);
  void clear();

 private:
  static void push(std::vector<BoxState>& steps, BoxState state);
  static BoxState pop(std::vector<BoxState>& steps);

  // Vectors, not deques: an empty deque allocates, and a window holds dozens of boxes that are
  // never edited. Dropping the oldest of at most MaxSteps moves a hundred small states.
  std::vector<BoxState> undo_;
  std::vector<BoxState> redo_;
};

}  // namespace tarvisk
