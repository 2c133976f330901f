#pragma once

#include <QFontMetricsF>
#include <QRectF>

#include "planner/ShapedTexts.h"
#include "planner/SidePicture.h"

class QPainter;

namespace tarvisk {

// The side view's drawing, one part a function, each painting what the laid-out picture holds.
struct SideViewCanvas {
  QPainter& painter;
  QRectF area;  // the whole drawing, from 0, 0
  const SideViewPlan& plan;
  const SidePicture& picture;
  QFontMetricsF metrics;
  ShapedTexts& texts;  // in the drawing's font
};

// Room for the labels: the camera's height left of the pole, the note on the heights above, the
// scale, the labelled edges and the legend below.
PictureMargins sideViewMargins(ShapedTexts& texts, const SideViewPlan& plan, double width);

void drawBlindZone(const SideViewCanvas& canvas);
void drawBands(const SideViewCanvas& canvas);
void drawGroundAndScale(const SideViewCanvas& canvas);
void drawGroundMarks(const SideViewCanvas& canvas);
void drawRingMarks(const SideViewCanvas& canvas);
void drawPoleAndCamera(const SideViewCanvas& canvas);
void drawViewEdges(const SideViewCanvas& canvas);
void drawTarget(const SideViewCanvas& canvas);
void drawHeightNote(const SideViewCanvas& canvas);
void drawLegend(const SideViewCanvas& canvas);

}  // namespace tarvisk
