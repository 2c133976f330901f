#include "main/NumericEntry.h"

#include <string>

#include "calculators/CodeUnits.h"
#include "calculators/NumberText.h"

namespace tarvisk {

void FilterNumericKey(std::int16_t& KeyAscii, std::int16_t MaxLength, const TextBox& box,
                      MessageBox& messages) {
  const char16_t typed = static_cast<char16_t>(static_cast<std::uint16_t>(KeyAscii));
  const std::u16string& text = box.text();
  const std::size_t length = text.size();

  if (typed == u'.') {
    if (text.find(u'.') != std::u16string::npos || text.empty()) KeyAscii = 0;
  } else if (KeyAscii == TextBox::Backspace) {
    return;
  } else if (!isDigit(typed)) {
    KeyAscii = 0;
  }

  const bool hasSelection = box.selLength() > 0 && box.selLength() <= length;
  if (hasSelection) {
    // Over a selection a digit replaces it; any other key only deletes it.
    if (!isDigit(typed)) KeyAscii = TextBox::Backspace;
    return;
  }
  // The typed character is tested as if appended, wherever the caret stands and even when the
  // key is already refused.
  if (parseLenient(text + typed) > MaxEntryValue) {
    KeyAscii = 0;
    messages.show(ApplicationTitle, "MaxValue is 1500.", MessageIcon::Warning);
  }
  if (MaxLength <= 0 || length > static_cast<std::size_t>(MaxLength - 1)) KeyAscii = 0;
}

void TrimToMaxLength(TextBox& box, std::int16_t MaxLength) {
  const std::u16string& text = box.text();
  if (MaxLength <= 0 || text.size() < static_cast<std::size_t>(MaxLength)) return;
  std::size_t kept = static_cast<std::size_t>(MaxLength - 1);
  // Never keep half of a character that a pasted text carried as a surrogate pair.
  if (kept > 0 && isHighSurrogate(text[kept - 1])) --kept;
  box.setText(std::u16string_view(text).substr(0, kept));
}

}  // namespace tarvisk
