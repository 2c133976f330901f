#pragma once

#include <QFrame>
#include <QImage>
#include <QSize>

class QPaintEvent;

namespace tarvisk {

// The picture Image1: the diagram of what W, H, L and f mean, stretched to its box without
// keeping its proportions, inside a single-line border.
class DiagramView : public QFrame {
  Q_OBJECT

 public:
  explicit DiagramView(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Drawn once for the box and the screen's pixel ratio, then only copied.
  QImage m_drawn;
  QSize m_drawnBox;
  qreal m_drawnRatio = 0;
};

}  // namespace tarvisk
