#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "controls/Control.h"

namespace tarvisk {

template <std::size_t N>
class OptionGroup;

class OptionButton : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;

  bool value() const { return value_; }
  // Unselecting from the program raises no click.
  void unselect() { assign(value_, false, Aspect::Checked); }

 private:
  template <std::size_t N>
  friend class OptionGroup;
  void select() { assign(value_, true, Aspect::Checked); }
  bool value_ = false;
};

// An option-button array forming one group; its one click handler is handed the index.
template <std::size_t N>
class OptionGroup {
 public:
  explicit OptionGroup(std::array<OptionButton, N> buttons) : buttons_(std::move(buttons)) {}

  std::function<void(std::int16_t Index)> Click;

  OptionButton& operator[](std::size_t index) { return buttons_[index]; }
  const OptionButton& operator[](std::size_t index) const { return buttons_[index]; }
  static constexpr std::size_t size() { return N; }

  // A person clicks option `index`: it becomes the selected one (also when it already was) and
  // the click is raised.
  void click(std::size_t index) {
    if (index >= N) return;
    for (std::size_t i = 0; i < N; ++i) {
      if (i != index) buttons_[i].unselect();
    }
    buttons_[index].select();
    if (Click) Click(static_cast<std::int16_t>(index));
  }

 private:
  std::array<OptionButton, N> buttons_;
};

class CheckBox : public CaptionedControl {
 public:
  CheckBox(std::string name, std::string caption, bool ticked)
      : CaptionedControl(std::move(name), std::move(caption)), ticked_(ticked) {}

  std::function<void()> Click;

  bool ticked() const { return ticked_; }
  // The program's assignment raises no click.
  void setTicked(bool ticked) { assign(ticked_, ticked, Aspect::Checked); }
  // A person clicks the box: it toggles, then the click is raised.
  void click() {
    setTicked(!ticked_);
    if (Click) Click();
  }

 private:
  bool ticked_;
};

}  // namespace tarvisk
