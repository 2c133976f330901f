#pragma once

#include "DensityChoice.h"

class QMenu;
class QWidget;

namespace tarvisk {

inline constexpr const char* DensityLevelsCommand = "Density levels";

// The "Density levels" submenu: one checkable entry per edition, the newest first, bound to the
// program's one choice. Its marks are set as it opens, so it holds no listener on the choice
// and may go before it.
QMenu* densityLevelsMenu(DensityChoice& choice, QWidget* parent);

}  // namespace tarvisk
