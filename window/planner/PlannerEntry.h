#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "controls/Control.h"

namespace tarvisk {

enum class EntryKind {
  Decimal,      // digits and at most one point
  WholeNumber,  // digits only
};

// A line edit of the mounting planner, captioned with its unit. It holds only what it admits, so
// a refused keystroke or paste leaves it as it was; a value out of bounds is the planner's to
// report, never the box's.
class PlannerEntry : public CaptionedControl {
 public:
  static constexpr std::size_t MaxLength = 7;

  PlannerEntry(std::string name, std::string caption, EntryKind kind)
      : CaptionedControl(std::move(name), std::move(caption)), kind_(kind) {}

  // Raised on every real change of the text, by a person or by the program.
  std::function<void()> Change;

  const std::string& text() const { return text_; }
  EntryKind kind() const { return kind_; }

  bool admits(std::string_view text) const;
  // The text a person or the program puts in, taken only when admitted. Gives whether it was.
  bool setText(std::string_view text);

 private:
  EntryKind kind_;
  std::string text_;
};

}  // namespace tarvisk
