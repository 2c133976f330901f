/*
 * Gives the diagram for a box either as a view of the compiled-in pixels, where the background
 * plays no part, or as outlines scaled into a newly filled image.
 */
#include "fast/DiagramPicture.h"

#include <cmath>

#include <QColor>
#include <QPainter>
#include <QTransform>

#include "fast/CompiledPictures.h"

namespace tarvisk {

QImage diagramPicture(QSize box, qreal ratio, const QColor& background) {
  if (ratio == 1 && box == DiagramPictureSize) {
    // Shares the compiled-in pixels: nothing is copied or drawn.
    return QImage(reinterpret_cast<const uchar*>(DiagramPicturePixels), box.width(), box.height(),
                  box.width() * 4, QImage::Format_RGB32);
  }
  // Rounded up so that the box is covered whole: 101 units at 1.25 are 126.25 pixels, so 127. With
  // the ratio set on the image, the painter below works in box units.
  const QSize pixels(static_cast<int>(std::ceil(box.width() * ratio)),
                     static_cast<int>(std::ceil(box.height() * ratio)));
  QImage image(pixels, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(background);
  QPainter painter(&image);
  drawDiagramOutlines(painter, QTransform::fromScale(box.width() / DiagramOutlineSize.width(),
                                                     box.height() / DiagramOutlineSize.height()));
  return image;
}

}  // namespace tarvisk
