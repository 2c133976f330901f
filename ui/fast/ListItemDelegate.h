#pragma once

#include <QStyledItemDelegate>

namespace tarvisk {

// Draws a list's items as the style does, but each one only once for every text, size and state:
// later it copies the drawing. Redrawing an item lays out and elides its text anew, the costliest
// part of a list that is refilled or reselected with every camera.
class ListItemDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace tarvisk
