/*
 * Draws a label's text plain when it fits its box, and otherwise condensed or cut. measure()
 * compares the widest line with the contents rectangle and keeps the answer in m_overWide, which
 * painting and tooltips then go by. A new text, a font change and a resize each run it again,
 * because each can change the answer; a new way to alter the text or the contents rectangle has to
 * do the same.
 */
#include "common/BoundLabel.h"

#include <algorithm>

#include <QAccessible>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

namespace tarvisk {

namespace {

qreal widestLine(const QStringList& lines, const QFontMetricsF& metrics) {
  qreal widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

}  // namespace

BoundLabel::BoundLabel(QWidget* parent) : GlyphRunLabel(parent) {}

void BoundLabel::showText(const QString& shown) {
  if (shown == text()) return;
  // Read before setText replaces it, since the accessibility event carries both the old and the
  // new text.
  const QString before = text();
  setText(shown);
  measure();
  if (QAccessible::isActive()) {
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleTextUpdateEvent rewritten(this, 0, before, shown);
    QAccessible::updateAccessibility(&rewritten);
  }
}

QString BoundLabel::shownToolTip() const {
  if (!m_overWide) return toolTip();
  return toolTip().isEmpty() ? text() : text() + u'\n' + toolTip();
}

bool BoundLabel::event(QEvent* event) {
  // Only an over-wide label puts its full text into the tooltip; otherwise the base class handles
  // the event.
  if (event->type() == QEvent::ToolTip && m_overWide) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shownToolTip(), this);
    return true;
  }
  return GlyphRunLabel::event(event);
}

void BoundLabel::paintEvent(QPaintEvent* event) {
  if (m_overWide) {
    paintNarrowed();
  } else {
    GlyphRunLabel::paintEvent(event);
  }
}

void BoundLabel::changeEvent(QEvent* event) {
  GlyphRunLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) measure();
}

void BoundLabel::resizeEvent(QResizeEvent* event) {
  GlyphRunLabel::resizeEvent(event);
  measure();
}

// The glyphs the label keeps give the width at no cost; other text is measured by the font.
void BoundLabel::measure() {
  const std::optional<qreal> kept = runWidth();
  const qreal width = kept ? *kept : widestLine(text().split(u'\n'), QFontMetricsF(font(), this));
  // A text exactly as wide as the box still counts as fitting.
  m_overWide = width > contentsRect().width();
}

// Drawn as QLabel draws its text, in a font condensed just enough for the widest line, or to
// the least it may be; a line still too wide keeps its end, where the units and decimals are.
void BoundLabel::paintNarrowed() {
  const QRect box = contentsRect();
  const QStringList lines = text().split(u'\n');
  QFont narrowed = font();
  const qreal natural = widestLine(lines, QFontMetricsF(narrowed, this));
  // A natural width of 120 in a box of 100 gives 83 percent. In a box of 60 it gives 50, which is
  // raised to 70, and the lines are then elided.
  int stretch = std::clamp(static_cast<int>(100 * box.width() / natural), MinimumStretch, 100);
  narrowed.setStretch(stretch);
  // Glyph widths need not shrink in exact proportion to the stretch, so it drops one percent at a
  // time until the widest line fits or the minimum is reached.
  while (stretch > MinimumStretch && widestLine(lines, QFontMetricsF(narrowed, this)) > box.width())
    narrowed.setStretch(--stretch);

  const QFontMetricsF metrics(narrowed, this);
  QStringList shown;
  for (const QString& line : lines) shown << metrics.elidedText(line, Qt::ElideLeft, box.width());

  QPainter painter(this);
  // The base class's paintEvent is not called on this path, so the frame has to be drawn here.
  drawFrame(&painter);
  painter.setFont(narrowed);
  QStyleOption option;
  option.initFrom(this);
  const auto flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
  style()->drawItemText(&painter, box, flags, option.palette, isEnabled(), shown.join(u'\n'),
                        foregroundRole());
}

}  // namespace tarvisk
