#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownWindowTest.h"
#include "main/WindowLayout.h"

namespace tarvisk {

// The window drawn at the scale QT_SCALE_FACTOR gives; ctest runs it at 1, 1.25, 1.5, 1.75 and
// 2. At every scale the lists' frames stay closed and the values keep clear of the grid lines,
// by about as many device pixels as a logical pixel takes.
class ScaleTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void listFramesStayClosed_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("cameras") << "LstCamera";
    QTest::newRow("lenses") << "LstLens";
  }

  // The frame's left line, halfway down, gives its colour; the bottom line must show it too.
  void listFramesStayClosed() {
    QFETCH(QString, list);
    m_shown->form.OptCameraType.click(0);
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    QApplication::processEvents();
    const QImage shown = m_shown->window.grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    auto* view = widget<QListWidget>(qPrintable(list));
    const QRect place(view->mapTo(&m_shown->window, QPoint(0, 0)), view->size());
    const int left = static_cast<int>(std::floor(place.left() * scale));
    const int bottom = static_cast<int>(std::ceil((place.bottom() + 1) * scale)) - 1;
    const int middleX = static_cast<int>(place.center().x() * scale);
    const int middleY = static_cast<int>(place.center().y() * scale);
    const QRgb frame = shown.pixel(left, middleY);
    bool closed = false;
    for (int y = bottom; y > bottom - 3; --y) closed = closed || shown.pixel(middleX, y) == frame;
    QVERIFY(closed);
  }

  // Between the last ink of a value and the grid line to its right lie as many clear device
  // pixels as the logical ones between its cell and the line take, rounded.
  void valuesKeepClearOfTheGridLines_data() {
    QTest::addColumn<int>("member");
    for (int member = 1; member <= 5; ++member)
      QTest::newRow(qPrintable(QStringLiteral("member %1").arg(member))) << member;
  }

  void valuesKeepClearOfTheGridLines() {
    QFETCH(int, member);
    takeTypicalRoad();
    QApplication::processEvents();
    const QImage shown = m_shown->window.grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    auto* cell = widget<QLabel>(qPrintable(QStringLiteral("Lbl_angle_3(%1)").arg(member)));
    QVERIFY(!cell->text().isEmpty());
    QWidget* grid = cell->parentWidget();
    const QPoint gridAt = grid->mapTo(&m_shown->window, QPoint(0, 0));
    int lineX = grid->width();
    for (const RuleLine& line : ruleLines()) {
      const QRect strip = toPixels(line);
      if (line.container == Container::FraAngle && line.x1 == line.x2 &&
          strip.left() > cell->geometry().right())
        lineX = std::min(lineX, strip.left());
    }
    const int wanted =
        static_cast<int>(std::lround((lineX - cell->geometry().right() - 1) * scale));
    const QRgb background = shown.pixel(static_cast<int>((gridAt.x() + cell->x()) * scale),
                                        static_cast<int>((gridAt.y() + cell->y() + 1) * scale));
    const int lineStart = static_cast<int>(std::floor((gridAt.x() + lineX) * scale));
    int clear = lineStart;
    const int top = static_cast<int>(std::ceil((gridAt.y() + cell->y() + 2) * scale));
    const int bottom =
        static_cast<int>(std::floor((gridAt.y() + cell->geometry().bottom() - 2) * scale));
    for (int y = top; y <= bottom; ++y) {
      int x = lineStart - 1;
      while (x > 0 && shown.pixel(x, y) == background) --x;
      clear = std::min(clear, lineStart - 1 - x);
    }
    QVERIFY2(clear >= wanted, qPrintable(QStringLiteral("%1 clear of %2").arg(clear).arg(wanted)));
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::ScaleTest)
#include "ScaleTest.moc"
