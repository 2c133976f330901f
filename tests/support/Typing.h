#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "controls/TextBox.h"

namespace tarvisk {

// Types each unit into the box as a person would, one key press each, where the caret stands;
// '\b' is backspace.
inline void type(TextBox& box, std::string_view keys) {
  for (char key : keys) box.typeKey(static_cast<std::int16_t>(key));
}
inline void type(TextBox& box, std::u16string_view keys) {
  for (char16_t key : keys) box.typeKey(static_cast<std::int16_t>(key));
}

// A person clicks into the box, which selects its whole text, and types the keys over it.
inline void enter(TextBox& box, std::string_view keys) {
  box.receiveFocus();
  type(box, keys);
}
inline void enter(TextBox& box, std::u16string_view keys) {
  box.receiveFocus();
  type(box, keys);
}

// Where the caret stands before the keys: a selection set by clicking and dragging, or whatever
// getting the focus selected.
struct Caret {
  std::size_t start;
  std::size_t length;
};
inline constexpr std::optional<Caret> AsFocusLeftIt = std::nullopt;

// The box holds `start` and gets the focus, the caret is put in place, and the keys are typed.
// Gives the code of the last key as the box's handlers left it; none when no key reached them.
inline std::optional<std::int16_t> typeFrom(TextBox& box, std::string_view start,
                                            std::optional<Caret> caret, std::u16string_view keys) {
  box.setText(start);
  box.receiveFocus();
  if (caret) box.setSelection(caret->start, caret->length);
  std::optional<std::int16_t> lastCode;
  const auto handler = box.KeyPress;
  box.KeyPress = [&lastCode, handler](std::int16_t& code) {
    handler(code);
    lastCode = code;
  };
  type(box, keys);
  box.KeyPress = handler;
  return lastCode;
}

}  // namespace tarvisk
