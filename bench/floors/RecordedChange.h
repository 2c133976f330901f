#pragma once

#include <functional>

#include "FloorWindow.h"

class QWidget;

namespace tarvisk::bench {

// Takes the action's two steps on `actedOn`, a line edit or a list of the window, step 0 from the
// state before to the state after and step 1 back, each followed by the event loop, and gives what
// they changed on the screen: every label, edit, list and table whose text, items or visibility
// differ between the two states, and every other widget they repainted. A grid also keeps the
// labels that stay as they are, which its layout weighs as well.
ScreenChange recordChange(QWidget& window, const QWidget& actedOn,
                          const std::function<void(int step)>& act, Arrangement arrangement);

}  // namespace tarvisk::bench
