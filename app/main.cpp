#include <QApplication>

#include "ApplicationIdentity.h"
#include "Fonts.h"
#include "PlatformStart.h"
#include "TarviskWindow.h"

int main(int argc, char* argv[]) {
  tarvisk::PlatformStart platform;
  QApplication application(argc, argv);
  platform.opened();
  tarvisk::setApplicationIdentity();
  tarvisk::installFontSubstitutions();

  tarvisk::TarviskWindow tarvisk;
  tarvisk.window().show();
  return application.exec();
}
