#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include <QFont>
#include <QRawFont>

namespace tarvisk {

// A raw font with the glyphs of printable ASCII looked up in it once, for every label drawn in it.
class GlyphFace {
 public:
  struct Glyph {
    bool looked = false;
    bool found = false;
    quint32 index = 0;
    qreal advance = 0;
  };

  static constexpr char16_t FirstCharacter = u' ';
  static constexpr char16_t LastCharacter = u'~';

  explicit GlyphFace(QRawFont font);

  const QRawFont& font() const { return m_font; }
  // Whether the shaper leaves the glyphs where their advances put them, as the labels draw them.
  bool placesByAdvance() const { return m_placesByAdvance; }
  // A character from FirstCharacter to LastCharacter.
  const Glyph& glyph(char16_t character);

 private:
  QRawFont m_font;
  bool m_placesByAdvance;
  std::array<Glyph, LastCharacter - FirstCharacter + 1> m_glyphs{};
};

// The faces of one window's glyph-run labels, one for each font and parent's font at a resolution.
// Making a face and looking up its glyphs costs as much as drawing a dozen labels, and the main
// window draws some eighty labels in a few fonts.
class GlyphFaces {
 public:
  // The face made for these fonts, made by `make` the first time.
  template <typename Make>
  GlyphFace& of(const QFont& font, const QFont& parentFont, int dpi, Make make) {
    for (const Made& made : m_made) {
      if (made.dpi == dpi && made.font == font && made.parentFont == parentFont) {
        return *made.face;
      }
    }
    m_made.push_back({font, parentFont, dpi, std::make_unique<GlyphFace>(make())});
    return *m_made.back().face;
  }

 private:
  struct Made {
    QFont font;
    QFont parentFont;
    int dpi;
    std::unique_ptr<GlyphFace> face;
  };
  std::vector<Made> m_made;
};

}  // namespace tarvisk
