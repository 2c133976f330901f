#pragma once

#include <string>
#include <vector>

#include <QListWidget>

#include "controls/Control.h"
#include "controls/ListBox.h"

class QFocusEvent;
class QMouseEvent;
class QPaintEvent;

namespace tarvisk {

// The widget of one list box. The list keeps the order, so the widget never sorts. A person's
// click on an item, also on the one already selected, or a keyboard move selects it in the list,
// which raises the list's click; the widget then shows the list's selection.
class ListBoxView : public QListWidget {
  Q_OBJECT

 public:
  ListBoxView(ListBox& list, QWidget* parent);

  // Mirrors one aspect of the list without feeding anything back.
  void showModel(Aspect aspect);
  // Takes the present size as the designed one. At a fractional scale the list then grows by
  // the least that ends its inside on whole device pixels: the viewport and the scroll bar are
  // children a frame's width in, and where they end inside a device pixel they cover the
  // frame's bottom line and the scroll bar's arrow.
  void keepInsideOnWholePixels();

 protected:
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // A list without items has no item to show the focus on: it shows it around its inside.
  void paintEvent(QPaintEvent* event) override;

 private:
  void showItems();
  void showSelection();

  void fitToPixelGrid();

  ListBox& m_list;
  QSize m_designedSize;
  // The items the widget shows, to tell what changed.
  std::vector<std::string> m_shown;
};

}  // namespace tarvisk
