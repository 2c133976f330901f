// Builds the window as the program does, walks the typical road through its widgets (the box
// cameras, "KT-B610", "KT-VZ31/8S", then 10 typed as the angle calculator's distance) and
// writes what the window shows into the PNG named on the command line.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "Fonts.h"
#include "TarviskWindow.h"

namespace {

template <typename W>
W& widget(QWidget& window, const char* name) {
  auto* found = window.findChild<W*>(QString::fromLatin1(name));
  if (!found) {
    std::fprintf(stderr, "the window has no %s\n", name);
    std::exit(1);
  }
  return *found;
}

void clickItem(QWidget& window, const char* list, const char* item) {
  auto& view = widget<QListWidget>(window, list);
  const QList<QListWidgetItem*> items = view.findItems(QString::fromLatin1(item), Qt::MatchExactly);
  if (items.isEmpty()) {
    std::fprintf(stderr, "%s offers no %s\n", list, item);
    std::exit(1);
  }
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                    view.visualItemRect(items.front()).center());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  tarvisk::installFontSubstitutions();

  tarvisk::TarviskWindow tarvisk;
  QWidget& window = tarvisk.window();
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  QTest::mouseClick(&widget<QRadioButton>(window, "OptCameraType(0)"), Qt::LeftButton);
  clickItem(window, "LstCamera", "KT-B610");
  clickItem(window, "LstLens", "KT-VZ31/8S");
  auto& distance = widget<QWidget>(window, "Txt_ang_L");
  QTest::mouseClick(&distance, Qt::LeftButton);
  QApplication::processEvents();
  QTest::keyClicks(&distance, QStringLiteral("10"));
  QApplication::processEvents();

  if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
