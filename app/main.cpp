#include <QApplication>
#include <QString>

#include "Fonts.h"
#include "TarviskWindow.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Lets a desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvisk.Tarvisk"));
  tarvisk::installFontSubstitutions();

  tarvisk::TarviskWindow tarvisk;
  tarvisk.window().show();
  return application.exec();
}
