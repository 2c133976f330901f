#pragma once

#include <cstddef>
#include <vector>

#include <QObject>

#include "controls/Control.h"
#include "controls/Label.h"

namespace tarvisk {

class BoundLabel;

// Shows the labels' captions and enabled states once the action that changed them has run to its
// end. A handler may write a label several times in one action (reset, then the new value; all
// rows enabled, then the others disabled): each widget then changes once, to what the label ends
// on, and one that ends where it began is not drawn again. Tooltips and visibility are shown at
// once.
class LabelMirror : public QObject {
  Q_OBJECT

 public:
  explicit LabelMirror(QObject* parent);

  // The observer that binds `widget` to `label`.
  Control::Observer bind(BoundLabel& widget, const Label& label);
  // Brings every widget whose label changed up to date now.
  void showChanged();

 private:
  struct Bound {
    BoundLabel* widget;
    const Label* label;
    bool changed;
  };

  void markChanged(std::size_t index);

  std::vector<Bound> m_bound;
  std::vector<std::size_t> m_changed;
  bool m_showPosted = false;
};

}  // namespace tarvisk
