/*
 * Paints an SVG resource across the frame's contents rectangle, after the base class has drawn the
 * border around it.
 */
#include "DiagramView.h"

#include <QPainter>
#include <QString>

namespace tarvisk {

DiagramView::DiagramView(QWidget* parent)
    : QFrame(parent), m_diagram(QStringLiteral(":/diagram.svg")) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
}

void DiagramView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  m_diagram.render(&painter, contentsRect());
}

}  // namespace tarvisk
