#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF.
bool isUtf8(std::string_view bytes);

// The first control character of well-formed UTF-8 text (C0, DEL or C1: a tab, a line break, a
// NUL, U+0085 …), as its code point; none when it holds none.
std::optional<char32_t> firstControlCharacter(std::string_view utf8);

// The text with each control character written as \uXXXX, so that a message can show it.
std::string withControlsShown(std::string_view utf8);

}  // namespace tarvisk
