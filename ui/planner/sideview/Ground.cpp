/*
 * Draws the ground line with its scale in metres, the marks below it and the ring marks over the
 * bands, from positions already laid out in pixels. Labels of one row are kept apart by `least`,
 * the left limit passed to each drawLabel and then moved past the end it returns. Each function
 * starts its own row at the area's left, so the rows don't push one another.
 */
#include <QPainter>

#include "calculators/NumberText.h"
#include "common/QtText.h"
#include "planner/DrawingRules.h"
#include "planner/sideview/SideViewParts.h"

namespace tarvisk {

namespace {

constexpr double TickLength = 4;
constexpr double MarkLength = 9;
constexpr double LeastGap = 6;

// A step of 1, 2 or 5 times a power of ten that puts the ticks at least `spacing` px apart.
double tickStep(double pixelsPerMetre, double spacing) {
  // Needs a scale above 0, as only a wide enough step ends the search. At 40 px a metre and 60 px
  // spacing, 1 m gives 40 px and is passed over, and 2 m gives 80 px and is taken.
  for (double power = 0.01;; power *= 10) {
    for (double step : {1.0, 2.0, 5.0}) {
      if (step * power * pixelsPerMetre >= spacing) return step * power;
    }
  }
}

QPointF point(const PicturePoint& p) {
  return {p.x, p.y};
}

}  // namespace

void drawGroundAndScale(const SideViewCanvas& c) {
  const SidePicture& p = c.picture;
  const QColor ink = drawingColours().ink;
  c.painter.setPen(QPen(ink, 1.5));
  c.painter.drawLine(QPointF(p.left, p.ground), QPointF(p.right, p.ground));
  const double step = tickStep(p.pixelsPerMetre, c.texts.width(QStringLiteral("00000 m")) + 8);
  c.painter.setPen(QPen(ink, 1));
  double least = c.area.left();
  const double baseline = p.ground + TickLength + c.metrics.ascent();
  // Multiplied out rather than summed, so rounding does not build up from tick to tick.
  for (int i = 0;; ++i) {
    const double metres = i * step;
    // The tolerance keeps a tick at the extent itself: 3 × 0.1 comes out a hair above 0.3.
    if (metres > p.extent + 1e-9) break;
    const double x = p.at(metres, 0).x;
    c.painter.drawLine(QPointF(x, p.ground), QPointF(x, p.ground + TickLength));
    const QString text = toQString(numberText(metres)) + (i == 0 ? "" : " m");
    const double end = drawLabel(c.texts, c.painter, c.area, x, baseline, text, least);
    if (end > least) least = end + LeastGap;
  }
}

// The edges at target height and the target's distance, on the line under the scale.
void drawGroundMarks(const SideViewCanvas& c) {
  const SidePicture& p = c.picture;
  c.painter.setPen(QPen(drawingColours().ink, 1));
  const double baseline = p.ground + TickLength + c.metrics.height() + c.metrics.ascent();
  double least = c.area.left();
  for (const PictureMark& mark : p.groundMarks) {
    const QPointF at = point(mark.at);
    c.painter.drawLine(at, at + QPointF(0, MarkLength));
    const double end =
        drawLabel(c.texts, c.painter, c.area, at.x(), baseline, toQString(mark.text), least);
    if (end > least) least = end + LeastGap;
  }
}

// A ceiling fisheye's rings, each marked across its band's top and labelled over it.
void drawRingMarks(const SideViewCanvas& c) {
  const SidePicture& p = c.picture;
  c.painter.setPen(QPen(drawingColours().ink, 1));
  double least = c.area.left();
  for (const PictureMark& mark : p.ringMarks) {
    const QPointF at = point(mark.at);
    c.painter.drawLine(at, at + QPointF(0, p.bandThickness));
    const double baseline = at.y() - TickLength;
    const double end =
        drawLabel(c.texts, c.painter, c.area, at.x(), baseline, toQString(mark.text), least);
    if (end > least) least = end + LeastGap;
  }
}

}  // namespace tarvisk
