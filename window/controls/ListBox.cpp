/*
 * Keeps the item texts and their numbers in two parallel vectors, changed together at the same
 * index, with the selection held as an index into both.
 */
#include "controls/ListBox.h"

#include <algorithm>
#include <cstddef>

namespace tarvisk {

std::string ListBox::text() const {
  if (listIndex_ == NoItem) return {};
  return items_[static_cast<std::size_t>(listIndex_)];
}

void ListBox::addItem(std::string_view item, int itemData) {
  // An equal text goes after those already there, so duplicates keep the order in which they were
  // added.
  const auto place = std::upper_bound(items_.begin(), items_.end(), item);
  const int index = static_cast<int>(place - items_.begin());
  items_.emplace(place, item);
  itemData_.insert(itemData_.begin() + index, itemData);
  // The selected item keeps its selection when an item lands before it.
  if (listIndex_ != NoItem && listIndex_ >= index) ++listIndex_;
  notify(Aspect::Items);
}

int ListBox::itemData(int index) const {
  return itemData_[static_cast<std::size_t>(index)];
}

void ListBox::clear() {
  if (items_.empty() && listIndex_ == NoItem) return;
  items_.clear();
  itemData_.clear();
  listIndex_ = NoItem;
  notify(Aspect::Items);
}

void ListBox::selectItem(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  if (listIndex_ != index) {
    listIndex_ = index;
    notify(Aspect::ListIndex);
  }
  // Click is raised even when the item was already selected; only the observer's notice depends on
  // a change.
  if (Click) Click();
}

}  // namespace tarvisk
