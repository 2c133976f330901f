#include "fast/GlyphRunLabel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QByteArray>
#include <QEvent>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStyleOption>
#include <QTransform>

namespace tarvisk {

namespace {

quint16 bigEndianAt(const QByteArray& table, qsizetype at) {
  return static_cast<quint16>((static_cast<quint8>(table[at]) << 8) |
                              static_cast<quint8>(table[at + 1]));
}

// Whether the shaper leaves the glyphs of plain ASCII where their advances put them: it moves a
// glyph only by kerning (a 'kern' or 'GPOS' table), and of the substitutions only those for
// vertical text and for composing marks, which printable ASCII lacks, leave it alone.
bool placesGlyphsByAdvance(const QRawFont& font) {
  if (!font.fontTable("kern").isEmpty() || !font.fontTable("GPOS").isEmpty()) return false;
  const QByteArray substitutions = font.fontTable("GSUB");
  if (substitutions.isEmpty()) return true;
  // The table's header gives where its list of features starts: a count, then for each a
  // four-letter tag and an offset.
  if (substitutions.size() < 10) return false;
  const qsizetype features = bigEndianAt(substitutions, 6);
  if (substitutions.size() < features + 2) return false;
  const qsizetype count = bigEndianAt(substitutions, features);
  if (substitutions.size() < features + 2 + 6 * count) return false;
  constexpr std::array<std::string_view, 5> Harmless{"ccmp", "vert", "vrt2", "vrtr", "vkna"};
  for (qsizetype i = 0; i < count; ++i) {
    const std::string_view tag(substitutions.constData() + features + 2 + 6 * i, 4);
    if (std::find(Harmless.begin(), Harmless.end(), tag) == Harmless.end()) return false;
  }
  return true;
}

}  // namespace

GlyphRunLabel::GlyphRunLabel(QWidget* parent) : QLabel(parent) {}

void GlyphRunLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    m_fontLoaded = false;
    m_glyphs = {};
  }
  QLabel::changeEvent(event);
}

void GlyphRunLabel::paintEvent(QPaintEvent* event) {
  if (!m_fontLoaded) loadFont();
  QList<quint32> glyphs;
  QList<QPointF> positions;
  if (!m_placesByAdvance || !isArrangedPlainly() || !layOut(glyphs, positions)) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  if (glyphs.isEmpty()) return;
  QStyleOption option;
  option.initFrom(this);
  painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
  QGlyphRun run;
  run.setRawFont(m_rawFont);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(onWholeDevicePixel(painter, contentsRect().topLeft()), run);
}

// At a fractional scale the box's edge may fall inside a device pixel. The run then moves, by
// less than one and toward the inside, to start (or, aligned right, end) on a whole one, as at
// whole scales: its glyphs stay crisp, and a value never runs into the grid line beside it.
QPointF GlyphRunLabel::onWholeDevicePixel(const QPainter& painter, QPointF origin) const {
  const QTransform& toDevice = painter.deviceTransform();
  if (toDevice.type() > QTransform::TxScale) return origin;
  const bool fromRight = alignment() & Qt::AlignRight;
  const qreal edge =
      toDevice.map(origin).x() + (fromRight ? contentsRect().width() : 0) * toDevice.m11();
  constexpr qreal Tolerance = 1e-6;
  const qreal whole = fromRight ? std::floor(edge + Tolerance) : std::ceil(edge - Tolerance);
  if (std::abs(whole - edge) < Tolerance) return origin;
  return {origin.x() + (whole - edge) / toDevice.m11(), origin.y()};
}

std::optional<qreal> GlyphRunLabel::runWidth() {
  if (!m_fontLoaded) loadFont();
  if (!m_placesByAdvance) return std::nullopt;
  qreal widest = 0;
  qreal line = 0;
  for (const QChar unit : text()) {
    const char16_t character = unit.unicode();
    if (character == u'\n') {
      line = 0;
      continue;
    }
    if (character < FirstCharacter || character > LastCharacter) return std::nullopt;
    const Glyph& found = glyph(character);
    if (!found.found) return std::nullopt;
    line += found.advance;
    widest = std::max(widest, line);
  }
  return widest;
}

// Lines from the top of the box, each starting at its left edge or ending at its right edge.
bool GlyphRunLabel::isArrangedPlainly() const {
  const Qt::Alignment arrangement = alignment();
  return (arrangement == (Qt::AlignLeft | Qt::AlignTop) ||
          arrangement == (Qt::AlignRight | Qt::AlignTop)) &&
         textFormat() == Qt::PlainText && !wordWrap() && margin() == 0 && indent() <= 0 &&
         frameWidth() == 0 && layoutDirection() == Qt::LeftToRight;
}

void GlyphRunLabel::loadFont() {
  m_fontLoaded = true;
  m_rawFont = QRawFont::fromFont(font());
  m_placesByAdvance = m_rawFont.isValid() && placesGlyphsByAdvance(m_rawFont);
}

const GlyphRunLabel::Glyph& GlyphRunLabel::glyph(char16_t character) {
  Glyph& glyph = m_glyphs[static_cast<std::size_t>(character - FirstCharacter)];
  if (glyph.looked) return glyph;
  glyph.looked = true;
  const QList<quint32> indexes = m_rawFont.glyphIndexesForString(QString(QChar(character)));
  if (indexes.size() != 1 || indexes[0] == 0) return glyph;
  glyph.found = true;
  glyph.index = indexes[0];
  glyph.advance = m_rawFont.advancesForGlyphIndexes(indexes).value(0).x();
  return glyph;
}

// Places the glyphs as the text layout stacks lines: each on a whole pixel, a leading below the
// one before, its baseline one ascent down. False where a character is not one the label draws.
bool GlyphRunLabel::layOut(QList<quint32>& glyphs, QList<QPointF>& positions) {
  const QString shown = text();
  const bool fromRight = alignment() & Qt::AlignRight;
  const qreal width = contentsRect().width();
  const qreal leading = m_rawFont.leading();
  const qreal lineHeight = m_rawFont.ascent() + m_rawFont.descent();
  glyphs.reserve(shown.size());
  positions.reserve(shown.size());
  qreal top = -leading;
  qsizetype at = 0;
  while (at <= shown.size()) {
    top = std::ceil(top + leading);
    const qsizetype lineStart = glyphs.size();
    qreal x = 0;
    for (; at < shown.size() && shown[at] != u'\n'; ++at) {
      const char16_t character = shown[at].unicode();
      // Blanks in a right-aligned line are QLabel's: the layout weighs those at a line's end apart.
      if (character < FirstCharacter || character > LastCharacter ||
          (fromRight && character == u' ')) {
        return false;
      }
      const Glyph& found = glyph(character);
      if (!found.found) return false;
      glyphs.push_back(found.index);
      positions.push_back({x, top + m_rawFont.ascent()});
      x += found.advance;
    }
    if (fromRight) {
      for (qsizetype i = lineStart; i < positions.size(); ++i) positions[i].rx() += width - x;
    }
    top += lineHeight;
    ++at;
  }
  return true;
}

}  // namespace tarvisk
