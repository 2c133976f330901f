#pragma once

#include <QWidget>

#include "planner/MountingPlanner.h"
#include "planner/ShapedTexts.h"

class QFont;
class QFontMetricsF;
class QPaintEvent;
class QPainter;
class QPalette;
class QRectF;

namespace tarvisk {

// Where the side view puts the foot of the pole across `area` and how many pixels it gives a
// metre along the ground: the top view below it shares both, so the two line up.
struct GroundScale {
  double left;
  double pixelsPerMetre;
};

// The planner's side view, to scale (heights scaled up, and labelled so, where the picture would
// be flat): the ground with a metre scale and the labelled edges, the pole and the camera, the
// edges of the view and the lens axis, the target, the blind zone and one band per density level
// reached along the target's height, with a legend of what is drawn. It follows the planner's
// drawing rules (DrawingRules.h) and draws whatever the planner holds when it paints; the
// planner window asks for a repaint after every change.
class SideView : public QWidget {
  Q_OBJECT

 public:
  SideView(const MountingPlanner& planner, QWidget* parent);

  QSize sizeHint() const override { return {520, 300}; }
  QSize minimumSizeHint() const override { return {360, 240}; }
  // Where it puts the foot of the pole and its metres along the ground for this plan.
  GroundScale groundScale(const SideViewPlan& plan) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const MountingPlanner& m_planner;
  // The texts it draws, shaped once; the top view below lays out the same picture to line up.
  mutable ShapedTexts m_texts;
};

// No pixels at all when the area leaves no room for a picture.
GroundScale sideViewGroundScale(const QRectF& area, const SideViewPlan& plan, ShapedTexts& texts);

// The side view's drawing of a plan into `area` of any painter: the planner's widget on screen
// and the report's pages in print, on its own light ground in the font given.
// Texts already shaped in that font for the painter's device may be given.
void drawSideView(QPainter& painter, const QRectF& area, const SideViewPlan& plan,
                  const QPalette& palette, const QFont& font, ShapedTexts* shaped = nullptr);

}  // namespace tarvisk
