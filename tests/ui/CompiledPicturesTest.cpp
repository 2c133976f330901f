/*
 * Compares pictures compiled into the program with what QSvgRenderer draws from the same SVG text,
 * pixel by pixel and with no tolerance. The helpers above the test class make the expected side:
 * drawnBySvg() for the bare diagram and SvgFrame for the diagram inside a frame. Both sides must
 * therefore share size, pixel ratio, background and image format, or they differ even when the
 * drawing is right.
 */
#include <cmath>

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QWidget>

#include "RecordedWindow.h"
#include "fast/CompiledPictures.h"
#include "fast/DiagramPicture.h"
#include "fast/WindowIcon.h"
#include "main/DiagramView.h"

namespace tarvisk {

namespace {

QString diagramSvg() {
  return QStringLiteral(TARVISK_DIAGRAM_SVG);
}

QString iconSvg() {
  return QStringLiteral(TARVISK_ICON_SVG);
}

QSize pixelsOf(QSize box, qreal ratio) {
  return QSize(static_cast<int>(std::ceil(box.width() * ratio)),
               static_cast<int>(std::ceil(box.height() * ratio)));
}

// The diagram as the SVG renderer draws it into a box.
QImage drawnBySvg(QSize box, qreal ratio, const QColor& background) {
  QImage image(pixelsOf(box, ratio), QImage::Format_RGB32);
  // Set before the painter is made, so that the painter scales by the ratio and the box below can
  // be given in logical units.
  image.setDevicePixelRatio(ratio);
  image.fill(background);
  QPainter painter(&image);
  QSvgRenderer(diagramSvg()).render(&painter, QRectF(QPointF(0, 0), QSizeF(box)));
  return image;
}

// A framed box with the SVG renderer drawing the diagram at every paint.
class SvgFrame : public QFrame {
 public:
  explicit SvgFrame(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The frame is painted first and the diagram goes inside it, in contentsRect(), so neither
    // covers the other.
    QSvgRenderer(diagramSvg()).render(&painter, contentsRect());
  }
};

}  // namespace

// The pictures the build drew from the SVG files look exactly as the SVG renderer draws the files:
// the diagram at every scale, so that it also stays sharp, and the window icon at every size.
class CompiledPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesMatchTheSvgFile_data() {
    QTest::addColumn<QSize>("box");
    QTest::addColumn<qreal>("ratio");
    const QSize image1(518, 265);
    QTest::newRow("Image1's box at 100 %, the built pixels") << image1 << qreal(1);
    QTest::newRow("at 125 %") << image1 << qreal(1.25);
    QTest::newRow("at 150 %") << image1 << qreal(1.5);
    QTest::newRow("at 200 %") << image1 << qreal(2);
    QTest::newRow("another box at 100 %, the outlines") << QSize(300, 120) << qreal(1);
  }

  void picturesMatchTheSvgFile() {
    QFETCH(QSize, box);
    QFETCH(qreal, ratio);
    const QColor background(212, 208, 200);
    const QImage drawn = diagramPicture(box, ratio, background);
    QCOMPARE(drawn.size(), pixelsOf(box, ratio));
    QCOMPARE(drawn.devicePixelRatio(), ratio);
    QVERIFY(drawn == drawnBySvg(box, ratio, background));
  }

  void theBuiltPixelsFitImage1() {
    RecordedWindow shown;
    auto* image = widgetNamed<QFrame>(shown.window, "Image1");
    QVERIFY(image);
    QCOMPARE(image->contentsRect().size(), DiagramPictureSize);
  }

  void theViewLooksLikeTheSvgOnAFramedBox() {
    QWidget window;
    window.resize(560, 600);
    DiagramView view(&window);
    SvgFrame plain(&window);
    // The one-pixel frame on each side leaves 518 × 265 of the 520 × 267, the box of Image1 in the
    // rows above. Both widgets have the same size, as grab() takes each one whole.
    view.setGeometry(24, 32, 520, 267);
    plain.setGeometry(24, 320, 520, 267);
    QVERIFY(view.grab().toImage() == plain.grab().toImage());
  }

  void iconMatchesTheSvgFile_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128}) QTest::addRow("%d px", size) << size;
  }

  void iconMatchesTheSvgFile() {
    QFETCH(int, size);
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
      // The inner block ends the painter before the image is compared.
      QPainter painter(&drawn);
      QSvgRenderer(iconSvg()).render(&painter, QRectF(0, 0, size, size));
    }
    const QImage compiled = compiledWindowIcon().pixmap(QSize(size, size)).toImage();
    // Images of different formats do not compare as equal, so the icon's image is first brought to
    // the format of the drawn one.
    QVERIFY(compiled.convertToFormat(QImage::Format_ARGB32_Premultiplied) == drawn);
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::CompiledPicturesTest)
#include "CompiledPicturesTest.moc"
