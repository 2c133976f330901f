#pragma once

#include <QString>

#include "fast/GlyphRunLabel.h"

class QEvent;
class QPaintEvent;
class QResizeEvent;

namespace tarvisk {

// The widget of a label the window's handlers write: a result cell, a row caption, the converted
// illumination, a line of the specification panel. A text that fits its box is drawn as the glyph
// run draws it. One that does not is drawn condensed, down to MinimumStretch percent of its
// width, so that no digit is lost; beyond that its lines lose their beginnings to an ellipsis.
// Then the full text also leads the tooltip shown, ahead of the model's help, which stays the
// label's tooltip. Assistive technology reads the text as the label's value, and hears of every
// change.
class BoundLabel : public GlyphRunLabel {
  Q_OBJECT

 public:
  static constexpr int MinimumStretch = 70;

  explicit BoundLabel(QWidget* parent);

  // Shows a new text; the same text again changes nothing.
  void showText(const QString& shown);
  // What the pointer resting on the label shows.
  QString shownToolTip() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void measure();
  void paintNarrowed();

  bool m_overWide = false;
};

}  // namespace tarvisk
