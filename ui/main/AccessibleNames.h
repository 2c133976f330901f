#pragma once

#include "main/FrmMain.h"

class QWidget;

namespace tarvisk {

// Gives every input box, list, option and result label an accessible name made of the captions
// the window shows around it ("f [mm], Calculate [Angle of view] from f and L", "1/3type, W[m]"),
// so that a screen reader can tell them apart, and the diagram a name and a description of what
// it shows. Run once all widgets carry their captions.
void setAccessibleNames(QWidget& window, const FrmMain& form);

}  // namespace tarvisk
