#include "common/ApplicationIdentity.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "common/QtText.h"

namespace tarvisk {

void setApplicationIdentity() {
  QGuiApplication::setDesktopFileName(toQString(DesktopFileName));
  // On X11 Qt takes the window's class from the application name, which would otherwise follow
  // the name the program was started by.
  QGuiApplication::setApplicationName(toQString(WindowClass));
}

std::optional<QSettings> programSettings() {
  const QString name = toQString(WindowClass);
  if (QCoreApplication::applicationName() != name) return std::nullopt;
  return std::optional<QSettings>(std::in_place, name, name);
}

}  // namespace tarvisk
