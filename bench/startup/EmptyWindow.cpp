// The toolkit's own floor: the smallest Qt program that shows a window of Tarvisk's size with one
// label in the same Japanese gothic, ending at its first painted frame. It links nothing of
// Tarvisk, so that it loads no more than Qt itself needs.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "QuitAtFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The window asks for the same family, which resolves to the same installed face.
  const QString gothic = QStringLiteral("ＭＳ ゴシック");
  QFont::insertSubstitution(gothic, QStringLiteral("IPAGothic"));

  QWidget window;
  window.setFixedSize(810, 652);
  window.setFont(QFont(gothic, 9));
  QLabel label(QStringLiteral("Calculate [Angle of view] from f and L"), &window);
  label.move(8, 8);

  tarvisk::bench::QuitAtFirstPaint quitAtFirstPaint;
  window.installEventFilter(&quitAtFirstPaint);
  window.show();
  return application.exec();
}
