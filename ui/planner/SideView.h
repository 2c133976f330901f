#pragma once

#include <QWidget>

#include "planner/MountingPlanner.h"

class QPaintEvent;
class QPainter;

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
  void drawPlan(QPainter& painter, const SideViewPlan& plan) const;

  const MountingPlanner& m_planner;
};

}  // namespace tarvisk
