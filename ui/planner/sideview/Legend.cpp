/*
 * Reserves the margins around the side view and fills them with the heights' texts and the legend.
 * The legend wraps by one rule held in two places: legendRows counts the rows and drawLegend
 * places the entries, so a change to one must be made in the other. The margins are sized for the
 * fullest legend, while drawLegend counts only the entries it has and sets them against the bottom
 * edge.
 */
#include <algorithm>

#include <QPainter>

#include "common/QtText.h"
#include "planner/DrawingRules.h"
#include "planner/sideview/SideViewParts.h"

namespace tarvisk {

namespace {

constexpr double SwatchWidth = 12;
constexpr double SwatchGap = 4;
constexpr double EntryGap = 12;
constexpr double Padding = 6;
inline const char* const BlindZoneText = "blind zone";

struct LegendEntry {
  QString text;
  QBrush swatch;
};

std::vector<LegendEntry> legendEntries(const SideViewPlan& plan, const SidePicture& picture) {
  std::vector<LegendEntry> entries;
  for (const DensityLevel* level : picture.legend) {
    entries.push_back({toQString(level->name), levelColour(*plan.edition, level)});
  }
  // Listed only when the picture has such a zone, with the colour and hatch that drawBlindZone
  // uses.
  if (!picture.blindZone.empty()) {
    entries.push_back({BlindZoneText, QBrush(drawingColours().unseen, Qt::BDiagPattern)});
  }
  return entries;
}

// The rows the legend takes at `width`, each entry whole on one row.
int legendRows(const std::vector<LegendEntry>& entries, ShapedTexts& texts, double width) {
  int rows = entries.empty() ? 0 : 1;
  double x = Padding;
  for (const LegendEntry& entry : entries) {
    const double needed = SwatchWidth + SwatchGap + texts.width(entry.text);
    // The first entry of a row stays even if it is too wide, so no row is left empty. At width 200
    // with entries needing 86 px, the second ends at 190, within 194; the third would start at 202
    // and opens row two.
    if (x > Padding && x + needed > width - Padding) {
      ++rows;
      x = Padding;
    }
    x += needed + EntryGap;
  }
  return rows;
}

}  // namespace

PictureMargins sideViewMargins(ShapedTexts& texts, const SideViewPlan& plan, double width) {
  // The legend is laid out for every level and the blind zone: its height never changes while
  // typing, whatever it lists.
  std::vector<LegendEntry> widest;
  for (const DensityLevel& level : plan.edition->levels) {
    widest.push_back({toQString(level.name), QBrush()});
  }
  widest.push_back({BlindZoneText, QBrush()});
  const double line = texts.metrics().height();
  // The last figure holds the scale's labels, the edges' labels and then the legend: with lines of
  // 16 px and two legend rows, 32 + 18 + 32 = 82 px.
  return {texts.width(QStringLiteral("100.0 m")) + 2 * Padding, Padding + 8, line + Padding,
          2 * line + 3 * Padding + legendRows(widest, texts, width) * line};
}

void drawHeightNote(const SideViewCanvas& c) {
  c.painter.setPen(drawingColours().ink);
  const double baseline = c.metrics.ascent() + Padding / 2;
  if (!c.picture.heightNote.empty()) {
    drawLabel(c.texts, c.painter, c.area, c.area.center().x(), baseline,
              toQString(c.picture.heightNote));
  }
  // The camera's height left of the pole, the target's beside it.
  const PictureMark& camera = c.picture.cameraMark;
  const QString cameraText = toQString(camera.text);
  c.texts.draw(c.painter,
               QPointF(camera.at.x - Padding - c.texts.width(cameraText),
                       camera.at.y + c.metrics.ascent() / 2),
               cameraText);
  const PictureMark& target = c.picture.targetMark;
  const QString targetText = toQString(target.text);
  // drawLabel takes the middle of the text, so half the width is added to start it Padding right
  // of the target. Its left limit is the ground line's start, not the area's.
  drawLabel(c.texts, c.painter, c.area, target.at.x + Padding + c.texts.width(targetText) / 2,
            target.at.y - Padding, targetText, c.picture.left);
}

void drawLegend(const SideViewCanvas& c) {
  const std::vector<LegendEntry> entries = legendEntries(c.plan, c.picture);
  const double line = c.metrics.height();
  // Counted up from the bottom with the same widths as the loop below; if the two wrapped
  // differently, the last row would miss its place.
  double y = c.area.bottom() - Padding - legendRows(entries, c.texts, c.area.width()) * line;
  double x = Padding;
  for (const LegendEntry& entry : entries) {
    const double needed = SwatchWidth + SwatchGap + c.texts.width(entry.text);
    if (x > Padding && x + needed > c.area.width() - Padding) {
      y += line;
      x = Padding;
    }
    c.painter.setPen(QPen(drawingColours().ink, 1));
    c.painter.setBrush(entry.swatch);
    c.painter.drawRect(QRectF(x, y + 2, SwatchWidth, line - 4));
    c.texts.draw(c.painter, QPointF(x + SwatchWidth + SwatchGap, y + c.metrics.ascent()),
                 entry.text);
    x += needed + EntryGap;
  }
}

}  // namespace tarvisk
