#pragma once

#include <QWidget>

namespace tarvisk {

// One of the window's grid lines: a strip filled in the text colour. It is drawing, not content:
// assistive technology never meets it (its frame's accessible children leave it out).
class RuleLineView : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;
};

}  // namespace tarvisk
