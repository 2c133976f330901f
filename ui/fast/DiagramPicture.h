#pragma once

#include <QImage>
#include <QSize>

class QColor;

namespace tarvisk {

// The diagram stretched to a box of the given size (without keeping its proportions), in pixels of
// the given device pixel ratio: at 100 % in Image1's own box the picture the build drew, otherwise
// its outlines drawn anew, so that it stays sharp at every scale. Where the ratio leaves part of
// a pixel beyond the box, that part shows the background.
QImage diagramPicture(QSize box, qreal ratio, const QColor& background);

}  // namespace tarvisk
