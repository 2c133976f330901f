#include "planner/SideView.h"

#include <QPainter>

#include "common/QtText.h"
#include "planner/DrawingRules.h"
#include "planner/sideview/SideViewParts.h"

namespace tarvisk {

SideView::SideView(const MountingPlanner& planner, QWidget* parent)
    : QWidget(parent), m_planner(planner) {
  setObjectName(QStringLiteral("SideView"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SideView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (const auto& plan = m_planner.sideView()) {
    drawSideView(painter, rect(), *plan, palette(), font());
  } else {
    painter.fillRect(rect(), drawingColours().paper);
    painter.setPen(drawingColours().ink);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     toQString(m_planner.LblStatus.caption()));
  }
}

GroundScale sideViewGroundScale(const QRectF& area, const SideViewPlan& plan,
                                const QFontMetricsF& metrics) {
  const std::optional<SidePicture> picture = layOutSidePicture(
      plan, area.width(), area.height(), sideViewMargins(metrics, plan, area.width()));
  if (!picture) return {area.left(), 0};
  return {area.left() + picture->left, picture->pixelsPerMetre};
}

// The palette is the window's; the drawing keeps its own light ground in every one of them.
void drawSideView(QPainter& painter, const QRectF& area, const SideViewPlan& plan, const QPalette&,
                  const QFont& font) {
  painter.save();
  painter.translate(area.topLeft());
  painter.setFont(font);
  const QRectF local(0, 0, area.width(), area.height());
  painter.fillRect(local, drawingColours().paper);
  const QFontMetricsF metrics(font, painter.device());
  const std::optional<SidePicture> picture = layOutSidePicture(
      plan, local.width(), local.height(), sideViewMargins(metrics, plan, local.width()));
  if (picture) {
    const SideViewCanvas canvas{painter, local, plan, *picture, metrics};
    painter.setClipRect(local);
    drawBlindZone(canvas);
    drawBands(canvas);
    drawGroundAndScale(canvas);
    drawGroundMarks(canvas);
    drawPoleAndCamera(canvas);
    drawViewEdges(canvas);
    drawTarget(canvas);
    drawHeightNote(canvas);
    drawLegend(canvas);
  }
  painter.restore();
}

}  // namespace tarvisk
