/*
 * Carries one changed aspect of a model control over to its Qt widget. Each public function
 * handles the aspects special to its kind of control and passes the rest to showControl, which
 * knows enabled and visible and ignores anything else. Nothing is stored here: the value is read
 * from the model at each call.
 */
#include "common/ControlViews.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/BoundLabel.h"
#include "common/QtText.h"

namespace tarvisk {

namespace {

void showControl(QWidget& widget, const Control& control, Aspect aspect) {
  switch (aspect) {
    case Aspect::Enabled: widget.setEnabled(control.enabled()); break;
    case Aspect::Visible: widget.setHidden(!control.visible()); break;
    default: break;
  }
}

}  // namespace

void showLabel(BoundLabel& widget, const Label& label, Aspect aspect) {
  switch (aspect) {
    case Aspect::Caption: widget.showText(captionText(label.caption())); break;
    case Aspect::ToolTip:
      widget.setToolTip(toQString(label.toolTip()));
      // The help text is also given to assistive technology as the label's description.
      widget.setAccessibleDescription(toQString(label.toolTip()));
      break;
    default: showControl(widget, label, aspect); break;
  }
}

void showFrame(QGroupBox& widget, const Frame& frame, Aspect aspect) {
  if (aspect == Aspect::Caption) {
    widget.setTitle(toQString(frame.caption()));
  } else {
    showControl(widget, frame, aspect);
  }
}

void showOption(QRadioButton& widget, QButtonGroup& group, const OptionButton& option,
                Aspect aspect) {
  // Blocked so that showing the model's state does not come back through the button's signals as
  // if a person had clicked it.
  const QSignalBlocker blocker(&widget);
  switch (aspect) {
    case Aspect::Caption: widget.setText(toQString(option.caption())); break;
    case Aspect::Checked:
      if (option.value()) {
        widget.setChecked(true);
      } else {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // this one step and then restored. The group may be left with no button checked.
        group.setExclusive(false);
        widget.setChecked(false);
        group.setExclusive(true);
      }
      break;
    default: showControl(widget, option, aspect); break;
  }
}

void showCheckBox(QCheckBox& widget, const CheckBox& box, Aspect aspect) {
  const QSignalBlocker blocker(&widget);
  switch (aspect) {
    case Aspect::Caption: widget.setText(toQString(box.caption())); break;
    case Aspect::Checked: widget.setChecked(box.ticked()); break;
    default: showControl(widget, box, aspect); break;
  }
}

}  // namespace tarvisk
