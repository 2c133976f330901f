#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "controls/Control.h"

namespace tarvisk {

// A drop-down list of the mounting planner: its items in the order given, always one of them
// chosen.
class PlannerChoice : public CaptionedControl {
 public:
  PlannerChoice(std::string name, std::string caption, std::vector<std::string> items)
      : CaptionedControl(std::move(name), std::move(caption)), items_(std::move(items)) {}

  // Raised when a person or the program chooses another item.
  std::function<void()> Change;

  const std::vector<std::string>& items() const { return items_; }
  std::size_t index() const { return index_; }

  // The program puts in new items and the one chosen among them; raises nothing.
  void setItems(std::vector<std::string> items, std::size_t index);
  // An item out of the list is ignored.
  void choose(std::size_t index);

 private:
  std::vector<std::string> items_;
  std::size_t index_ = 0;
};

// A push button of the mounting planner; a greyed-out one does nothing when clicked.
class PlannerButton : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;

  std::function<void()> Click;

  void click() {
    if (enabled() && Click) Click();
  }
};

}  // namespace tarvisk
