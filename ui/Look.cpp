#include "Look.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "Fonts.h"

namespace tarvisk {

namespace {

constexpr QRgb EntryBackground = qRgb(255, 255, 128);
constexpr QRgb ResultBackground = qRgb(0, 255, 255);

void setBackground(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, QColor(colour));
  widget.setPalette(palette);
}

void styleLabel(QLabel& label, Look look) {
  label.setTextFormat(Qt::PlainText);
  label.setAutoFillBackground(true);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  switch (look) {
    case Look::Value:
      label.setFont(valueFont());
      label.setAlignment(Qt::AlignRight | Qt::AlignTop);
      break;
    case Look::Result:
      setBackground(label, QPalette::Window, ResultBackground);
      label.setFrameStyle(QFrame::Box | QFrame::Plain);
      label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      break;
    case Look::EqualsSign: label.setFont(equalsSignFont()); break;
    case Look::Maker: label.setFont(makerFont()); break;
    default: break;
  }
}

void styleEntry(QLineEdit& edit) {
  setBackground(edit, QPalette::Base, EntryBackground);
  edit.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The rounded border leaves the box's corners to the frame behind it. Filled with the same
  // window colour, the box is opaque, and redrawing it after a key no longer redraws its frame.
  edit.setBackgroundRole(QPalette::Window);
  edit.setAutoFillBackground(true);
}

}  // namespace

void applyLook(QWidget& widget, Look look) {
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    styleLabel(*label, look);
  } else if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit && look == Look::Entry) {
    styleEntry(*edit);
  }
}

}  // namespace tarvisk
