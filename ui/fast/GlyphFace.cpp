#include "fast/GlyphFace.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <QByteArray>
#include <QList>
#include <QString>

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

GlyphFace::GlyphFace(QRawFont font)
    : m_font(std::move(font)),
      m_placesByAdvance(m_font.isValid() && placesGlyphsByAdvance(m_font)) {}

const GlyphFace::Glyph& GlyphFace::glyph(char16_t character) {
  Glyph& glyph = m_glyphs[static_cast<std::size_t>(character - FirstCharacter)];
  if (glyph.looked) return glyph;
  glyph.looked = true;
  const QList<quint32> indexes = m_font.glyphIndexesForString(QString(QChar(character)));
  if (indexes.size() != 1 || indexes[0] == 0) return glyph;
  glyph.found = true;
  glyph.index = indexes[0];
  glyph.advance = m_font.advancesForGlyphIndexes(indexes).value(0).x();
  return glyph;
}

}  // namespace tarvisk
