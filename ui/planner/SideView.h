#pragma once

#include <QWidget>

#include "planner/MountingPlanner.h"

class QFont;
class QPaintEvent;
class QPainter;
class QPalette;
class QRectF;

namespace tarvisk {

// The planner's side view, to scale: the ground with a metre scale, the pole and the camera, the
// edges of the view and the lens axis, the target, the blind zone and one band per density
// level along the target's height, with a legend. It draws whatever the planner holds when it
// paints; the planner window asks for a repaint after every change.
class SideView : public QWidget {
  Q_OBJECT

 public:
  SideView(const MountingPlanner& planner, QWidget* parent);

  QSize sizeHint() const override { return {520, 300}; }
  QSize minimumSizeHint() const override { return {240, 160}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const MountingPlanner& m_planner;
};

// Where the side view puts the foot of the pole across `area` and how many pixels it gives a
// metre along the ground: the top view below it shares both, so the two line up.
struct GroundScale {
  double left;
  double pixelsPerMetre;
};
GroundScale sideViewGroundScale(const QRectF& area, const SideViewPlan& plan);

// The side view's drawing of a plan into `area` of any painter: the planner's widget on screen
// and the report's pages in print, in the palette's colours and the font given.
void drawSideView(QPainter& painter, const QRectF& area, const SideViewPlan& plan,
                  const QPalette& palette, const QFont& font);

}  // namespace tarvisk
