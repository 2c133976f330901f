#include "planner/TopView.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QPainter>

#include "common/QtText.h"
#include "planner/DrawingRules.h"
#include "engine/MountingFigures.h"
#include "planner/SideView.h"

namespace tarvisk {

namespace {

constexpr double Margin = 14;
constexpr double LabelGap = 4;

// Where a person is seen whole: a colour no level takes, dark enough for the paper.
const QColor PersonStretch(0x6a, 0x1b, 0x9a);

}  // namespace

TopView::TopView(const MountingPlanner& planner, const SideView& sideView, QWidget* parent)
    : QWidget(parent), m_planner(planner), m_sideView(sideView), m_texts(font(), this) {
  setObjectName(QStringLiteral("TopView"));
  setAccessibleName(QStringLiteral("Top view"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void TopView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), drawingColours().paper);
  painter.setRenderHint(QPainter::Antialiasing);
  const auto& plan = m_planner.Task.topView();
  const auto& side = m_planner.sideView();
  if (!plan || !side) return;
  const GroundScale scale = m_sideView.groundScale(*side);
  m_texts.use(font(), this);
  drawTopView(painter, QRectF(rect()), *plan, scale.left, scale.pixelsPerMetre, font(), &m_texts);
}

void drawTopView(QPainter& painter, const QRectF& area, const TopViewPlan& plan, double left,
                 double pixelsPerMetre, const QFont& font, ShapedTexts* shaped) {
  if (area.width() <= 2 * Margin || area.height() <= 2 * Margin || !(pixelsPerMetre > 0)) return;
  painter.save();
  painter.setClipRect(area);
  const DrawingColours& colours = drawingColours();
  painter.fillRect(area, colours.paper);
  painter.setFont(font);
  const QFontMetrics metrics(font, painter.device());
  std::optional<ShapedTexts> own;
  ShapedTexts& texts = shaped ? *shaped : own.emplace(font, painter.device());
  const double axis = area.center().y();
  // Sideways the plan keeps the scale along the ground while the footprint fits; a wider one is
  // squeezed, and says so.
  const double widest = std::max({plan.farHalfWidth, plan.nearHalfWidth, plan.offset, 1e-9});
  const double room = area.height() / 2 - Margin - metrics.height();
  const double across = std::min(pixelsPerMetre, room / widest);
  const auto at = [&](double along, double aside) {
    return QPointF(area.left() + left + along * pixelsPerMetre, axis - aside * across);
  };
  const auto halfWidthAt = [&](double along) {
    if (plan.farEdge <= plan.nearEdge) return plan.nearHalfWidth;
    return plan.nearHalfWidth + (plan.farHalfWidth - plan.nearHalfWidth) * (along - plan.nearEdge) /
                                    (plan.farEdge - plan.nearEdge);
  };
  const auto slice = [&](double from, double to) {
    return QPolygonF{at(from, halfWidthAt(from)), at(to, halfWidthAt(to)), at(to, -halfWidthAt(to)),
                     at(from, -halfWidthAt(from))};
  };

  painter.setPen(Qt::NoPen);
  for (const DensityBand& band : plan.bands) {
    painter.setBrush(levelColour(*plan.edition, band.level));
    painter.drawPolygon(slice(band.from, band.to));
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours.viewEdge, 1.5));
  const QPolygonF footprint = slice(plan.nearEdge, plan.farEdge);
  // Without a far edge in the picture the footprint runs on out of it: its end is left open.
  if (plan.farEdgeInView) {
    painter.drawPolygon(footprint);
  } else {
    painter.drawLine(footprint[3], footprint[0]);
    painter.drawLine(footprint[0], footprint[1]);
    painter.drawLine(footprint[2], footprint[3]);
  }
  painter.setPen(QPen(colours.viewEdge, 1, Qt::DashLine));
  painter.drawLine(at(0, 0), at(plan.extent, 0));

  // The edges labelled under the footprint's corners in the figures' words, kept in the picture.
  painter.setPen(colours.ink);
  const auto label = [&](const QPointF& corner, const std::string& text) {
    const double baseline =
        std::min(corner.y() + LabelGap + metrics.ascent(), area.bottom() - metrics.descent());
    drawLabel(texts, painter, area, corner.x(), baseline, toQString(text));
  };
  const ViewEdges edges{plan.nearEdge, plan.farEdge};
  label(at(plan.nearEdge, -plan.nearHalfWidth), nearEdgeFigure(edges).text);
  if (plan.farEdgeInView) label(at(plan.farEdge, -plan.farHalfWidth), farEdgeFigure(edges).text);

  // Where a person is seen head to feet, along the axis.
  if (plan.headToFeet) {
    const double to =
        plan.headToFeet->to ? std::min(*plan.headToFeet->to, plan.extent) : plan.extent;
    if (plan.headToFeet->from < to) {
      painter.setPen(QPen(PersonStretch, 4, Qt::SolidLine, Qt::FlatCap));
      painter.drawLine(at(plan.headToFeet->from, 0), at(to, 0));
    }
  }

  // The pole, and the target at its distance and offset.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.ink);
  painter.drawEllipse(at(0, 0), 4, 4);
  painter.setPen(QPen(colours.paper, 1.5));
  painter.drawEllipse(at(plan.targetDistance, plan.offset), 4.5, 4.5);

  // The legend: the levels drawn, the highest first, then the person's stretch; up at the pole.
  double y = area.top() + Margin / 2;
  const double x = area.left() + Margin / 2;
  const auto entry = [&](const QColor& colour, const QString& text) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRectF(x, y + 2, 12, metrics.height() - 4));
    painter.setPen(colours.ink);
    texts.draw(painter, QPointF(x + 16, y + metrics.ascent()), text);
    y += metrics.height();
  };
  for (const DensityBand& band : plan.bands)
    entry(levelColour(*plan.edition, band.level), toQString(band.level->name));
  if (plan.headToFeet) entry(PersonStretch, QStringLiteral("head to feet"));
  if (across < pixelsPerMetre) {
    painter.setPen(colours.ink);
    const QString squeezed =
        QStringLiteral("sideways × ") + QString::number(across / pixelsPerMetre, 'f', 2);
    texts.draw(painter,
               QPointF(area.right() - Margin / 2 - metrics.horizontalAdvance(squeezed),
                       area.top() + Margin / 2 + metrics.ascent()),
               squeezed);
  }
  painter.restore();
}

}  // namespace tarvisk
