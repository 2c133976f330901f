#include "fast/ListItemDelegate.h"

#include <QAbstractItemView>
#include <QPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>

#include "fast/CachedDrawing.h"

namespace tarvisk {

namespace {

// Everything the item's drawing depends on.
QString itemKey(const QStyleOptionViewItem& item, qreal pixelRatio, const QBrush& background) {
  const QStringList parts{
      QStringLiteral("tarvisk-list-item"),
      item.text,
      QString::number(item.rect.width()),
      QString::number(item.rect.height()),
      QString::number(static_cast<uint>(item.state)),
      QString::number(item.palette.cacheKey()),
      item.font.key(),
      QString::number(static_cast<int>(item.direction)),
      QString::number(static_cast<int>(item.features)),
      QString::number(static_cast<int>(item.displayAlignment)),
      QString::number(static_cast<int>(item.textElideMode)),
      QString::number(static_cast<int>(item.viewItemPosition)),
      QString::number(static_cast<int>(item.checkState)),
      QString::number(item.icon.cacheKey()),
      QString::number(item.showDecorationSelected),
      QString::number(pixelRatio),
      QString::number(background.color().rgba()),
  };
  return parts.join(u'|');
}

}  // namespace

void ListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  if (!view || !painter->device() || painter->device() != view->viewport()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QWidget* viewport = view->viewport();
  // The item is drawn over the list's own fill, which shows around and through it.
  const QBrush background = viewport->palette().brush(viewport->backgroundRole());
  // The focus frame's rounded corners come out a shade different away from their place: the
  // item with the focus is drawn where it stands.
  if (background.style() != Qt::SolidPattern || !background.isOpaque() ||
      (item.state & QStyle::State_HasFocus)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const qreal pixelRatio = painter->device()->devicePixelRatio();
  paintCached(*painter, itemKey(item, pixelRatio, background), pixelRatio, option.rect,
              background.color(), [&](QPainter& onPixmap) {
                QStyleOptionViewItem atOrigin = option;
                atOrigin.rect.moveTo(0, 0);
                QStyledItemDelegate::paint(&onPixmap, atOrigin, index);
              });
}

}  // namespace tarvisk
