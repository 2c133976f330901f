#pragma once

#include <cstdint>

#include "controls/MessageBox.h"
#include "controls/TextBox.h"

namespace tarvisk {

// The largest value a key may bring into any input box.
inline constexpr double MaxEntryValue = 1500;

// Decides, key by key, what may be typed into a numeric box: digits, one point after at least one
// character, backspace always. Changes KeyAscii in place: 0 cancels the key, 8 deletes the
// selection. A key that would carry the value above MaxEntryValue is answered with a message.
void FilterNumericKey(std::int16_t& KeyAscii, std::int16_t MaxLength, const TextBox& box,
                      MessageBox& messages);

// Cuts a text of MaxLength characters or more to MaxLength - 1. Cutting raises the box's change
// again, nested.
void TrimToMaxLength(TextBox& box, std::int16_t MaxLength);

}  // namespace tarvisk
