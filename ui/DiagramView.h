#pragma once

#include <QFrame>
#include <QSvgRenderer>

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
  QSvgRenderer m_diagram;
};

}  // namespace tarvisk
