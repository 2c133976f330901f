#pragma once

#include "fast/ListItemDelegate.h"

namespace tarvisk {

// The site table's cells, each painted from a drawing kept for its text, size and state, as the
// lists are: a key on the open placement repaints the table many times over, and laying out every
// cell's text again at each paint was most of what the table cost. Editing a cell is left to the
// base class as it is.
class SiteCellDelegate : public ListItemDelegate {
 public:
  using ListItemDelegate::ListItemDelegate;
};

}  // namespace tarvisk
