/*
 * Matches a datasheet's wording to a row of the format table and works out the active area for a
 * given pixel count. The lookup strips case, outer blanks, a leading "type" and one trailing mark,
 * then compares what is left exactly with the row names.
 */
#include "sensors/NamedFormats.h"

#include <cmath>

namespace tarvisk {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t';
}

std::string lowered(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Changes ASCII letters only, so the bytes of a UTF-8 double prime survive to be matched as a
  // mark.
  for (char c : text) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return out;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool cutPrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  text = trimmed(text);
  return true;
}

bool cutSuffix(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  text = trimmed(text);
  // Drops the hyphen that "1/2.8-inch" leaves behind once its mark is gone.
  if (!text.empty() && text.back() == '-') text.remove_suffix(1);
  return true;
}

}  // namespace

const NamedFormat* findNamedFormat(std::string_view text) {
  const std::string lower = lowered(text);
  // `name` is a view into `lower`, which has to stay alive and unchanged until the comparison is
  // done.
  std::string_view name = trimmed(lower);
  cutPrefix(name, "type");
  // The longest marks first, so that "inch" is not read as "in" followed by "ch".
  for (std::string_view mark : {"inch", "type", "in", "\"", "\u2033", "''"}) {
    if (cutSuffix(name, mark)) break;
  }
  for (const NamedFormat& format : NamedFormats) {
    if (name == format.name) return &format;
  }
  return nullptr;
}

std::string namedFormatText(const NamedFormat& format) {
  return std::string(format.name) + "-inch";
}

SensorArea activeArea(const NamedFormat& format, int pixelsAcross, int pixelsDown) {
  const SensorArea own{format.width, format.height};
  if (pixelsAcross <= 0 || pixelsDown <= 0) return own;
  const double aspect = static_cast<double>(pixelsAcross) / pixelsDown;
  const double ownAspect = format.width / format.height;
  // Compares proportions as a ratio, so the 1 % is relative: 1920 × 1080 on the 1/2.8 row keeps
  // 5.568 × 3.132 mm.
  if (std::abs(aspect / ownAspect - 1) < 0.01) return own;
  const double diagonal = std::hypot(format.width, format.height);
  // Splits the diagonal by the pixels' proportions: 16:9 pixels on the 1/2 row, 8 mm across the
  // diagonal, give 6.973 × 3.922 mm.
  const double across = diagonal * aspect / std::hypot(aspect, 1.0);
  const double down = diagonal / std::hypot(aspect, 1.0);
  auto toMicrometre = [](double mm) { return std::round(mm * 1000) / 1000; };
  return {toMicrometre(across), toMicrometre(down)};
}

}  // namespace tarvisk
