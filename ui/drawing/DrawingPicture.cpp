/*
 * Paints the parts of a drawing with a QPainter: camera footprints, camera symbols, the legend,
 * the scale bar and the north arrow. Footprints arrive in the drawing's coordinates and are mapped
 * through toDevice point by point; the other parts take positions already in the painter's units.
 * levelsDrawn picks the levels for drawLegend, and scaleBarLength the length for drawScaleBar. The
 * painting functions save the painter's state and restore it, so they can be called one after
 * another.
 */
#include "drawing/DrawingPicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "calculators/NumberText.h"
#include "common/QtText.h"
#include "planner/DrawingRules.h"

namespace tarvisk {

namespace {

// Mapping the points, rather than setting the transform on the painter, keeps pen widths and
// hatching the same at every zoom.
QPolygonF polygon(const QTransform& toDevice, const Shape& points) {
  QPolygonF shape;
  for (const DrawingPoint& point : points) shape << toDevice.map(QPointF(point.x, point.y));
  return shape;
}

// Bands lie over the plan: the plan's lines still show through them, and a chosen camera's lie
// fuller over the others'.
constexpr int PlainAlpha = 110;
// Out of 255, so plain bands cover about 43 percent and chosen ones about 67 percent.
constexpr int ChosenAlpha = 170;

}  // namespace

void drawFootprint(QPainter& painter, const QTransform& toDevice, const Footprint& footprint,
                   FootprintLook look) {
  const DrawingColours& colours = drawingColours();
  painter.save();
  // Bands are filled without antialiasing: neighbouring bands share an edge, which antialiasing
  // would blend twice into a seam, and it costs three times as much on a site of many cameras.
  // The outline drawn over them is smooth.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  for (const FootprintBand& band : footprint.bands) {
    // The edition pointer is followed without a test, so a footprint with bands must carry one.
    QColor colour = levelColour(*footprint.local.edition, band.level);
    colour.setAlpha(look == FootprintLook::Chosen ? ChosenAlpha : PlainAlpha);
    painter.setBrush(colour);
    if (band.hole.empty()) {
      painter.drawPolygon(polygon(toDevice, band.corners));
    } else {
      // With the odd-even rule a point in the hole lies inside both outlines, an even count, and
      // stays unfilled. This holds whichever way round the two outlines run.
      QPainterPath ring;
      ring.addPolygon(polygon(toDevice, band.corners));
      ring.addPolygon(polygon(toDevice, band.hole));
      ring.setFillRule(Qt::OddEvenFill);
      painter.drawPath(ring);
    }
  }
  painter.setRenderHint(QPainter::Antialiasing);
  // The fills are light over the plan; each band's edge in its level's own colour keeps the
  // planner's contrast on the light ground.
  painter.setBrush(Qt::NoBrush);
  // A second pass, so that no band's fill covers the edge of a neighbour drawn before it.
  for (const FootprintBand& band : footprint.bands) {
    painter.setPen(QPen(levelColour(*footprint.local.edition, band.level), 1));
    painter.drawPolygon(polygon(toDevice, band.corners));
    if (!band.hole.empty()) painter.drawPolygon(polygon(toDevice, band.hole));
  }
  // What the camera never sees, from under it to the near edge.
  if (!footprint.blindZone.empty()) {
    painter.setBrush(QBrush(colours.unseen, Qt::BDiagPattern));
    painter.setPen(QPen(colours.unseen, 1));
    painter.drawPolygon(polygon(toDevice, footprint.blindZone));
  }
  // Without this the outline below would be filled with the blind zone's hatching.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours.viewEdge, look == FootprintLook::Chosen ? 2.5 : 1.2));
  if (footprint.end.empty()) {
    painter.drawPolygon(polygon(toDevice, footprint.outline));
  } else {
    // Without a far edge the view goes on: its end, where the lowest level ends, is dashed.
    if (!footprint.viewEdge.empty()) painter.drawPolyline(polygon(toDevice, footprint.viewEdge));
    painter.setPen(QPen(colours.viewEdge, 1.2, Qt::DashLine));
    painter.drawPolyline(polygon(toDevice, footprint.end));
  }
  painter.restore();
}

