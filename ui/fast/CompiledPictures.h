#pragma once

// The pictures the build draws from the SVG files in ../resources/ (see ../picture-source/), so
// that the program reads and parses none of them at run time.

#include <cstdint>
#include <span>

#include <QPainterPath>
#include <QSize>
#include <QSizeF>

class QPainter;
class QTransform;

namespace tarvisk {

// The diagram's outlines in the units of its own size, drawn through toTarget; the painter's pen,
// brush, transform, hints and opacity are left as the last outline had them.
extern const QSizeF DiagramOutlineSize;
void drawDiagramOutlines(QPainter& painter, const QTransform& toTarget);

// The diagram as its outlines draw into Image1's box at 100 %, as Format_RGB32 pixels.
extern const QSize DiagramPictureSize;
extern const std::uint32_t DiagramPicturePixels[];

// The window icon at the sizes a window manager is given, as Format_ARGB32_Premultiplied pixels.
struct IconPicture {
  int size;
  const std::uint32_t* pixels;
};
extern const std::span<const IconPicture> WindowIconPictures;

// One element of an outline, as QPainterPath::Element holds it.
struct OutlineElement {
  int type;
  double x;
  double y;
};
QPainterPath outlinePath(std::span<const OutlineElement> elements, Qt::FillRule rule);

}  // namespace tarvisk
