#pragma once

// The look of the window: where every control stands, the static captions and the grid lines of
// the result tables, the focus order. Positions are in twips, from the top-left corner of the
// control's container, as the window was designed.

#include <span>
#include <string_view>

#include <QRect>
#include <QSize>

namespace tarvisk {

inline constexpr std::string_view WindowCaption = "Tarvisk Ver1.0.0.32";

// At 96 dots per inch 15 twips make one pixel; Qt's high-DPI scaling serves other displays.
inline constexpr int TwipsPerPixel = 15;
constexpr int pixels(int twips) {
  return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

struct TwipRect {
  int x;
  int y;
  int width;
  int height;
};

inline constexpr int ClientWidth = 12150;
inline constexpr int ClientHeight = 9780;

QRect toPixels(TwipRect rect);
QSize clientSize();

// Where a control stands; frames are named like their model controls.
enum class Container {
  Window,
  Fraillumination,
  Frame2,
  FraAngle,
  Frame1,
  FraCameraSlect,
  FraCameraType,
  FraLens,
};

std::string_view containerName(Container container);

// How a control is drawn, beyond the window's font and the system's colours.
enum class Look {
  Plain,       // frames, options, lists, the check box, the picture
  Caption,     // left-aligned text
  Value,       // a result value: bold, right-aligned
  Entry,       // an input box: pale yellow, right-aligned
  Result,      // the converted illumination: cyan, single-line border, right-aligned
  EqualsSign,  // the large "=" of the illumination frame
  Maker,       // the maker's name in its own font
};

struct WidgetPlacement {
  std::string_view name;
  Container container;
  TwipRect rect;
  Look look;
};

// A caption that no handler ever writes.
struct StaticCaption {
  WidgetPlacement place;
  std::string_view caption;
};

// A grid line from (x1, y1) to (x2, y2), `width` pixels wide.
struct RuleLine {
  std::string_view name;
  Container container;
  int x1;
  int y1;
  int x2;
  int y2;
  int width;
};

// The place of a control of the window model, of the picture or of a frame; null for an unknown
// name.
const WidgetPlacement* placementOf(std::string_view name);
std::span<const StaticCaption> staticCaptions();
std::span<const RuleLine> ruleLines();
// The strip of pixels a line covers: a 2-pixel line lies across its coordinate.
QRect toPixels(const RuleLine& line);
// Tab moves forward through these; the first one has the focus when the window opens.
std::span<const std::string_view> focusOrder();

}  // namespace tarvisk
