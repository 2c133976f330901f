#pragma once

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRect>
#include <QString>

namespace tarvisk {

// Paints at `rect` the drawing kept under `key`. The first time, `draw` paints it onto a pixmap
// of the rect's size, filled with `fill` and with its origin at the rect's top left; later paints
// only copy that pixmap. The key must hold everything the drawing depends on, `pixelRatio` too.
template <typename Draw>
void paintCached(QPainter& painter, const QString& key, qreal pixelRatio, const QRect& rect,
                 const QColor& fill, Draw draw) {
  QPixmap drawn;
  if (!QPixmapCache::find(key, &drawn)) {
    drawn = QPixmap(rect.size() * pixelRatio);
    drawn.setDevicePixelRatio(pixelRatio);
    drawn.fill(fill);
    QPainter onPixmap(&drawn);
    draw(onPixmap);
    onPixmap.end();
    QPixmapCache::insert(key, drawn);
  }
  painter.drawPixmap(rect.topLeft(), drawn);
}

}  // namespace tarvisk
