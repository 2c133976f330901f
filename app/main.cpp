#include <QApplication>

#include "common/ApplicationIdentity.h"
#include "common/Fonts.h"
#include "common/PlatformStart.h"
#include "program/TarviskWindow.h"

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
