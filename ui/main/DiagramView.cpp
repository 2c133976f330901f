#include "main/DiagramView.h"

#include <QPainter>
#include <QPalette>

#include "fast/DiagramPicture.h"

namespace tarvisk {

DiagramView::DiagramView(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
}

void DiagramView::paintEvent(QPaintEvent*) {
  const QRect box = contentsRect();
  const qreal ratio = devicePixelRatioF();
  if (box.size() != m_drawnBox || ratio != m_drawnRatio) {
    m_drawn = diagramPicture(box.size(), ratio, palette().color(backgroundRole()));
    m_drawnBox = box.size();
    m_drawnRatio = ratio;
  }
  QPainter painter(this);
  painter.drawImage(box.topLeft(), m_drawn);
  // Over the picture, so that a part of a pixel beyond the box never covers the border.
  drawFrame(&painter);
}

}  // namespace tarvisk
