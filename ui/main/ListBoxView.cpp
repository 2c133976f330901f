#include "main/ListBoxView.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "common/QtText.h"
#include "fast/ListItemDelegate.h"

namespace tarvisk {

namespace {

// The least length from `length` on whose part `inset` pixels short of its end ends on a whole
// device pixel; scales in steps of a quarter need at most three more.
int wholeDeviceLength(int length, int inset, qreal scale) {
  for (int grown = length; grown < length + 4; ++grown) {
    const qreal end = (grown - inset) * scale;
    if (std::abs(end - std::round(end)) < 1e-6) return grown;
  }
  return length;
}

}  // namespace

ListBoxView::ListBoxView(ListBox& list, QWidget* parent) : QListWidget(parent), m_list(list) {
  setSortingEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // As designed, a list never scrolls sideways; a model name too long for it ends in an ellipsis.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Every item is one line of the same font: the view need not measure each one.
  setUniformItemSizes(true);
  setItemDelegate(new ListItemDelegate(this));
  // Only keyboard moves change the current row by themselves: mouse presses go to the list
  // directly, and the list's own changes are shown with signals blocked.
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) { m_list.selectItem(row); });
}

void ListBoxView::showModel(Aspect aspect) {
  const QSignalBlocker blocker(this);
  switch (aspect) {
    case Aspect::Items: showItems(); break;
    case Aspect::ListIndex: showSelection(); break;
    case Aspect::Enabled: setEnabled(m_list.enabled()); break;
    case Aspect::Visible: setHidden(!m_list.visible()); break;
    default: break;
  }
}

void ListBoxView::keepInsideOnWholePixels() {
  m_designedSize = size();
  fitToPixelGrid();
}

void ListBoxView::changeEvent(QEvent* event) {
  QListWidget::changeEvent(event);
  // Moved to a screen of another scale.
  if (event->type() == QEvent::ScreenChangeInternal) fitToPixelGrid();
}

void ListBoxView::fitToPixelGrid() {
  if (m_designedSize.isEmpty()) return;
  const qreal scale = devicePixelRatioF();
  const int inset = frameWidth();
  resize(wholeDeviceLength(m_designedSize.width(), inset, scale),
         wholeDeviceLength(m_designedSize.height(), inset, scale));
}

void ListBoxView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QModelIndex item = indexAt(event->position().toPoint());
  if (item.isValid()) m_list.selectItem(item.row());
}

// The first press of a double click has selected the item; the second one is no new click.
void ListBoxView::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

// On focus the view makes its first row current; that is no selection, so the list's own
// selection is shown again.
void ListBoxView::focusInEvent(QFocusEvent* event) {
  const QSignalBlocker blocker(this);
  QListWidget::focusInEvent(event);
  showSelection();
  if (count() == 0) viewport()->update();
}

void ListBoxView::focusOutEvent(QFocusEvent* event) {
  QListWidget::focusOutEvent(event);
  if (count() == 0) viewport()->update();
}

void ListBoxView::paintEvent(QPaintEvent* event) {
  QListWidget::paintEvent(event);
  if (count() != 0 || !hasFocus()) return;
  QPainter painter(viewport());
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = viewport()->rect();
  focus.backgroundColor = palette().color(viewport()->backgroundRole());
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

// The widget changes only what differs from what it shows: a list filled item by item gets each
// new item inserted, not all of them built again.
void ListBoxView::showItems() {
  const std::vector<std::string>& items = m_list.items();
  const auto differ = std::mismatch(m_shown.begin(), m_shown.end(), items.begin(), items.end());
  const auto at = differ.first - m_shown.begin();
  const bool oneInserted = items.size() == m_shown.size() + 1 &&
                           std::equal(differ.first, m_shown.end(), std::next(differ.second));
  if (oneInserted) {
    insertItem(static_cast<int>(at), toQString(*differ.second));
  } else if (items != m_shown) {
    clear();
    for (const std::string& item : items) addItem(toQString(item));
  }
  m_shown = items;
  showSelection();
}

// ListBox::NoItem is the view's "no row" too: it clears the selection.
void ListBoxView::showSelection() {
  setCurrentRow(m_list.listIndex());
}

}  // namespace tarvisk
