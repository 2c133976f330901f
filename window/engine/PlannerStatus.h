#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvisk {

// How much a status message matters: a plan that cannot be drawn first, a note last. A kind of
// message someone adds takes the place of its severity among these.
enum class StatusSeverity {
  NoPlan,    // the mounting cannot be planned at all ("The target is not below the camera")
  NoTarget,  // the plan stands, but makes no promise on the target
  Input,     // an input is missing or out of its range
  Lens,      // the plan holds, for a lens the camera does not have
  Note,      // the plan holds within an assumption
};

struct StatusMessage {
  StatusSeverity severity;
  std::string text;
};

// The planner's status line: every message that applies, the most severe first and, among equals,
// in the order they were found. A message is told once however often it is added.
class StatusList {
 public:
  void add(StatusSeverity severity, std::string_view text);
  void clear() { messages_.clear(); }

  bool empty() const { return messages_.empty(); }
  const std::vector<StatusMessage>& messages() const { return messages_; }
  bool holds(std::string_view text) const;
  // One message a line, as the window lists them.
  std::string text() const;

 private:
  std::vector<StatusMessage> messages_;
};

}  // namespace tarvisk
