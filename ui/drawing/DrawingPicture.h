#pragma once

// The drawing's parts drawn by functions over the model's values, in the planner's colours and
// rules (planner/DrawingRules.h): a camera's footprint with its level bands and hatched blind
// zone, its symbol with number and name, the legend of the levels drawn, the scale bar and
// north. The view, the copied picture and the report's drawing page all draw with them.

#include <optional>
#include <vector>

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "drawing/Footprint.h"

class QFont;
class QPainter;

namespace tarvisk {

enum class FootprintLook { Plain, Chosen };

// The footprint under `toDevice`, which maps the drawing's metres to the painter's device.
void drawFootprint(QPainter& painter, const QTransform& toDevice, const Footprint& footprint,
                   FootprintLook look);

// The camera's symbol at its place, pointing its way, with "3 Front door" beside it; the handle
// that turns it is drawn for the chosen one. Sizes in device pixels.
inline constexpr double CameraSymbolRadius = 7;
inline constexpr double TurnHandleDistance = 32;
void drawCameraSymbol(QPainter& painter, QPointF at, double heading, const QString& label,
                      FootprintLook look);
// Where the turning handle of a camera at `at` looking `heading` stands, in device pixels.
QPointF turnHandle(QPointF at, double heading);

// The levels drawn, the highest first, in a box at `topLeft`; nothing when there are none.
void drawLegend(QPainter& painter, QPointF topLeft, const DensityEdition& edition,
                const std::vector<const DensityLevel*>& levels, const QFont& font);
// The levels any of the footprints draws, the highest first.
std::vector<const DensityLevel*> levelsDrawn(const DensityEdition& edition,
                                             const std::vector<const Footprint*>& footprints);

// A bar of a round length near a fifth of `widthPixels`, "10 m" under it, its left end at
// `bottomLeft`.
void drawScaleBar(QPainter& painter, QPointF bottomLeft, double pixelsPerMetre, double widthPixels,
                  const QFont& font);
// An arrow to north, `degrees` clockwise from the plan's up, centred at `centre`.
void drawNorth(QPainter& painter, QPointF centre, double degrees, const QFont& font);

// The round length the scale bar shows: 1, 2 or 5 times a power of ten metres.
double scaleBarLength(double pixelsPerMetre, double widthPixels);

}  // namespace tarvisk
