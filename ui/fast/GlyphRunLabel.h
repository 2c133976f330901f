#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include <QLabel>
#include <QList>
#include <QPointF>
#include <QRawFont>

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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The width of the text's widest line, from the glyphs the label keeps; empty where the label
  // does not place the text's glyphs itself.
  std::optional<qreal> runWidth();

 private:
  struct Glyph {
    bool looked = false;
    bool found = false;
    quint32 index = 0;
    qreal advance = 0;
  };

  static constexpr char16_t FirstCharacter = u' ';
  static constexpr char16_t LastCharacter = u'~';

  bool isArrangedPlainly() const;
  void loadFont();
  const Glyph& glyph(char16_t character);
  bool layOut(QList<quint32>& glyphs, QList<QPointF>& positions);
  QPointF onWholeDevicePixel(const QPainter& painter, QPointF origin) const;

  bool m_fontLoaded = false;
  bool m_placesByAdvance = false;
  QRawFont m_rawFont;
  std::array<Glyph, LastCharacter - FirstCharacter + 1> m_glyphs{};
};

}  // namespace tarvisk
