#pragma once

#include <string>
#include <vector>

#include <QListWidget>

#include "Control.h"
#include "ListBox.h"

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

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // A list without items has no item to show the focus on: it shows it around its inside.
  void paintEvent(QPaintEvent* event) override;

 private:
  void showItems();
  void showSelection();

  ListBox& m_list;
  // The items the widget shows, to tell what changed.
  std::vector<std::string> m_shown;
};

}  // namespace tarvisk
