/*
 * Applies a person's and the program's edits to a single-line box of UTF-16 units. Keys, deletes,
 * pastes and assignments build the whole new text first, then hand it to edit, which stores it,
 * places the caret, tells the observer and raises Change last. Both run nested, so a handler may
 * write the box again before the outer call returns.
 */
#include "TextBox.h"

#include <algorithm>

namespace tarvisk {

std::u16string widen(std::string_view ascii) {
  std::u16string wide;
  wide.reserve(ascii.size());
  // The step through unsigned char stops sign extension where char is signed: byte 0xE9 becomes
  // 0x00E9, not 0xFFE9.
  for (char c : ascii) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return wide;
}

void TextBox::setText(std::u16string_view text) {
  if (text == text_) return;
  edit(std::u16string(text), text.size());
}

void TextBox::setText(std::string_view asciiText) {
  setText(widen(asciiText));
}

void TextBox::setSelection(std::size_t start, std::size_t length) {
  // The start is clamped first so that the subtraction cannot wrap: in a five-unit text, (7, 3)
  // becomes (5, 0).
  start = std::min(start, text_.size());
  length = std::min(length, text_.size() - start);
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  notify(Aspect::Selection);
}

void TextBox::typeKey(std::int16_t code) {
  if (KeyPress) KeyPress(code);
  if (code == 0) return;
  if (code != Backspace) {
    const char16_t unit = static_cast<char16_t>(static_cast<std::uint16_t>(code));
    replaceSelection(std::u16string_view(&unit, 1));
  } else if (selLength_ > 0) {
    replaceSelection({});
  } else if (selStart_ > 0) {
    // A copy is changed, since edit compares the new text with text_ to decide whether Change is
    // raised.
    std::u16string text = text_;
    text.erase(selStart_ - 1, 1);
    edit(std::move(text), selStart_ - 1);
  }
}

void TextBox::pressDelete() {
  if (selLength_ > 0) {
    replaceSelection({});
  } else if (selStart_ < text_.size()) {
    std::u16string text = text_;
    text.erase(selStart_, 1);
    edit(std::move(text), selStart_);
  }
}

void TextBox::paste(std::u16string_view clip) {
  replaceSelection(clip);
}

void TextBox::receiveEdit(std::u16string_view text, std::size_t caret) {
  edit(std::u16string(text), caret);
}

void TextBox::receiveFocus() {
  if (GotFocus) GotFocus();
}

void TextBox::replaceSelection(std::u16string_view insert) {
  std::u16string text;
  text.reserve(text_.size() - selLength_ + insert.size());
  text.append(text_, 0, selStart_).append(insert).append(text_, selStart_ + selLength_);
  edit(std::move(text), selStart_ + insert.size());
}

void TextBox::edit(std::u16string text, std::size_t caret) {
  const bool changed = text != text_;
  if (changed) text_ = std::move(text);
  selStart_ = std::min(caret, text_.size());
  selLength_ = 0;
  notify(changed ? Aspect::Text : Aspect::Selection);
  if (changed && Change) Change();
}

}  // namespace tarvisk
