// Tarvisk's window, built and shown exactly as the program does it, ending at its first painted
// frame.

#include <QApplication>
#include <QString>

#include "QuitAtFirstPaint.h"
#include "common/Fonts.h"
#include "program/TarviskWindow.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvisk.Tarvisk"));
  tarvisk::installFontSubstitutions();

  tarvisk::TarviskWindow tarvisk;
  tarvisk::bench::QuitAtFirstPaint quitAtFirstPaint;
  tarvisk.window().installEventFilter(&quitAtFirstPaint);
  tarvisk.window().show();
  return application.exec();
}
