/*
 * Draws the shapes of the side view: blind zone, level bands, pole and camera, view edges and
 * target. The points come laid out in the picture's pixels, so nothing is scaled here. The
 * functions share one painter and do not restore it, so each sets the pen, and the brush where it
 * fills, before drawing.
 */
#include <QPainter>
#include <QPolygonF>

#include "planner/DrawingRules.h"
#include "planner/sideview/SideViewParts.h"

namespace tarvisk {

namespace {

QPointF point(const PicturePoint& p) {
  return {p.x, p.y};
}

}  // namespace

// Hatched rather than filled, so that the rays and the ground drawn over it stay readable.
void drawBlindZone(const SideViewCanvas& c) {
  if (c.picture.blindZone.empty()) return;
  QPolygonF zone;
  for (const PicturePoint& corner : c.picture.blindZone) zone << point(corner);
  const QColor unseen = drawingColours().unseen;
  c.painter.setPen(QPen(unseen, 1));
  c.painter.setBrush(QBrush(unseen, Qt::BDiagPattern));
  c.painter.drawPolygon(zone);
}

void drawBands(const SideViewCanvas& c) {
  // An outline would widen each band past its edges and over its neighbours.
  c.painter.setPen(Qt::NoPen);
  for (const PictureBand& band : c.picture.bands) {
    c.painter.setBrush(levelColour(*c.plan.edition, band.level));
    c.painter.drawRect(QRectF(QPointF(band.left, band.top), QPointF(band.right, band.bottom)));
  }
}

void drawPoleAndCamera(const SideViewCanvas& c) {
  const QColor ink = drawingColours().ink;
  c.painter.setPen(QPen(ink, 2));
  c.painter.drawLine(point(c.picture.poleFoot), point(c.picture.camera));
  c.painter.setBrush(ink);
  const QPointF camera = point(c.picture.camera);
  // The box starts at the pole and points along the ground: a camera at (100, 50) covers x 100 to
  // 108 and y 47 to 53.
  c.painter.drawRect(QRectF(camera.x(), camera.y() - 3, 8, 6));
}

void drawViewEdges(const SideViewCanvas& c) {
  const QColor edge = drawingColours().viewEdge;
  const QPointF camera = point(c.picture.camera);
  c.painter.setPen(QPen(edge, 1.5));
  c.painter.drawLine(camera, point(c.picture.lowerEnd));
  c.painter.drawLine(camera, point(c.picture.upperEnd));
  c.painter.setPen(QPen(edge, 1, Qt::DashLine));
  c.painter.drawLine(camera, point(c.picture.axisEnd));
}

// A figure of its height, or a mark on the ground.
void drawTarget(const SideViewCanvas& c) {
  const QColor ink = drawingColours().ink;
  c.painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
  c.painter.drawLine(point(c.picture.targetFoot), point(c.picture.targetTop));
  c.painter.setBrush(ink);
  // Half the 3 px pen lies outside the radius, so the dot reaches 5 px from the target's top.
  c.painter.drawEllipse(point(c.picture.targetTop), 3.5, 3.5);
}

}  // namespace tarvisk
