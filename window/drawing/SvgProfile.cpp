/*
 * Scans the raw text of an SVG for opening tags and gathers the element names that SVG Tiny 1.2
 * lacks, then words them as one warning. It is a plain text scan, not an XML parser: it jumps from
 * one '<' to the next and reads the name that follows. Comments and character data sections are
 * stepped over so that markup quoted inside them is not counted. The list returned by the scan is
 * what the warning takes, and an empty list gives an empty warning.
 */
#include "drawing/SvgProfile.h"

#include <algorithm>
#include <iterator>

namespace tarvisk {

namespace {

// The elements of SVG Tiny 1.2 (its element index).
constexpr std::string_view TinyElements[] = {"a",
                                             "animate",
                                             "animateColor",
                                             "animateMotion",
                                             "animateTransform",
                                             "animation",
                                             "audio",
                                             "circle",
                                             "defs",
                                             "desc",
                                             "discard",
                                             "ellipse",
                                             "font",
                                             "font-face",
                                             "font-face-name",
                                             "font-face-src",
                                             "font-face-uri",
                                             "foreignObject",
                                             "g",
                                             "glyph",
                                             "handler",
                                             "hkern",
                                             "image",
                                             "line",
                                             "linearGradient",
                                             "listener",
                                             "metadata",
                                             "missing-glyph",
                                             "mpath",
                                             "path",
                                             "polygon",
                                             "polyline",
                                             "prefetch",
                                             "radialGradient",
                                             "rect",
                                             "script",
                                             "set",
                                             "solidColor",
                                             "stop",
                                             "svg",
                                             "switch",
                                             "tbreak",
                                             "text",
                                             "textArea",
                                             "title",
                                             "tspan",
                                             "use",
                                             "video"};

// The ASCII characters a tag name may hold. The ones left out matter too: '/', '!' and '?' end a
// name at once, which is how closing tags and declarations come out with an empty name.
bool nameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == ':';
}

}  // namespace

std::vector<std::string> elementsBeyondSvgTiny(std::string_view svg) {
  std::vector<std::string> beyond;
  for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
    // A comment or a character data section may hold anything; it is skipped whole.
    if (svg.substr(at, 4) == "<!--") {
      // `at` lands on the end mark, and the loop's next search starts just after it. With no end
      // mark the rest of the text belongs to the comment, so the scan stops and keeps what it has
      // found.
      at = svg.find("-->", at);
      if (at == std::string_view::npos) break;
      continue;
    }
    if (svg.substr(at, 9) == "<![CDATA[") {
      at = svg.find("]]>", at);
      if (at == std::string_view::npos) break;
      continue;
    }
    // For "<rect x=" the scan stops at the space, so `end - at - 1` is 4 and the name is "rect". A
    // text ending in '<' gives an empty name.
    std::size_t end = at + 1;
    while (end < svg.size() && nameCharacter(svg[end])) ++end;
    const std::string_view name = svg.substr(at + 1, end - at - 1);
    // Closing tags, "<?xml" and "<!DOCTYPE" arrive here with an empty name.
    if (name.empty() || name.find(':') != std::string_view::npos) continue;
    // The comparison is exact, case included, so "lineargradient" counts as beyond the profile
    // while "linearGradient" does not.
    if (std::find(std::begin(TinyElements), std::end(TinyElements), name) != std::end(TinyElements))
      continue;
    // The name is a view into `svg`; it is stored as a string of its own so that the result can
    // outlive the text.
    if (std::find(beyond.begin(), beyond.end(), name) == beyond.end()) beyond.emplace_back(name);
  }
  return beyond;
}

std::string svgTinyWarning(const std::vector<std::string>& beyond) {
  if (beyond.empty()) return {};
  std::string names;
  // The separator is chosen before the name is appended, so the first name gets none: "clipPath",
  // then "clipPath, filter".
  for (const std::string& name : beyond) names += (names.empty() ? "" : ", ") + name;
  return "The plan uses what SVG Tiny 1.2 lacks (" + names +
         "), which may be drawn wrong or left out; a plan exported from CAD shows as drawn when "
         "saved as PDF.";
}

}  // namespace tarvisk
