#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "controls/Control.h"

namespace tarvisk {

class Label : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;

  // Extra help the window offers on a label, for tooltips and accessible descriptions.
  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(std::string toolTip) { assign(toolTip_, std::move(toolTip), Aspect::ToolTip); }

 private:
  std::string toolTip_;
};

class Frame : public CaptionedControl {
 public:
  using CaptionedControl::CaptionedControl;
};

// A label family told apart by index, named "Family(index)" like the window's control arrays.
template <std::size_t N>
using LabelArray = std::array<Label, N>;

std::string memberName(std::string_view family, std::size_t index);

template <std::size_t N>
LabelArray<N> makeLabelArray(std::string_view family,
                             const std::array<std::string_view, N>& captions) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return LabelArray<N>{Label(memberName(family, I), std::string(captions[I]))...};
  }
  (std::make_index_sequence<N>{});
}

}  // namespace tarvisk
