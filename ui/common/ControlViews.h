#pragma once

// How the simple widgets show their model controls. Each function mirrors one aspect and feeds
// nothing back: the widgets' signals are blocked while they change.

#include "controls/Buttons.h"
#include "controls/Control.h"
#include "controls/Label.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace tarvisk {

class BoundLabel;

void showLabel(BoundLabel& widget, const Label& label, Aspect aspect);
void showFrame(QGroupBox& widget, const Frame& frame, Aspect aspect);
// An option is unselected from the program by lifting the group's exclusiveness for a moment;
// an exclusive group never lets its checked button go.
void showOption(QRadioButton& widget, QButtonGroup& group, const OptionButton& option,
                Aspect aspect);
void showCheckBox(QCheckBox& widget, const CheckBox& box, Aspect aspect);

}  // namespace tarvisk