// Headings run clockwise from up, and y grows downwards, hence the minus. Heading 0 puts the
// handle straight above the camera and 90 straight to its right.
QPointF turnHandle(QPointF at, double heading) {
  const double radians = heading * std::numbers::pi / 180;
  return at + QPointF(std::sin(radians), -std::cos(radians)) * TurnHandleDistance;
}

// Draws the symbol as if it pointed up at the origin and lets the painter move and turn it. The
// turn handle, shown for a chosen camera, comes first so that the symbol covers the start of its
// dotted line.
void drawCameraSymbol(QPainter& painter, QPointF at, double heading, const QString& label,
                      FootprintLook look) {
  const DrawingColours& colours = drawingColours();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const bool chosen = look == FootprintLook::Chosen;
  if (chosen) {
    painter.setPen(QPen(colours.viewEdge, 1.5, Qt::DotLine));
    painter.drawLine(at, turnHandle(at, heading));
    painter.setPen(QPen(colours.ink, 1.5));
    painter.setBrush(colours.paper);
    painter.drawEllipse(turnHandle(at, heading), 5, 5);
  }
  painter.translate(at);
  painter.rotate(heading);
  painter.setPen(QPen(chosen ? colours.viewEdge : colours.ink, chosen ? 2.5 : 1.5));
  painter.setBrush(colours.paper);
  const double r = CameraSymbolRadius;
  painter.drawEllipse(QPointF(0, 0), r, r);
  painter.setBrush(chosen ? colours.viewEdge : colours.ink);
  // The pointer's tip stands 6 beyond the circle, and its base lies 1 inside the rim so that no
  // gap shows.
  painter.drawPolygon(QPolygonF{QPointF(0, -r - 6), QPointF(-4, -r + 1), QPointF(4, -r + 1)});
  painter.resetTransform();
  // The rotation ends here, so that the label stands upright whatever the heading.
  painter.restore();
  painter.save();
  const QFontMetricsF metrics(painter.font(), painter.device());
  const QPointF textAt = at + QPointF(r + 4, r + metrics.ascent() / 2);
  const QRectF box = metrics.boundingRect(label).translated(textAt).adjusted(-2, -1, 2, 1);
  QColor ground = colours.paper;
  ground.setAlpha(215);
  painter.fillRect(box, ground);
  painter.setPen(colours.ink);
  QFont font = painter.font();
  font.setBold(chosen);
  painter.setFont(font);
  painter.drawText(textAt, label);
  painter.restore();
}

// Lists the levels that at least one band uses, in the reverse of the edition's order. Levels are
// matched by address, so the footprints must have been made with this very edition object; an
// equal copy would match nothing. The pointers returned are valid as long as the edition is.
std::vector<const DensityLevel*> levelsDrawn(const DensityEdition& edition,
                                             const std::vector<const Footprint*>& footprints) {
  std::vector<const DensityLevel*> levels;
  for (auto level = edition.levels.rbegin(); level != edition.levels.rend(); ++level) {
    const bool drawn = std::any_of(footprints.begin(), footprints.end(), [&](const Footprint* f) {
      return std::any_of(f->bands.begin(), f->bands.end(),
                         [&](const FootprintBand& band) { return band.level == &*level; });
    });
    if (drawn) levels.push_back(&*level);
  }
  return levels;
}

