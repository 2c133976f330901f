/*
 * Applies edits to a single-line box and groups them into undo steps. A person's edits run through
 * asOneStep, which remembers the earlier state, while the new text itself is stored by edit, which
 * then notifies the observer and raises Change. Handlers run nested in that call, and the count of
 * running edits tells their writes from the program's independent ones.
 */
#include "controls/TextBox.h"

#include <algorithm>

namespace tarvisk {

std::u16string widen(std::string_view ascii) {
  std::u16string wide;
  wide.reserve(ascii.size());
  for (char c : ascii) wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return wide;
}

// Only the outermost edit records a step. If a key inserts a character and Change then rewrites
// the box, both fall between the two counts, so one undo returns to the text before the key.
template <typename Edit>
void TextBox::asOneStep(Edit apply) {
  if (editsRunning_ > 0) {
    apply();
    return;
  }
  BoxState before{text_, selStart_, selLength_};
  ++editsRunning_;
  apply();
  --editsRunning_;
  // A refused key, or a paste the trim cut back to the same text, leaves nothing to take back.
  if (text_ != before.text) history_.record(std::move(before));
}

// The writes that the restored text's change causes belong to the undo or redo, not to a step of
// their own.
void TextBox::restore(BoxState state) {
  // The raised count keeps setText, when called from a Change handler, from clearing the history
  // that the restored state came from.
  ++editsRunning_;
  edit(std::move(state.text), state.selStart, state.selLength);
  --editsRunning_;
}

void TextBox::setText(std::u16string_view text) {
  if (text == text_) return;
  // Assigning the text already held has returned above, so it leaves the history intact.
  if (editsRunning_ == 0) history_.clear();
  edit(std::u16string(text), text.size());
}

void TextBox::setText(std::string_view asciiText) {
  setText(widen(asciiText));
}

void TextBox::setSelection(std::size_t start, std::size_t length) {
  start = std::min(start, text_.size());
  length = std::min(length, text_.size() - start);
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  notify(Aspect::Selection);
}

void TextBox::typeKey(std::int16_t code) {
  // The key-press handler may write the box itself: that write belongs to the key.
  asOneStep([this, code]() mutable {
    if (KeyPress) KeyPress(code);
    if (code == 0) return;
    if (code != Backspace) {
      const char16_t unit = static_cast<char16_t>(static_cast<std::uint16_t>(code));
      replaceSelection(std::u16string_view(&unit, 1));
    } else if (selLength_ > 0) {
      replaceSelection({});
    } else if (selStart_ > 0) {
      std::u16string text = text_;
      text.erase(selStart_ - 1, 1);
      edit(std::move(text), selStart_ - 1);
    }
  });
}

void TextBox::pressDelete() {
  asOneStep([this] {
    if (selLength_ > 0) {
      replaceSelection({});
    } else if (selStart_ < text_.size()) {
      std::u16string text = text_;
      text.erase(selStart_, 1);
      edit(std::move(text), selStart_);
    }
  });
}

void TextBox::paste(std::u16string_view clip) {
  if (!PasteFilter) {
    // The default limit, npos, lets the whole clip through. With a filter set, this limit is not
    // applied to what the filter returns.
    asOneStep([this, clip] { replaceSelection(clip.substr(0, pasteLimit_)); });
    return;
  }
  const std::optional<std::u16string> taken = PasteFilter(clip);
  if (taken) asOneStep([this, &taken] { replaceSelection(*taken); });
}

void TextBox::receiveEdit(std::u16string_view text, std::size_t caret) {
  asOneStep([this, text, caret] { edit(std::u16string(text), caret); });
}

void TextBox::receiveFocus() {
  if (GotFocus) GotFocus();
}

void TextBox::undo() {
  if (canUndo()) restore(history_.undo({text_, selStart_, selLength_}));
}

void TextBox::redo() {
  if (canRedo()) restore(history_.redo({text_, selStart_, selLength_}));
}

void TextBox::replaceSelection(std::u16string_view insert) {
  std::u16string text;
  text.reserve(text_.size() - selLength_ + insert.size());
  text.append(text_, 0, selStart_).append(insert).append(text_, selStart_ + selLength_);
  edit(std::move(text), selStart_ + insert.size());
}

void TextBox::edit(std::u16string text, std::size_t selStart, std::size_t selLength) {
  const bool changed = text != text_;
  if (changed) text_ = std::move(text);
  selStart_ = std::min(selStart, text_.size());
  // The length is measured against the start just clamped, so the order matters: start 4 and
  // length 9 in six units select two.
  selLength_ = std::min(selLength, text_.size() - selStart_);
  notify(changed ? Aspect::Text : Aspect::Selection);
  if (changed && Change) Change();
}

}  // namespace tarvisk
