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

GlyphRunLabel::GlyphRunLabel(QWidget* parent) : QLabel(parent) {}

void GlyphRunLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) m_face = nullptr;
  QLabel::changeEvent(event);
}

void GlyphRunLabel::paintEvent(QPaintEvent* event) {
  const GlyphFace& face = loadedFace();
  QList<quint32> glyphs;
  QList<QPointF> positions;
  if (!face.placesByAdvance() || !isArrangedPlainly() || !layOut(glyphs, positions)) {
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
  run.setRawFont(face.font());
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
  GlyphFace& face = loadedFace();
  if (!face.placesByAdvance()) return std::nullopt;
  qreal widest = 0;
  qreal line = 0;
  for (const QChar unit : text()) {
    const char16_t character = unit.unicode();
    if (character == u'\n') {
      line = 0;
      continue;
    }
    if (character < GlyphFace::FirstCharacter || character > GlyphFace::LastCharacter) {
      return std::nullopt;
    }
    const GlyphFace::Glyph& found = face.glyph(character);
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

// The raw font of the label's font, made from what is already loaded where it can be. A label in
// its parent's font at another size gets the parent's face at its pixel size. A label in a face
// of its own gets that face alone: any character missing from it sends the text to QLabel, so the
// list of faces to fall back on, which Qt would build for it, is never used.
QRawFont GlyphRunLabel::rawFont() const {
  const QWidget* parent = parentWidget();
  if (!parent) return QRawFont::fromFont(font());
  QFont resized = parent->font();
  resized.setPointSizeF(font().pointSizeF());
  if (resized == font() && font().pixelSize() == -1) {
    QRawFont face = QRawFont::fromFont(parent->font());
    // As Qt turns a point size into the pixel size of the face it loads.
    const qreal pixels = std::floor((font().pointSizeF() * logicalDpiY() * 100 + 50) / 72) / 100;
    face.setPixelSize(qRound(pixels));
    return face;
  }
  if (font().family() != parent->font().family()) {
    QFont alone = font();
    alone.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(alone);
  }
  return QRawFont::fromFont(font());
}

void GlyphRunLabel::shareFaces(GlyphFaces& faces) {
  m_faces = &faces;
  m_face = nullptr;
}

GlyphFace& GlyphRunLabel::loadedFace() {
  if (m_face) return *m_face;
  const auto make = [this] { return rawFont(); };
  if (m_faces) {
    const QWidget* parent = parentWidget();
    m_face = &m_faces->of(font(), parent ? parent->font() : QFont(), logicalDpiY(), make);
  } else {
    m_ownFace = std::make_unique<GlyphFace>(make());
    m_face = m_ownFace.get();
  }
  return *m_face;
}

// Places the glyphs as the text layout stacks lines: each on a whole pixel, a leading below the
// one before, its baseline one ascent down. False where a character is not one the label draws.
bool GlyphRunLabel::layOut(QList<quint32>& glyphs, QList<QPointF>& positions) {
  GlyphFace& face = *m_face;
  const QRawFont& font = face.font();
  const QString shown = text();
  const bool fromRight = alignment() & Qt::AlignRight;
  const qreal width = contentsRect().width();
  const qreal leading = font.leading();
  const qreal lineHeight = font.ascent() + font.descent();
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
      if (character < GlyphFace::FirstCharacter || character > GlyphFace::LastCharacter ||
          (fromRight && character == u' ')) {
        return false;
      }
      const GlyphFace::Glyph& found = face.glyph(character);
      if (!found.found) return false;
      glyphs.push_back(found.index);
      positions.push_back({x, top + font.ascent()});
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
