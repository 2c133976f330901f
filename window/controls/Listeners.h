#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tarvisk {

// The listeners of an event that several owners follow. They run in the order they were added;
// an owner that goes before the event's source removes its own. A listener adds or removes none.
class Listeners {
 public:
  using Listener = std::function<void()>;
  using Id = std::size_t;

  Id add(Listener listener) {
    entries_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void remove(Id id) {
    std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; });
  }
  void notify() const {
    for (const auto& [id, listener] : entries_) listener();
  }

 private:
  std::vector<std::pair<Id, Listener>> entries_;
  Id nextId_ = 0;
};

}  // namespace tarvisk
