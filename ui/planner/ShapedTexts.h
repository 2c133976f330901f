#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace tarvisk {

// The texts of a drawing, each shaped once in the drawing's font and for its device: its width and
// its glyphs. The side view draws the same few texts at every paint, and measures most of them
// before it draws them; drawn from the glyphs, each looks as QPainter::drawText draws it.
class ShapedTexts {
 public:
  ShapedTexts(const QFont& font, const QPaintDevice* device);

  // Starts over for another font or device; the same again keeps what was shaped.
  void use(const QFont& font, const QPaintDevice* device);

  const QFontMetricsF& metrics() const { return m_metrics; }
  double width(const QString& text);
  // With the left end of its baseline at `at`.
  void draw(QPainter& painter, QPointF at, const QString& text);

 private:
  struct Shaped {
    double width = 0;
    bool laidOut = false;
    QList<QGlyphRun> glyphs;
  };
  Shaped& shaped(const QString& text);

  QFont m_font;
  const QPaintDevice* m_device;
  int m_dpi;
  QFontMetricsF m_metrics;
  QHash<QString, Shaped> m_texts;
};

}  // namespace tarvisk
