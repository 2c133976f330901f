#pragma once

// The model holds ASCII and UTF-8 captions and UTF-16 box texts; Qt holds QStrings.

#include <string>
#include <string_view>

#include <QString>

namespace tarvisk {

inline QString toQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString toQString(const std::u16string& utf16) {
  return QString::fromStdU16String(utf16);
}

// A caption breaks its line with "\r\n", a Qt label with "\n".
inline QString captionText(std::string_view caption) {
  return toQString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace tarvisk
