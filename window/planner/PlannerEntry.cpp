#include "planner/PlannerEntry.h"

#include <algorithm>

namespace tarvisk {

bool PlannerEntry::admits(std::string_view text) const {
  if (text.size() > MaxLength) return false;
  const auto points = std::count(text.begin(), text.end(), '.');
  if (points > (kind_ == EntryKind::Decimal ? 1 : 0)) return false;
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

bool PlannerEntry::setText(std::string_view text) {
  if (!admits(text)) return false;
  if (text_ == text) return true;
  text_.assign(text);
  notify(Aspect::Text);
  if (Change) Change();
  return true;
}

}  // namespace tarvisk
