/*
 * Paints the side view of a plan and reports the ground scale that painting uses. Drawing and
 * scale query both run the same layout from the plan, the area's size and margins measured with
 * the shaped texts, so their results agree only while these inputs match. The widget lends its own
 * text cache to both; without a plan it paints the status line instead.
 */
#include "planner/SideView.h"

#include <optional>

#include <QPainter>

#include "common/QtText.h"
#include "planner/DrawingRules.h"
#include "planner/sideview/SideViewParts.h"

namespace tarvisk {

SideView::SideView(const MountingPlanner& planner, QWidget* parent)
    : QWidget(parent), m_planner(planner), m_texts(font(), this) {
  setObjectName(QStringLiteral("SideView"));
  // Qt no longer clears the background, so each branch of paintEvent has to fill the whole
  // rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SideView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (const auto& plan = m_planner.sideView()) {
    // Must precede drawing: the font or the screen's resolution may have changed since the last
    // paint.
    m_texts.use(font(), this);
    drawSideView(painter, rect(), *plan, palette(), font(), &m_texts);
  } else {
    painter.fillRect(rect(), drawingColours().paper);
    painter.setPen(drawingColours().ink);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     toQString(m_planner.LblStatus.caption()));
  }
}

GroundScale SideView::groundScale(const SideViewPlan& plan) const {
  m_texts.use(font(), this);
  return sideViewGroundScale(QRectF(rect()), plan, m_texts);
}

GroundScale sideViewGroundScale(const QRectF& area, const SideViewPlan& plan, ShapedTexts& texts) {
  const std::optional<SidePicture> picture = layOutSidePicture(
      plan, area.width(), area.height(), sideViewMargins(texts, plan, area.width()));
  if (!picture) return {area.left(), 0};
  // The layout counts from the area's own left edge: an area starting at 100 with a picture left
  // of 40 gives 140.
  return {area.left() + picture->left, picture->pixelsPerMetre};
}

// The palette is the window's; the drawing keeps its own light ground in every one of them.
void drawSideView(QPainter& painter, const QRectF& area, const SideViewPlan& plan, const QPalette&,
                  const QFont& font, ShapedTexts* shaped) {
  painter.save();
  painter.translate(area.topLeft());
  painter.setFont(font);
  const QRectF local(0, 0, area.width(), area.height());
  painter.fillRect(local, drawingColours().paper);
  std::optional<ShapedTexts> own;
  // Declared outside the choice so that a cache made here outlives every part drawn below.
  ShapedTexts& texts = shaped ? *shaped : own.emplace(font, painter.device());
  const QFontMetricsF& metrics = texts.metrics();
  const std::optional<SidePicture> picture = layOutSidePicture(
      plan, local.width(), local.height(), sideViewMargins(texts, plan, local.width()));
  if (picture) {
    const SideViewCanvas canvas{painter, local, plan, *picture, metrics, texts};
    painter.setClipRect(local);
    // Later parts paint over earlier ones, so the order decides what stays visible.
    drawBlindZone(canvas);
    drawBands(canvas);
    drawGroundAndScale(canvas);
    drawGroundMarks(canvas);
    drawRingMarks(canvas);
    drawPoleAndCamera(canvas);
    drawViewEdges(canvas);
    drawTarget(canvas);
    drawHeightNote(canvas);
    drawLegend(canvas);
  }
  painter.restore();
}

}  // namespace tarvisk
