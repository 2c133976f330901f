#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Control.h"

namespace tarvisk {

// A single-line text box with the event order of the window's toolkit:
// - a typed character raises KeyPress with its code by reference before the box applies it
//   (0 cancels the key, 8 acts as backspace, any other code is inserted in its place);
// - keys without a character (Delete) and pasting raise no KeyPress;
// - Change is raised at once, nested inside whatever changed the text, and only on a real change;
// - GotFocus is raised when the box gains the focus.
// Text is held as UTF-16 code units, the units the key codes and the toolkit count in.
class TextBox : public Control {
 public:
  using Control::Control;

  std::function<void(std::int16_t& KeyAscii)> KeyPress;
  std::function<void()> Change;
  std::function<void()> GotFocus;

  const std::u16string& text() const { return text_; }
  std::size_t selStart() const { return selStart_; }
  std::size_t selLength() const { return selLength_; }

  // The program's assignment: the caret goes to the end and Change follows if the text differs.
  void setText(std::u16string_view text);
  void setText(std::string_view asciiText);
  // Selection start and length, held inside the text.
  void setSelection(std::size_t start, std::size_t length);

  // What a person does to the box.
  void typeKey(std::int16_t code);
  void pressBackspace() { typeKey(Backspace); }
  void pressDelete();
  void paste(std::u16string_view clip);
  // The toolkit changed the text by itself, without a key press (cut, undo, a drag): the box takes
  // the new text, with the caret where the toolkit left it.
  void receiveEdit(std::u16string_view text, std::size_t caret);
  void receiveFocus();

  static constexpr std::int16_t Backspace = 8;

 private:
  void replaceSelection(std::u16string_view insert);
  void edit(std::u16string text, std::size_t caret);

  std::u16string text_;
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
};

// The catalogue's and the calculators' texts are plain ASCII.
std::u16string widen(std::string_view ascii);

}  // namespace tarvisk
