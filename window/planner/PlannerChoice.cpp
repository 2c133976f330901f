/*
 * Keeps a drop-down's items and chosen index; only choose() raises Change.
 */
#include "planner/PlannerChoice.h"

namespace tarvisk {

void PlannerChoice::setItems(std::vector<std::string> items, std::size_t index) {
  const std::size_t chosen = index < items.size() ? index : 0;
  if (items != items_) {
    items_ = std::move(items);
    // Set before notifying, so observers never meet new items with the old index.
    index_ = chosen;
    notify(Aspect::Items);
  }
  assign(index_, chosen, Aspect::ListIndex);
}

void PlannerChoice::choose(std::size_t index) {
  if (index >= items_.size() || index == index_) return;
  index_ = index;
  notify(Aspect::ListIndex);
  if (Change) Change();
}

}  // namespace tarvisk
