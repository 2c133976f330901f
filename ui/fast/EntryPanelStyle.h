#pragma once

#include <QProxyStyle>

namespace tarvisk {

// The application's style for the input boxes, with one difference in cost, none in looks: a
// box's panel (its fill and rounded border) is drawn once for each size and state and then
// copied, as a box repaints after every key and its border is the costliest part of it.
class EntryPanelStyle : public QProxyStyle {
  Q_OBJECT

 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace tarvisk
