#pragma once

#include <map>

#include "controls/TextBox.h"

namespace tarvisk {

// Counts the change events of the boxes it watches. An exchange of writes that does not end is cut
// off after Limit events of one box, so that the test reports it instead of overflowing the stack.
class ChangeCounter {
 public:
  static constexpr int Limit = 50;

  void watch(TextBox& box) {
    box.Change = [this, &box, handler = box.Change] {
      if (++counts_[&box] > Limit) {
        cutOff_ = true;
        return;
      }
      handler();
    };
  }
  bool cutOff() const { return cutOff_; }
  int of(const TextBox& box) const {
    const auto found = counts_.find(&box);
    return found == counts_.end() ? 0 : found->second;
  }
  // The events of every watched box together.
  int total() const {
    int sum = 0;
    for (const auto& [box, count] : counts_) sum += count;
    return sum;
  }
  void reset() { counts_.clear(); }

 private:
  std::map<const TextBox*, int> counts_;
  bool cutOff_ = false;
};

}  // namespace tarvisk
