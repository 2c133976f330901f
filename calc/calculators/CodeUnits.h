#pragma once

namespace tarvisk {

// What a single code unit of a text is, for the number texts and the boxes alike: a box holds its
// text as UTF-16 units, the catalogue and the calculators as ASCII.

template <typename Char>
constexpr bool isDigit(Char c) {
  return c >= Char('0') && c <= Char('9');
}

// The first and the second half of a character that UTF-16 carries as a surrogate pair.
constexpr bool isHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool isLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace tarvisk
