#include "common/KeyCodes.h"

#include <QChar>

#include "controls/TextBox.h"

namespace tarvisk {

namespace {

constexpr char16_t CarriageReturnCode = 13;
constexpr char16_t EscapeCode = 27;

QString code(char16_t unit) {
  return QString(QChar(unit));
}

}  // namespace

QString typedCharacters(const QKeyEvent& event) {
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  switch (event.key()) {
    case Qt::Key_Backspace: return code(TextBox::Backspace);
    case Qt::Key_Return:
    case Qt::Key_Enter: return code(CarriageReturnCode);
    case Qt::Key_Escape: return code(EscapeCode);
    // The keypad's decimal key means the decimal point, whatever character the layout gives it
    // (a comma on a German keyboard).
    case Qt::Key_Comma:
    case Qt::Key_Period:
      if (event.modifiers() & Qt::KeypadModifier) return code(u'.');
      break;
    default: break;
  }
  // Qt numbers the keys without a character from Key_Escape on. A composed character may come
  // as Key_unknown or as no key at all, with its text.
  const int key = event.key();
  if (key >= Qt::Key_Escape && key != Qt::Key_unknown) return {};
  return event.text();
}

}  // namespace tarvisk
