#pragma once

#include <QWidget>

#include "planner/MountingPlanner.h"
#include "planner/ShapedTexts.h"

class QFont;
class QPaintEvent;
class QPainter;
class QRectF;

namespace tarvisk {

class SideView;

// The planner's view from above, under the side view and to its scale along the ground: the
// pole, the footprint of the view at target height from its near to its far edge, the level bands
// inside it, the target at its distance and offset, and where a person is seen head to feet. It
// draws on its own light ground whatever the planner holds when it paints.
class TopView : public QWidget {
  Q_OBJECT

 public:
  TopView(const MountingPlanner& planner, const SideView& sideView, QWidget* parent);

  QSize sizeHint() const override { return {520, 200}; }
  QSize minimumSizeHint() const override { return {240, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const MountingPlanner& m_planner;
  const SideView& m_sideView;
  ShapedTexts m_texts;
};

// The top view's drawing of a plan into `area` of any painter, `left` the foot of the pole and
// `pixelsPerMetre` along the ground as the side view has them; with `shaped`, its texts are
// shaped in those, which hold `font` for the painter's device.
void drawTopView(QPainter& painter, const QRectF& area, const TopViewPlan& plan, double left,
                 double pixelsPerMetre, const QFont& font, ShapedTexts* shaped = nullptr);

}  // namespace tarvisk
