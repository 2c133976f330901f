#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Control.h"

namespace tarvisk {

// A list box kept sorted by item text, in character-code order. Adding and clearing raise nothing
// and select nothing; selecting an item, by the program or by a person, raises Click at once,
// nested inside the code that selected it.
class ListBox : public Control {
 public:
  using Control::Control;

  std::function<void()> Click;

  static constexpr int NoItem = -1;

  const std::vector<std::string>& items() const { return items_; }
  int listIndex() const { return listIndex_; }
  // The selected item's text; empty when nothing is selected.
  std::string text() const;

  // Each item carries a number of the program's own beside its text, which moves with it as the
  // list sorts: the window keeps there the catalogue slot of the record the item names.
  void addItem(std::string_view item, int itemData = 0);
  int itemData(int index) const;
  void clear();
  void selectItem(int index);

 private:
  std::vector<std::string> items_;
  std::vector<int> itemData_;
  int listIndex_ = NoItem;
};

}  // namespace tarvisk
