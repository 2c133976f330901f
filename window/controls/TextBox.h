#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "controls/Control.h"
#include "controls/EditHistory.h"

namespace tarvisk {

// A single-line text box with the event order of the window's toolkit:
// - a typed character raises KeyPress with its code by reference before the box applies it
//   (0 cancels the key, 8 acts as backspace, any other code is inserted in its place);
// - keys without a character (Delete) and pasting raise no KeyPress;
// - Change is raised at once, nested inside whatever changed the text, and only on a real change;
// - GotFocus is raised when the box gains the focus.
// Text is held as UTF-16 code units, the units the key codes and the toolkit count in.
//
// Undo takes back one edit of a person's (a key, a paste, a delete, a toolkit edit) together with
// every write that ran nested inside it: the handlers' trim, the focal length put back, the 4:3
// coupling writing the box back. A program's write that no edit of this box is running forgets
// what could be undone, so that undo never brings back a text the program has since replaced.
class TextBox : public Control {
 public:
  using Control::Control;

  std::function<void(std::int16_t& KeyAscii)> KeyPress;
  std::function<void()> Change;
  std::function<void()> GotFocus;
  // What a paste brings in, given the clip: none refuses the paste, which then leaves the box as
  // it was. Unset, the clip comes in as it is, up to the paste limit.
  std::function<std::optional<std::u16string>(std::u16string_view clip)> PasteFilter;

  const std::u16string& text() const { return text_; }
  std::size_t selStart() const { return selStart_; }
  std::size_t selLength() const { return selLength_; }

  // The program's assignment: the caret goes to the end and Change follows if the text differs.
  // Outside an edit of this box it also clears the box's undo history.
  void setText(std::u16string_view text);
  void setText(std::string_view asciiText);
  // Selection start and length, held inside the text.
  void setSelection(std::size_t start, std::size_t length);

  // What a person does to the box.
  void typeKey(std::int16_t code);
  void pressBackspace() { typeKey(Backspace); }
  void pressDelete();
  void paste(std::u16string_view clip);
  // The toolkit changed the text by itself, without a key press (cut, a drop, deleting a word):
  // the box takes the new text, with the caret where the toolkit left it.
  void receiveEdit(std::u16string_view text, std::size_t caret);
  void receiveFocus();
  // Take back the last edit, or redo the last one taken back: the text and selection return as
  // they were, and Change follows as for any other change. Nothing happens when there is none.
  void undo();
  void redo();
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }

  // The most units a paste brings in; the rest of the pasted text is dropped before it reaches
  // the box, and a binding hands over a drop cut the same way. Unlimited unless set.
  std::size_t pasteLimit() const { return pasteLimit_; }
  void setPasteLimit(std::size_t units) { pasteLimit_ = units; }

  static constexpr std::int16_t Backspace = 8;

 private:
  template <typename Edit>
  void asOneStep(Edit apply);
  void restore(BoxState state);
  void replaceSelection(std::u16string_view insert);
  void edit(std::u16string text, std::size_t selStart, std::size_t selLength = 0);

  std::u16string text_;
  std::size_t selStart_ = 0;
  std::size_t selLength_ = 0;
  std::size_t pasteLimit_ = std::u16string::npos;
  // How deep edits of this box are nested at the moment; writes inside one belong to its step.
  int editsRunning_ = 0;
  EditHistory history_;
};

// The catalogue's and the calculators' texts are plain ASCII.
std::u16string widen(std::string_view ascii);

}  // namespace tarvisk
