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

// Where the top view's legend goes: up at the pole inside the drawing, as on the screen, or left
// to the caller, which draws it clear of the drawing (drawTopViewLegend).
enum class TopViewLegend { Inside, Outside };
// A footprint wider than the area's height: squeezed sideways to fit, and said so, as on the
// screen; or at the scale along the ground, running out of the area to the sides.
enum class TopViewSideways { SqueezedToFit, AtGroundScale };

// The top view's drawing of a plan into `area` of any painter, `left` the foot of the pole and
// `pixelsPerMetre` along the ground as the side view has them; with `shaped`, its texts are
// shaped in those, which hold `font` for the painter's device.
void drawTopView(QPainter& painter, const QRectF& area, const TopViewPlan& plan, double left,
                 double pixelsPerMetre, const QFont& font, ShapedTexts* shaped = nullptr,
                 TopViewLegend legend = TopViewLegend::Inside,
                 TopViewSideways sideways = TopViewSideways::SqueezedToFit);

// The legend of the levels the top view draws, the highest first, then the person's stretch, one
// a line of `font` from `topLeft` down.
void drawTopViewLegend(QPainter& painter, QPointF topLeft, const TopViewPlan& plan,
                       const QFont& font, ShapedTexts* shaped = nullptr);

// How far the drawing reaches to either side of the lens axis's line, in metres.
double topViewHalfWidth(const TopViewPlan& plan);
// The height a top view needs to draw the plan sideways at `pixelsPerMetre`, as along the
// ground, with its labels in lines of `lineHeight`.
double topViewHeight(const TopViewPlan& plan, double pixelsPerMetre, double lineHeight);

}  // namespace tarvisk
