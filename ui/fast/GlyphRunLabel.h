#pragma once

#include <memory>
#include <optional>

#include <QLabel>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include "fast/GlyphFace.h"

class QEvent;
class QPainter;
class QPaintEvent;

namespace tarvisk {

// A label that draws its text as one run of glyphs, each at the advance of the one before. In a
// font that neither kerns nor joins letters that is where the text layout places them, so the
// label looks the same as QLabel without shaping its text anew after every change: a key changes
// a dozen labels of the result tables. It draws printable ASCII in one or more lines from the top
// left or top right of its box; any other text, font or arrangement QLabel draws itself. Being a
// QLabel, it shows and tells its text as one.
class GlyphRunLabel : public QLabel {
  Q_OBJECT

 public:
  explicit GlyphRunLabel(QWidget* parent);

  // Takes its face from those the window's labels share, which outlive it.
  void shareFaces(GlyphFaces& faces);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The width of the text's widest line, from the glyphs the label keeps; empty where the label
  // does not place the text's glyphs itself.
  std::optional<qreal> runWidth();

 private:
  bool isArrangedPlainly() const;
  QRawFont rawFont() const;
  GlyphFace& loadedFace();
  bool layOut(QList<quint32>& glyphs, QList<QPointF>& positions);
  QPointF onWholeDevicePixel(const QPainter& painter, QPointF origin) const;

  GlyphFaces* m_faces = nullptr;
  // The face it draws in, shared or its own; none until it is first needed.
  GlyphFace* m_face = nullptr;
  std::unique_ptr<GlyphFace> m_ownFace;
};

}  // namespace tarvisk