void drawLegend(QPainter& painter, QPointF topLeft, const DensityEdition& edition,
                const std::vector<const DensityLevel*>& levels, const QFont& font) {
  if (levels.empty()) return;
  const DrawingColours& colours = drawingColours();
  painter.save();
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  double width = 0;
  // The widest name sets the width. The 30 added is 26 up to where the text begins and 4 after it.
  for (const DensityLevel* level : levels) {
    width = std::max(width, metrics.horizontalAdvance(toQString(level->name)));
  }
  const double line = metrics.height();
  const QRectF box(topLeft, QSizeF(width + 30, line * static_cast<double>(levels.size()) + 8));
  painter.setPen(QPen(colours.ink, 1));
  painter.setBrush(colours.paper);
  painter.drawRect(box);
  double y = topLeft.y() + 4;
  for (const DensityLevel* level : levels) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(levelColour(edition, level));
    painter.drawRect(QRectF(topLeft.x() + 6, y + 2, 14, line - 4));
    painter.setPen(colours.ink);
    painter.drawText(QPointF(topLeft.x() + 26, y + metrics.ascent()), toQString(level->name));
    y += line;
  }
  painter.restore();
}

// Gives the largest 1, 2 or 5 times a power of ten that fits in a fifth of the width. At 20 pixels
// per metre and 800 pixels wide, a fifth is 8 m, the power is 1, and the bar stands for 5 m. At 50
// pixels per metre, 3.2 m gives 2 m.
double scaleBarLength(double pixelsPerMetre, double widthPixels) {
  // Written as a negated test so that NaN is caught as well as zero and negative values.
  if (!(pixelsPerMetre > 0) || !(widthPixels > 0)) return 0;
  const double wanted = widthPixels / 5 / pixelsPerMetre;
  const double power = std::pow(10.0, std::floor(std::log10(wanted)));
  for (double step : {5.0, 2.0, 1.0}) {
    if (step * power <= wanted) return step * power;
  }
  // Reached if rounding in the logarithm leaves the power slightly above the wanted length.
  return power;
}

void drawScaleBar(QPainter& painter, QPointF bottomLeft, double pixelsPerMetre, double widthPixels,
                  const QFont& font) {
  const double metres = scaleBarLength(pixelsPerMetre, widthPixels);
  if (!(metres > 0)) return;
  const DrawingColours& colours = drawingColours();
  painter.save();
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  // For 5 m at 20 pixels per metre the bar is 100 pixels, split into a dark and a light half of
  // 50, or 2.5 m each.
  const double length = metres * pixelsPerMetre;
  const QString text = toQString(numberText(metres)) + QStringLiteral(" m");
  const QRectF ground(bottomLeft.x() - 4, bottomLeft.y() - metrics.height() - 14, length + 8,
                      metrics.height() + 18);
  QColor paper = colours.paper;
  paper.setAlpha(215);
  painter.fillRect(ground, paper);
  // The bar's lower edge, 4 above the line of text.
  const double y = bottomLeft.y() - metrics.height() - 4;
  painter.setPen(QPen(colours.ink, 1));
  painter.setBrush(colours.ink);
  painter.drawRect(QRectF(bottomLeft.x(), y - 5, length / 2, 5));
  painter.setBrush(colours.paper);
  painter.drawRect(QRectF(bottomLeft.x() + length / 2, y - 5, length / 2, 5));
  painter.drawText(QPointF(bottomLeft.x(), bottomLeft.y() - metrics.descent()), text);
  painter.restore();
}

// The arrow is drawn pointing up and turned clockwise by the given degrees. The letter turns with
// it and so stays beyond the tip.
void drawNorth(QPainter& painter, QPointF centre, double degrees, const QFont& font) {
  const DrawingColours& colours = drawingColours();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(font);
  painter.translate(centre);
  painter.rotate(degrees);
  painter.setPen(QPen(colours.ink, 1.5));
  painter.setBrush(colours.ink);
  painter.drawPolygon(QPolygonF{QPointF(0, -18), QPointF(-7, 10), QPointF(0, 4), QPointF(7, 10)});
  const QFontMetricsF metrics(font, painter.device());
  painter.drawText(QPointF(-metrics.horizontalAdvance(QStringLiteral("N")) / 2, -22),
                   QStringLiteral("N"));
  painter.restore();
}

}  // namespace tarvisk
