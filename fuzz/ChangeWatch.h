#pragma once

#include <cstdint>
#include <vector>

#include "controls/Control.h"

namespace tarvisk {

// Counts the changes of a set of controls through their observers, so that a check that is a
// pure function of what they show runs again only once one of them changed: most actions of a
// script change nothing (a refused key, an undo with nothing to undo). It watches only controls
// that nothing else follows, as in a fuzz run or a headless replay, where no widget binds them;
// with one already followed it watches none and says so. The controls are left unobserved again.
class ChangeWatch {
 public:
  ChangeWatch() = default;
  ChangeWatch(const ChangeWatch&) = delete;
  ChangeWatch& operator=(const ChangeWatch&) = delete;
  ~ChangeWatch() {
    for (Control* control : watched_) control->setObserver(nullptr);
  }

  void watch(Control& control) {
    if (!watching_) return;
    if (control.observed()) {
      watching_ = false;
      return;
    }
    control.setObserver([this](Aspect) { ++changes_; });
    watched_.push_back(&control);
  }

  // False when a control was followed already: then a check must run after every action.
  bool watching() const { return watching_; }
  std::uint64_t changes() const { return changes_; }

 private:
  std::vector<Control*> watched_;
  std::uint64_t changes_ = 0;
  bool watching_ = true;
};

}  // namespace tarvisk
