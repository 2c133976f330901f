/*
 * Draws a line edit's panel through the base style once per key and copies the kept pixmap
 * afterwards; other elements go straight to the base style.
 */
#include "fast/EntryPanelStyle.h"

#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <QStyleOptionFrame>
#include <QWidget>

#include "fast/CachedDrawing.h"

namespace tarvisk {

namespace {

// Everything the panel's drawing depends on.
QString panelKey(const QStyleOptionFrame& option, qreal pixelRatio) {
  // The rect's position is left out, so equal boxes in different places can share one pixmap,
  // while a change of state, such as gaining focus, gets its own.
  return QStringLiteral("tarvisk-entry-panel-%1x%2-%3-%4-%5-%6-%7")
      .arg(option.rect.width())
      .arg(option.rect.height())
      .arg(static_cast<uint>(option.state))
      .arg(option.palette.cacheKey())
      .arg(static_cast<int>(option.direction))
      .arg(option.lineWidth)
      .arg(pixelRatio);
}

}  // namespace

void EntryPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (element != PE_PanelLineEdit || !frame || !widget || !painter->device()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const qreal pixelRatio = painter->device()->devicePixelRatio();
  // The box is opaque: its rounded corners show its own fill in the window's colour.
  paintCached(*painter, panelKey(*frame, pixelRatio), pixelRatio, frame->rect,
              frame->palette.color(widget->backgroundRole()), [&](QPainter& onPanel) {
                // The pixmap starts at the panel's top left, so a rect left at (2, 3) would be
                // drawn shifted and cut off at the far edges.
                QStyleOptionFrame atOrigin = *frame;
                atOrigin.rect.moveTo(0, 0);
                QProxyStyle::drawPrimitive(element, &atOrigin, &onPanel, widget);
              });
}

}  // namespace tarvisk
