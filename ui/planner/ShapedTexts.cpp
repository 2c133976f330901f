#include "planner/ShapedTexts.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace tarvisk {

namespace {

// The numbers of a scale and the marks change as a plan does: past this many texts the shaped
// ones are dropped and shaped anew as they come.
constexpr qsizetype MostTexts = 256;

}  // namespace

ShapedTexts::ShapedTexts(const QFont& font, const QPaintDevice* device)
    : m_font(font), m_device(device), m_dpi(device->logicalDpiY()), m_metrics(font, device) {}

void ShapedTexts::use(const QFont& font, const QPaintDevice* device) {
  if (font == m_font && device->logicalDpiY() == m_dpi && device->logicalDpiX() == m_dpi) return;
  *this = ShapedTexts(font, device);
}

ShapedTexts::Shaped& ShapedTexts::shaped(const QString& text) {
  auto found = m_texts.find(text);
  if (found != m_texts.end()) return *found;
  if (m_texts.size() >= MostTexts) m_texts.clear();
  return *m_texts.insert(text, Shaped{m_metrics.horizontalAdvance(text), false, {}});
}

double ShapedTexts::width(const QString& text) {
  return shaped(text).width;
}

void ShapedTexts::draw(QPainter& painter, QPointF at, const QString& text) {
  Shaped& shape = shaped(text);
  if (!shape.laidOut) {
    shape.laidOut = true;
    QTextLayout layout(text, m_font, m_device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setNumColumns(static_cast<int>(text.size()));
    layout.endLayout();
    // The runs' glyphs stand on the line's baseline, one ascent below the layout's top.
    shape.glyphs = layout.glyphRuns();
    const QPointF baseline(0, line.isValid() ? line.ascent() : 0);
    for (QGlyphRun& run : shape.glyphs) {
      QList<QPointF> positions = run.positions();
      for (QPointF& position : positions) position -= baseline;
      run.setPositions(positions);
    }
  }
  for (const QGlyphRun& run : shape.glyphs) painter.drawGlyphRun(at, run);
}

}  // namespace tarvisk
