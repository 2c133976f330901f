/*
 * Turns a message request into a modal QMessageBox and blocks in exec() until the person closes
 * it.
 */
#include "common/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "common/QtText.h"

namespace tarvisk {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::None: return QMessageBox::NoIcon;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void QtMessageBox::show(std::string_view caption, std::string_view text, MessageIcon icon) {
  QMessageBox box(qtIcon(icon), toQString(caption), toQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  // The default, AutoText, would render a message that looks like HTML as rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace tarvisk
