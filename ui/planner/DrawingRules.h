#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "planner/ShapedTexts.h"
#include "planning/DensityEditions.h"

class QPainter;

namespace tarvisk {

// The planner's drawings (its side view and any other view of a plan) follow one set of rules:
// - each is a drawing on its own light ground, whatever the window's palette, as the main
//   window's diagram is;
// - every stroke, band, swatch and text is at least LeastContrast against that ground;
// - only what the plan holds is drawn (the legend lists only the levels that appear) and nothing
//   leaves the picture;
// - the figures a drawing rests on are labelled at their places, in the figures' own words.

inline constexpr double LeastContrast = 3.0;

struct DrawingColours {
  QColor paper;     // the drawing's own ground
  QColor ink;       // lines, marks and text
  QColor viewEdge;  // the edges of the view and the lens axis
  QColor unseen;    // the hatching of what the camera never sees
};

const DrawingColours& drawingColours();

// A colour for each level of an edition, from the lowest to the highest, all of them dark
// enough to stand at LeastContrast on the paper.
QColor levelColour(const DensityEdition& edition, const DensityLevel* level);

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// A text drawn with its baseline at `baseline`, centred on `centre` but moved as little as needed
// to stay inside `area` from `least` on; gives the right end of the text as drawn, or `least`
// when it does not fit and is left out.
double drawLabel(QPainter& painter, const QRectF& area, double centre, double baseline,
                 const QString& text, double least = 0);
// The same with the text shaped once in `texts`, which hold the painter's font.
double drawLabel(ShapedTexts& texts, QPainter& painter, const QRectF& area, double centre,
                 double baseline, const QString& text, double least = 0);

}  // namespace tarvisk
