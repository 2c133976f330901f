/*
 * Keeps the status messages in order as they are added, so joining them needs no sort.
 */
#include "engine/PlannerStatus.h"

#include <algorithm>

namespace tarvisk {

void StatusList::add(StatusSeverity severity, std::string_view text) {
  if (text.empty() || holds(text)) return;
  // The strict comparison puts a new Input message behind the Inputs already held and ahead of a
  // Lens; with nothing less severe held, it goes last.
  const auto after =
      std::find_if(messages_.begin(), messages_.end(),
                   [severity](const StatusMessage& m) { return m.severity > severity; });
  messages_.insert(after, {severity, std::string(text)});
}

bool StatusList::holds(std::string_view text) const {
  return std::any_of(messages_.begin(), messages_.end(),
                     [text](const StatusMessage& m) { return m.text == text; });
}

std::string StatusList::text() const {
  std::string joined;
  for (const StatusMessage& message : messages_) {
    if (!joined.empty()) joined += '\n';
    joined += message.text;
  }
  return joined;
}

}  // namespace tarvisk
