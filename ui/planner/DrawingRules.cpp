/*
 * Supplies the colours and label placement shared by the planner's drawings. A level's colour
 * comes from its position in its edition, contrast from the luminance of linearised sRGB channels.
 * The `drawLabel` without a `ShapedTexts` makes one for the call and hands on to the other.
 */
#include "planner/DrawingRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

namespace tarvisk {

namespace {

// From indigo at the lowest level to magenta at the highest; each stands at 4.4:1 or more on the
// paper.
constexpr std::array<QRgb, 7> LevelColours{0xff5a3fc0, 0xff00798c, 0xff2e7d32, 0xff8a6a00,
                                           0xffc25400, 0xffc62828, 0xff8e2470};

double linear(double channel) {
  // Undoes the sRGB gamma of a channel from 0 to 1, since the luminance weights apply to linear
  // light.
  return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

}  // namespace

const DrawingColours& drawingColours() {
  static const DrawingColours colours{QColor(0xfc, 0xfc, 0xf8), QColor(0x1b, 0x1b, 0x1b),
                                      QColor(0x1f, 0x4f, 0xa8), QColor(0x6b, 0x6b, 0x6b)};
  return colours;
}

// `level` must point into `edition.levels`, as its index comes from pointer subtraction. The index
// is spread over the table: four levels take entries 0, 2, 4 and 6; a lone level divides by 1, not
// 0, and takes entry 0.
QColor levelColour(const DensityEdition& edition, const DensityLevel* level) {
  const auto index = static_cast<std::size_t>(level - edition.levels.data());
  const std::size_t last = std::max<std::size_t>(1, edition.levels.size() - 1);
  return QColor::fromRgb(LevelColours[index * (LevelColours.size() - 1) / last]);
}

double contrastRatio(const QColor& a, const QColor& b) {
  const double lighter = std::max(luminance(a), luminance(b));
  const double darker = std::min(luminance(a), luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

double drawLabel(QPainter& painter, const QRectF& area, double centre, double baseline,
                 const QString& text, double least) {
  ShapedTexts texts(painter.font(), painter.device());
  return drawLabel(texts, painter, area, centre, baseline, text, least);
}

double drawLabel(ShapedTexts& texts, QPainter& painter, const QRectF& area, double centre,
                 double baseline, const QString& text, double least) {
  const double width = texts.width(text);
  const double lowest = std::max(area.left(), least);
  const double highest = area.right() - width;
  // `std::clamp` needs its bounds in order, so a text too wide for the room leaves here.
  if (highest < lowest) return least;
  const double left = std::clamp(centre - width / 2, lowest, highest);
  texts.draw(painter, QPointF(left, baseline), text);
  return left + width;
}

}  // namespace tarvisk
