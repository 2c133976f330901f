#pragma once

// What Qt SVG draws is SVG Tiny 1.2; a plan exported as full SVG may use more, which is then
// drawn wrong or left out, so the drawing warns about it.

#include <string>
#include <string_view>
#include <vector>

namespace tarvisk {

// The SVG elements a file uses that SVG Tiny 1.2 does not have, each once, in the order met.
// Elements of other vocabularies (a prefix such as "inkscape:") are not counted.
std::vector<std::string> elementsBeyondSvgTiny(std::string_view svg);

// "The plan uses what SVG Tiny 1.2 lacks (clipPath, filter): …"; empty when it uses nothing more.
std::string svgTinyWarning(const std::vector<std::string>& beyond);

}  // namespace tarvisk
