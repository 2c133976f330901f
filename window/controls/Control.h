#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tarvisk {

// What a control shows that changed, so that a widget binding can mirror exactly that part.
enum class Aspect {
  Text,       // a text box's text (its selection changes with it)
  Selection,  // a text box's selection or caret alone
  Caption,
  Enabled,
  Visible,
  Items,      // a list's items
  ListIndex,  // a list's selected item
  Checked,    // an option button's or check box's state
  ToolTip,
};

// Every aspect, for a binding that shows a control as it stands: a new aspect is listed here too.
inline constexpr std::array<Aspect, 9> EveryAspect{
    Aspect::Text,  Aspect::Selection, Aspect::Caption, Aspect::Enabled, Aspect::Visible,
    Aspect::Items, Aspect::ListIndex, Aspect::Checked, Aspect::ToolTip,
};

// The state every control shares. Controls are plain objects owned by the window; the observer
// lets a binding follow them without polling and without feeding anything back.
class Control {
 public:
  using Observer = std::function<void(Aspect)>;

  explicit Control(std::string name) : name_(std::move(name)) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  Control(Control&&) = default;
  Control& operator=(Control&&) = default;
  ~Control() = default;

  const std::string& name() const { return name_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { assign(enabled_, enabled, Aspect::Enabled); }

  bool visible() const { return visible_; }
  void setVisible(bool visible) { assign(visible_, visible, Aspect::Visible); }

  void setObserver(Observer observer) { observer_ = std::move(observer); }
  // Whether a binding follows the control.
  bool observed() const { return static_cast<bool>(observer_); }

 protected:
  void notify(Aspect aspect) const {
    if (observer_) observer_(aspect);
  }

  template <typename T, typename U>
  void assign(T& member, U&& value, Aspect aspect) {
    if (member == value) return;
    member = std::forward<U>(value);
    notify(aspect);
  }

 private:
  std::string name_;
  bool enabled_ = true;
  bool visible_ = true;
  Observer observer_;
};

// A control with a caption: labels, frames, option buttons, check boxes.
class CaptionedControl : public Control {
 public:
  CaptionedControl(std::string name, std::string caption)
      : Control(std::move(name)), caption_(std::move(caption)) {}

  const std::string& caption() const { return caption_; }
  void setCaption(std::string_view caption) {
    if (caption_ == caption) return;
    caption_.assign(caption);
    notify(Aspect::Caption);
  }

 private:
  std::string caption_;
};

}  // namespace tarvisk
