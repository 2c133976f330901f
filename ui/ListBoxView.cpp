#include "ListBoxView.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "QtText.h"

namespace tarvisk {

ListBoxView::ListBoxView(ListBox& list, QWidget* parent) : QListWidget(parent), m_list(list) {
  setSortingEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // As designed, a list never scrolls sideways; a model name too long for it ends in an ellipsis.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
}

void ListBoxView::showItems() {
  clear();
  for (const std::string& item : m_list.items()) addItem(toQString(item));
  showSelection();
}

// ListBox::NoItem is the view's "no row" too: it clears the selection.
void ListBoxView::showSelection() {
  setCurrentRow(m_list.listIndex());
}

}  // namespace tarvisk
