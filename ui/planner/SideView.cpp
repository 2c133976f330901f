#include "planner/SideView.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "common/QtText.h"
#include "planning/MountingGeometry.h"

namespace tarvisk {

namespace {

constexpr int LeftMargin = 28;
constexpr int RightMargin = 14;
constexpr int TopMargin = 14;
constexpr int BottomMargin = 26;
constexpr double BandThickness = 8;

// Metres to the widget's pixels, the same scale across and up, the foot of the pole at `origin`.
struct Scale {
  QPointF origin;
  double pixelsPerMetre;
  QPointF at(double x, double y) const {
    return {origin.x() + x * pixelsPerMetre, origin.y() - y * pixelsPerMetre};
  }
  QPointF at(const SidePoint& point) const { return at(point.along, point.up); }
};

// The levels from blue at the lowest to red at the highest, half-transparent, so that they read
// on a light palette and a dark one alike.
QColor levelColour(const DensityEdition& edition, const DensityLevel* level) {
  const auto index = static_cast<int>(level - edition.levels.data());
  const int last = std::max(1, static_cast<int>(edition.levels.size()) - 1);
  return QColor::fromHsv(240 - index * 240 / last, 200, 230, 190);
}

// A step of 1, 2 or 5 times a power of ten that puts the ticks at least 48 px apart.
double tickStep(double pixelsPerMetre) {
  for (double power = 1;; power *= 10) {
    for (double step : {1.0, 2.0, 5.0}) {
      if (step * power * pixelsPerMetre >= 48) return step * power;
    }
  }
}

}  // namespace

SideView::SideView(const MountingPlanner& planner, QWidget* parent)
    : QWidget(parent), m_planner(planner) {
  setObjectName(QStringLiteral("SideView"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SideView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  painter.setRenderHint(QPainter::Antialiasing);
  if (const auto& plan = m_planner.sideView()) {
    drawSideView(painter, rect(), *plan, palette(), font());
  } else {
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect(), Qt::AlignCenter, toQString(m_planner.LblStatus.caption()));
  }
}

GroundScale sideViewGroundScale(const QRectF& area, const SideViewPlan& plan) {
  const double across = area.width() - LeftMargin - RightMargin;
  const double up = area.height() - TopMargin - BottomMargin;
  return {area.left() + LeftMargin,
          std::min(across / plan.extent, up / (plan.mounting.cameraHeight * 1.15))};
}

void drawSideView(QPainter& painter, const QRectF& area, const SideViewPlan& plan,
                  const QPalette& palette, const QFont& font) {
  const double width = area.width();
  const double height = area.height();
  const Mounting& m = plan.mounting;
  const MountingView& v = plan.view;
  const double across = width - LeftMargin - RightMargin;
  const double up = height - TopMargin - BottomMargin;
  if (across <= 0 || up <= 0) return;
  painter.save();
  painter.translate(area.topLeft());
  painter.setFont(font);
  // Above 0 and finite, since the extent and the camera height are: the ticks stay few.
  const double pixelsPerMetre = sideViewGroundScale(area, plan).pixelsPerMetre;
  const Scale scale{QPointF(LeftMargin, height - BottomMargin), pixelsPerMetre};
  const QColor ink = palette.color(QPalette::Text);
  const QColor view = palette.color(QPalette::Highlight);
  const QPointF camera = scale.at(0, m.cameraHeight);

  // The blind zone: the ground under the lower edge of the view, which the camera never sees.
  QColor blind = palette.color(QPalette::Mid);
  blind.setAlpha(110);
  const SidePoint lowerEnd = rayEnd(m.cameraHeight, v.tilt + v.verticalView / 2, plan.extent);
  if (lowerEnd.along > 0) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(blind);
    painter.drawPolygon(QPolygonF{scale.at(0, 0), camera, scale.at(lowerEnd)});
  }

  painter.setPen(Qt::NoPen);
  for (const DensityBand& band : plan.bands) {
    const QPointF from = scale.at(band.from, m.targetHeight);
    const QPointF to = scale.at(std::min(band.to, plan.extent), m.targetHeight);
    painter.setBrush(levelColour(*plan.edition, band.level));
    painter.drawRect(
        QRectF(from.x(), from.y() - BandThickness / 2, to.x() - from.x(), BandThickness));
  }

  // The ground with its metre scale.
  painter.setPen(QPen(ink, 1.5));
  painter.drawLine(scale.at(0, 0), scale.at(plan.extent, 0));
  const double step = tickStep(pixelsPerMetre);
  painter.setPen(QPen(ink, 1));
  const QFontMetrics metrics(font, painter.device());
  for (double x = 0; x <= plan.extent + 1e-9; x += step) {
    const QPointF tick = scale.at(x, 0);
    painter.drawLine(tick, tick + QPointF(0, 4));
    const QString text = QString::number(x) + (x == 0 ? QString() : QStringLiteral(" m"));
    const double textWidth = metrics.horizontalAdvance(text);
    // Centred under its tick; a label that would run off the right edge is left out.
    const double left = x == 0 ? tick.x() : tick.x() - textWidth / 2;
    if (left + textWidth > width) continue;
    painter.drawText(QPointF(left, tick.y() + 4 + metrics.ascent()), text);
  }

  // The pole and the camera on it.
  painter.setPen(QPen(ink, 2));
  painter.drawLine(scale.at(0, 0), camera);
  painter.setBrush(ink);
  painter.drawRect(QRectF(camera.x() - 4, camera.y() - 3, 10, 6));

  // The edges of the view and the lens axis.
  painter.setPen(QPen(view, 1.5));
  for (const double edge : {v.tilt - v.verticalView / 2, v.tilt + v.verticalView / 2}) {
    painter.drawLine(camera, scale.at(rayEnd(m.cameraHeight, edge, plan.extent)));
  }
  painter.setPen(QPen(view, 1, Qt::DashLine));
  painter.drawLine(camera, scale.at(rayEnd(m.cameraHeight, v.tilt, plan.extent)));

  // The target: a figure of its height, or a mark on the ground.
  painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
  const QPointF foot = scale.at(m.targetDistance, 0);
  const QPointF top = scale.at(m.targetDistance, m.targetHeight);
  painter.drawLine(foot, top);
  painter.setBrush(ink);
  painter.drawEllipse(top, 3.5, 3.5);

  // The legend: every level of the edition, the highest first, and the blind zone.
  const int line = metrics.height();
  double y = TopMargin;
  double legendWidth = metrics.horizontalAdvance(QStringLiteral("blind zone"));
  for (const DensityLevel& level : plan.edition->levels) {
    legendWidth = std::max<double>(legendWidth, metrics.horizontalAdvance(toQString(level.name)));
  }
  const double x = width - RightMargin - legendWidth - 16;
  painter.setPen(Qt::NoPen);
  auto entry = [&](const QColor& colour, const QString& text) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRect(QRectF(x, y + 2, 12, line - 4));
    painter.setPen(ink);
    painter.drawText(QPointF(x + 16, y + metrics.ascent()), text);
    y += line;
  };
  for (auto level = plan.edition->levels.rbegin(); level != plan.edition->levels.rend(); ++level) {
    entry(levelColour(*plan.edition, &*level), toQString(level->name));
  }
  entry(blind, QStringLiteral("blind zone"));
  painter.restore();
}

}  // namespace tarvisk
