#include "site/Utf8.h"

#include <cstdio>

namespace tarvisk {

bool isUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The lead byte fixes the length and the range the second byte may take.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (bytes.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

namespace {

// The control character at `i`, and its length in bytes; a length of 0 where there is none.
std::pair<char32_t, std::size_t> controlAt(std::string_view utf8, std::size_t i) {
  const auto byte = static_cast<unsigned char>(utf8[i]);
  if (byte < 0x20 || byte == 0x7F) return {byte, 1};
  // U+0080 to U+009F are written C2 80 to C2 9F.
  if (byte == 0xC2 && i + 1 < utf8.size()) {
    const auto next = static_cast<unsigned char>(utf8[i + 1]);
    if (next >= 0x80 && next <= 0x9F) return {next, 2};
  }
  return {0, 0};
}

}  // namespace

std::optional<char32_t> firstControlCharacter(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (const auto [code, length] = controlAt(utf8, i); length > 0) return code;
  }
  return std::nullopt;
}

std::string withControlsShown(std::string_view utf8) {
  std::string shown;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [code, length] = controlAt(utf8, i);
    if (length == 0) {
      shown += utf8[i++];
      continue;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(code));
    shown += escape;
    i += length;
  }
  return shown;
}

}  // namespace tarvisk
