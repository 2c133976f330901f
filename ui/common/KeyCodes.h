#pragma once

#include <QKeyEvent>
#include <QString>

namespace tarvisk {

// The character codes a key press hands to a text box's key-press path, one UTF-16 unit each:
// the typed text, 8 for Backspace, 13 for Enter, 27 for Escape, a point for the keypad's decimal
// key. Empty for a key without a character (Delete, arrows, Home, End, function keys) and for a
// shortcut with Ctrl, Alt or Meta: those keep the toolkit's own behaviour. Judged by the key and
// its modifiers, never by the text, which carries control characters for shortcuts on some
// platforms.
QString typedCharacters(const QKeyEvent& event);

}  // namespace tarvisk
