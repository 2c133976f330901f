#pragma once

#include <QWidget>

#include "main/WindowLayout.h"

namespace tarvisk {

// Gives a widget the font, colours, alignment and border of its look. Labels are opaque, as the
// window was designed; the grid lines are drawn above them.
void applyLook(QWidget& widget, Look look);

}  // namespace tarvisk
