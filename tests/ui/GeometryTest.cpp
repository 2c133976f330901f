/*
 * Looks widgets up by object name in the window that m_shown holds and compares their state and
 * geometry with expected pixel figures. Fixed places come from a table: the slot ending in _data
 * fills the rows, and Qt Test runs the slot of the same name once for each row. Two more slots
 * walk the live child widgets and the layout's staticCaptions(), so widgets without a row are
 * covered too.
 */
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownWindowTest.h"
#include "main/WindowLayout.h"

namespace tarvisk {

// Where the window's widgets stand and how large the window is: every control at the place the
// layout gives it, inside its container, nothing cut, the window of one fixed size.
class GeometryTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void theWindowSizeIsFixed() {
    QCOMPARE(m_shown->window.windowTitle(), "Tarvisk Ver1.0.0.32");
    // 12150 x 9780 twips at 15 twips to the pixel.
    const QSize client(810, 652);
    QCOMPARE(m_shown->window.size(), client);
    QCOMPARE(m_shown->window.minimumSize(), client);
    QCOMPARE(m_shown->window.maximumSize(), client);
    // With minimum and maximum equal, Qt clamps any resize: 900 x 700 becomes 810 x 652 again.
    m_shown->window.resize(900, 700);
    QCOMPARE(m_shown->window.size(), client);
    const Qt::WindowFlags flags = m_shown->window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!m_shown->window.windowIcon().isNull());
    // Drawn at the size asked for: the camera in the middle, transparency in the corner.
    const QImage icon = m_shown->window.windowIcon().pixmap(QSize(48, 48)).toImage();
    // QIcon can return a smaller picture than the one asked for. A failed comparison leaves the
    // slot, so the pixel at 24, 24 is read only from a full 48 x 48 image.
    QCOMPARE(icon.size(), QSize(48, 48));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(24, 24)), 255);
  }

  void hiddenLabelsStayHidden() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(0)"), Qt::LeftButton);
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    QVERIFY(clickItem(m_shown->window, "LstLens", "KT-VZ31/8S"));
    // Tested after a camera and a lens are chosen, so a choice that made one of these labels
    // appear would fail here.
    for (const char* name : {"Lblfmax", "Lblfmin", "LblPic_a", "LblPic_b", "LblPic_ab"}) {
      QVERIFY2(!widget<QLabel>(name)->isVisible(), name);
    }
    QCOMPARE(shownLabel("Lblfmax")->text(), "f_max [mm]     :8.0");
    // A child of a hidden window also reports itself invisible, so one label that does show gives
    // the checks above their meaning.
    QVERIFY(widget<QLabel>("Lblccd")->isVisible());
  }

  void controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    // Twips divided by 15, to the nearest pixel.
    QTest::newRow("input box") << "Txt_ang_f"
                               << "FraAngle" << QRect(56, 21, 41, 18);
    QTest::newRow("value label") << "Lbl_angle_5(2)"
                                 << "FraAngle" << QRect(224, 39, 33, 17);
    QTest::newRow("result label") << "lblillumination_M1"
                                  << "Fraillumination" << QRect(32, 96, 57, 17);
    QTest::newRow("frame in a frame") << "FraLens"
                                      << "FraCameraSlect" << QRect(336, 24, 153, 137);
    QTest::newRow("list") << "LstCamera"
                          << "FraCameraType" << QRect(168, 16, 129, 112);
    QTest::newRow("option") << "OptCameraType(1)"
                            << "FraCameraType" << QRect(24, 56, 137, 25);
    // Its parent is the window, not the frame beneath it, so its place counts from the window's
    // corner: 664 + 137 = 801, within the width of 810.
    QTest::newRow("check box over the frame") << "ChkCameraSelect"
                                              << "FrmMain" << QRect(664, 472, 137, 17);
    QTest::newRow("picture") << "Image1"
                             << "FrmMain" << QRect(24, 32, 520, 267);
    QTest::newRow("static caption") << "Label1(2)"
                                    << "Fraillumination" << QRect(96, 40, 65, 17);
    QTest::newRow("two-pixel line") << "Line12"
                                    << "Frame2" << QRect(120, 31, 112, 2);
    QTest::newRow("one-pixel line") << "Line4(1)"
                                    << "FraAngle" << QRect(212, 16, 1, 112);
  }

  void controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    auto* found = m_shown->window.findChild<QWidget*>(name);
    QVERIFY(found);
    // The search goes through all depths and geometry() is relative to the parent, so the place
    // means something only with the right container.
    QCOMPARE(found->parentWidget()->objectName(), container);
    QCOMPARE(found->geometry(), place);
  }

  void nothingIsCutByTheEdgeOfItsContainer() {
    for (QWidget* child : m_shown->window.findChildren<QWidget*>()) {
      if (!child->isVisible() || qobject_cast<QMenu*>(child)) continue;
      QWidget* parent = child->parentWidget();
      // Inner parts of other widgets, such as a list's viewport, are laid out by Qt and skipped.
      if (parent != &m_shown->window && !qobject_cast<QGroupBox*>(parent)) continue;
      QVERIFY2(parent->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    const QObjectList stacking = m_shown->window.children();
    // Siblings later in children() are drawn on top, so the check box must follow the frame or be
    // covered by it.
    QVERIFY(stacking.indexOf(widget<QWidget>("ChkCameraSelect")) >
            stacking.indexOf(widget<QWidget>("FraCameraSlect")));
  }

  void noStaticCaptionIsCut() {
    for (const StaticCaption& caption : staticCaptions()) {
      // Built from pointer and length, so the name needs no terminating zero.
      const QString name = QString::fromLatin1(caption.place.name.data(),
                                               static_cast<qsizetype>(caption.place.name.size()));
      auto* label = m_shown->window.findChild<QLabel*>(name);
      QVERIFY2(label, qPrintable(name));
      QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
    }
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::GeometryTest)
#include "GeometryTest.moc"
