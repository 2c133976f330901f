#include "main/Look.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

#include "common/Fonts.h"

namespace tarvisk {

namespace {

constexpr QRgb EntryBackground = qRgb(255, 255, 128);
constexpr QRgb ResultBackground = qRgb(0, 255, 255);

void setBackground(QWidget& widget, QPalette::ColorRole role, QRgb colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, QColor(colour));
  widget.setPalette(palette);
}

// A fixed background keeps its text legible under any colour scheme: black text, greyed and
// selected as the style's own light colours show it.
void fixTextColours(QWidget& widget, QPalette::ColorRole text) {
  const QPalette light = widget.style()->standardPalette();
  QPalette palette = widget.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, text, Qt::black);
  }
  palette.setColor(QPalette::Disabled, text, light.color(QPalette::Disabled, text));
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
      palette.setColor(group, role, light.color(group, role));
    }
  }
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
      fixTextColours(label, QPalette::WindowText);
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
  fixTextColours(edit, QPalette::Text);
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
