#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "controls/Control.h"
#include "controls/TextBox.h"

namespace tarvisk {

enum class EntryKind {
  Decimal,      // digits and at most one decimal mark
  WholeNumber,  // digits only
};

// Why a key or a paste was refused, for the status line.
inline constexpr std::string_view OneDecimalMark = "A number has one decimal mark";
inline constexpr std::string_view NoThousandsSeparators =
    "Use one decimal mark, no thousands separators";
inline constexpr std::string_view AtMostSevenCharacters = "At most 7 characters";
inline constexpr std::string_view DigitsAndOneMark = "Type digits and one decimal mark";
inline constexpr std::string_view WholeNumberOnly = "Type a whole number, digits only";
inline constexpr std::string_view NoNumberToPaste = "The clipboard holds no number";
inline constexpr std::string_view NoSign = "Type the number without a sign";

// A line edit of the mounting planner, captioned with its unit. A person edits it as the main
// window's boxes are edited (the same TextBox, keys, pastes and bounded undo), but it holds only
// what it admits: a refused key or paste leaves it as it was and says why through Refused. A
// comma, typed or pasted, is the decimal mark and comes in as a point; a paste loses its
// surrounding spaces and reads full-width digits as plain ones. A value out of bounds is the
// planner's to report, never the box's.
class PlannerEntry : public CaptionedControl {
 public:
  static constexpr std::size_t MaxLength = 7;

  // `signRefused` is what a typed or pasted sign is told: the range of what the box holds.
  PlannerEntry(std::string name, std::string caption, EntryKind kind,
               std::string_view signRefused = NoSign);
  PlannerEntry(const PlannerEntry&) = delete;
  PlannerEntry& operator=(const PlannerEntry&) = delete;
  PlannerEntry(PlannerEntry&&) = delete;
  PlannerEntry& operator=(PlannerEntry&&) = delete;
  ~PlannerEntry() = default;

  // Raised on every real change of the text, by a person or by the program.
  std::function<void()> Change;
  // Raised for every key or paste the box did not take, with why.
  std::function<void(std::string_view why)> Refused;

  const std::string& text() const { return text_; }
  EntryKind kind() const { return kind_; }

  bool admits(std::string_view text) const;
  // Why the text cannot stand in the box; none when it can.
  std::optional<std::string_view> refusal(std::u16string_view text) const;

  // The program's write, taken only when admitted; gives whether it was. Like any program write
  // of a box, it forgets what could be undone.
  bool setText(std::string_view text);
  // A whole new text that a person's command puts in: one step to undo. Gives whether admitted.
  bool enter(std::string_view text);

  // What a person types into, pastes into and undoes in.
  TextBox& box() { return box_; }
  const TextBox& box() const { return box_; }

 private:
  void filterKey(std::int16_t& code);
  std::optional<std::u16string> filterPaste(std::u16string_view clip);
  // The box's text with its selection replaced by `insert`.
  std::u16string withSelectionReplaced(std::u16string_view insert) const;
  void refuse(std::string_view why);

  EntryKind kind_;
  std::string_view signRefused_;
  std::string text_;
  TextBox box_;
};

}  // namespace tarvisk
