#include "planner/TopView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include <QPainter>
#include <QPainterPath>

#include "common/QtText.h"
#include "engine/MountingFigures.h"
#include "optics/LensProjection.h"
#include "planner/DrawingRules.h"
#include "planner/SideView.h"

namespace tarvisk {

namespace {

constexpr double Margin = 14;
constexpr double LabelGap = 4;

// Where a person is seen whole: a colour no level takes, dark enough for the paper.
const QColor PersonStretch(0x6a, 0x1b, 0x9a);

// The half width a bowed side has at `along`, between its two points about it.
double sideHalfWidth(const std::vector<FootprintPoint>& side, double along) {
  if (along <= side.front().along) return side.front().aside;
  for (std::size_t i = 1; i < side.size(); ++i) {
    if (along <= side[i].along) {
      const FootprintPoint& a = side[i - 1];
      const FootprintPoint& b = side[i];
      if (b.along <= a.along) return b.aside;
      return a.aside + (b.aside - a.aside) * (along - a.along) / (b.along - a.along);
    }
  }
  return side.back().aside;
}

template <typename At>
QPolygonF ringPolygon(double radius, const At& at) {
  const int pieces = circleSegments(radius, 0.001);
  QPolygonF polygon;
  for (int i = 0; i < pieces; ++i) {
    const double turn = 2 * std::numbers::pi * i / pieces;
    polygon << at(radius * std::cos(turn), radius * std::sin(turn));
  }
  return polygon;
}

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

double topViewHalfWidth(const TopViewPlan& plan) {
  double widest = std::max({plan.farHalfWidth, plan.nearHalfWidth, plan.offset, 1e-9});
  // A bowed side may swell past the ends, out to the horizon for a fisheye: the picture shows
  // no more of it sideways than it shows along.
  for (const FootprintPoint& point : plan.side) widest = std::max(widest, point.aside);
  if (!plan.side.empty()) widest = std::min(widest, std::max(plan.extent, plan.offset));
  return widest;
}

double topViewHeight(const TopViewPlan& plan, double pixelsPerMetre, double lineHeight) {
  return 2 * (topViewHalfWidth(plan) * pixelsPerMetre + Margin + lineHeight);
}

void drawTopViewLegend(QPainter& painter, QPointF topLeft, const TopViewPlan& plan,
                       const QFont& font, ShapedTexts* shaped) {
  painter.save();
  painter.setFont(font);
  const DrawingColours& colours = drawingColours();
  const QFontMetrics metrics(font, painter.device());
  std::optional<ShapedTexts> own;
  ShapedTexts& texts = shaped ? *shaped : own.emplace(font, painter.device());
  double y = topLeft.y();
  const double x = topLeft.x();
  const auto entry = [&](const QColor& colour, const QString& text) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRectF(x, y + 2, 12, metrics.height() - 4));
    painter.setPen(colours.ink);
    texts.draw(painter, QPointF(x + 16, y + metrics.ascent()), text);
    y += metrics.height();
  };
  if (plan.rings.empty()) {
    for (const DensityBand& band : plan.bands)
      entry(levelColour(*plan.edition, band.level), toQString(band.level->name));
  }
  for (const LevelRing& ring : plan.rings)
    entry(levelColour(*plan.edition, ring.level), toQString(ring.level->name));
  if (plan.headToFeet) entry(PersonStretch, QStringLiteral("head to feet"));
  painter.restore();
}

void drawTopView(QPainter& painter, const QRectF& area, const TopViewPlan& plan, double left,
                 double pixelsPerMetre, const QFont& font, ShapedTexts* shaped,
                 TopViewLegend legend, TopViewSideways sideways) {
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
  const double widest = topViewHalfWidth(plan);
  const double room = area.height() / 2 - Margin - metrics.height();
  const double across = sideways == TopViewSideways::AtGroundScale
                            ? pixelsPerMetre
                            : std::min(pixelsPerMetre, room / widest);
  const auto at = [&](double along, double aside) {
    return QPointF(area.left() + left + along * pixelsPerMetre, axis - aside * across);
  };
  const auto halfWidthAt = [&](double along) {
    if (!plan.side.empty()) return sideHalfWidth(plan.side, along);
    if (plan.farEdge <= plan.nearEdge) return plan.nearHalfWidth;
    return plan.nearHalfWidth + (plan.farHalfWidth - plan.nearHalfWidth) * (along - plan.nearEdge) /
                                    (plan.farEdge - plan.nearEdge);
  };
  // One side from `from` to `to`, through the bowed side's points between them.
  const auto sidePoints = [&](double from, double to, double sign) {
    QPolygonF points{at(from, sign * halfWidthAt(from))};
    for (const FootprintPoint& point : plan.side) {
      if (point.along > from && point.along < to) points << at(point.along, sign * point.aside);
    }
    points << at(to, sign * halfWidthAt(to));
    return points;
  };
  const auto slice = [&](double from, double to) {
    QPolygonF polygon = sidePoints(from, to, 1);
    const QPolygonF lower = sidePoints(from, to, -1);
    for (auto point = lower.rbegin(); point != lower.rend(); ++point) polygon << *point;
    return polygon;
  };

  painter.setPen(Qt::NoPen);
  const QPolygonF footprint = slice(plan.nearEdge, plan.farEdge);
  if (plan.rings.empty()) {
    for (const DensityBand& band : plan.bands) {
      painter.setBrush(levelColour(*plan.edition, band.level));
      painter.drawPolygon(slice(band.from, band.to));
    }
  } else {
    // A ceiling fisheye's levels hold in rings around the point below, the widest drawn first,
    // each as a polygon within a millimetre of its circle, inside the footprint.
    QPainterPath inside;
    inside.addPolygon(footprint);
    painter.save();
    painter.setClipPath(inside, Qt::IntersectClip);
    for (auto ring = plan.rings.rbegin(); ring != plan.rings.rend(); ++ring) {
      painter.setBrush(levelColour(*plan.edition, ring->level));
      painter.drawPolygon(ringPolygon(ring->radius, at));
    }
    painter.restore();
  }
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours.viewEdge, 1.5));
  // Without a far edge in the picture the footprint runs on out of it: its end is left open.
  if (plan.farEdgeInView) {
    painter.drawPolygon(footprint);
  } else if (plan.side.empty()) {
    painter.drawLine(footprint[3], footprint[0]);
    painter.drawLine(footprint[0], footprint[1]);
    painter.drawLine(footprint[2], footprint[3]);
  } else {
    painter.drawPolyline(sidePoints(plan.nearEdge, plan.farEdge, 1));
    painter.drawPolyline(sidePoints(plan.nearEdge, plan.farEdge, -1));
    painter.drawLine(at(plan.nearEdge, halfWidthAt(plan.nearEdge)),
                     at(plan.nearEdge, -halfWidthAt(plan.nearEdge)));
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
  // Each ring's radius where it crosses the axis's line ahead.
  for (const LevelRing& ring : plan.rings) {
    if (ring.radius > plan.extent) continue;
    label(at(ring.radius, 0), ringFigure(ring).numbers.front().digits + " m");
  }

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
  if (legend == TopViewLegend::Inside) {
    drawTopViewLegend(painter, QPointF(area.left() + Margin / 2, area.top() + Margin / 2), plan,
                      font, &texts);
  }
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
