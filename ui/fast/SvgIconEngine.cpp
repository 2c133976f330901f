/*
 * Draws an icon from an SVG file: a pixmap is made through paint too, and paint reads the file at
 * the first drawing and keeps the renderer for later ones.
 */
#include "SvgIconEngine.h"

#include <utility>

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tarvisk {

SvgIconEngine::SvgIconEngine(QString file) : m_file(std::move(file)) {}

SvgIconEngine::~SvgIconEngine() = default;

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
  if (!m_picture) m_picture = std::make_unique<QSvgRenderer>(m_file);
  m_picture->render(painter, rect);
}

// Drawn over transparency: where the picture leaves it, the icon shows what lies behind.
QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  QPixmap drawn(size);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  paint(&painter, drawn.rect(), mode, state);
  return drawn;
}

QIconEngine* SvgIconEngine::clone() const {
  // The copy takes the file's name alone and reads the picture itself when first drawn.
  return new SvgIconEngine(m_file);
}

QString SvgIconEngine::key() const {
  return QStringLiteral("tarvisk-svg");
}

}  // namespace tarvisk
