/*
 * Paints the planner's side view into an in-memory image and reads single pixels back to check
 * ground and band colours, and separately measures margins and the widget sizes of a live planner
 * window. Each test works on a freshly built and started planner held in m_shown, so figures typed
 * in one test never reach the next. The pixel tests go through paint(), while the window test
 * compares lists from sizesOf() taken before and after typing.
 */
#include <memory>
#include <vector>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "RecordedWindow.h"
#include "common/Fonts.h"
#include "planner/DrawingRules.h"
#include "planner/MountingPlanner.h"
#include "planner/PlannerWindow.h"
#include "planner/SideView.h"
#include "planner/sideview/SideViewParts.h"

namespace tarvisk {

// The side view painted into images: its own light ground in a dark palette, every colour at
// 3:1 on it, nothing in the margin beyond the ground; and a planner window that keeps every
// widget's size while its figures change.
class SideViewDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    m_shown->planner.start();
  }

  void cleanup() { m_shown.reset(); }

  void everyColourStandsAtThreeToOneOnThePaper() {
    const DrawingColours& colours = drawingColours();
    // Both editions' level colours join the fixed drawing colours, so a new level in either is
    // checked without touching this test.
    std::vector<QColor> drawn{colours.ink, colours.viewEdge, colours.unseen};
    for (const DensityEdition* edition : {&Iec2025Edition, &En2015Edition}) {
      for (const DensityLevel& level : edition->levels) {
        drawn.push_back(levelColour(*edition, &level));
      }
    }
    for (const QColor& colour : drawn) {
      QVERIFY2(contrastRatio(colour, colours.paper) >= LeastContrast, qPrintable(colour.name()));
    }
  }

  void aDarkPaletteLeavesTheDrawingOnItsOwnLightGround() {
    QPalette dark;
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window}) {
      dark.setColor(role, QColor(0x20, 0x20, 0x20));
    }
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    const QImage image = paint(dark);
    const QColor paper = drawingColours().paper;
    // One pixel by the top left corner and one at the right edge, halfway down: (674, 238) in the
    // 676 × 477 image.
    QCOMPARE(image.pixelColor(1, 1), paper);
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() / 2), paper);
  }

  // The opening plan's Discern, Outline and Overview begin beyond the ground drawn.
  void noBandReachesTheMarginBeyondTheGround() {
    const QImage image = paint(QPalette());
    std::vector<QRgb> bands;
    for (const DensityLevel& level : Iec2025Edition.levels) {
      bands.push_back(levelColour(Iec2025Edition, &level).rgb());
    }
    // The last 12 columns, x from 664 to 675, are searched over the full height for an exact match
    // with a level's colour; a blended pixel would not count.
    for (int x = image.width() - 12; x < image.width(); ++x) {
      for (int y = 0; y < image.height(); ++y) {
        const QRgb pixel = image.pixel(x, y);
        QVERIFY2(std::find(bands.begin(), bands.end(), pixel) == bands.end(),
                 qPrintable(QStringLiteral("a band at %1, %2").arg(x).arg(y)));
      }
    }
  }

  // At its smallest the view still gives most of its room to the picture, its labels and legend
  // around it.
  void theSmallestViewIsMostlyPicture() {
    SideView view(m_shown->planner, nullptr);
    const QSize smallest = view.minimumSizeHint();
    ShapedTexts texts(view.font(), &view);
    const PictureMargins margins =
        sideViewMargins(texts, *m_shown->planner.sideView(), smallest.width());
    // The picture thus keeps over 70 % of the width and over 40 % of the height.
    QVERIFY(margins.left + margins.right < 0.3 * smallest.width());
    QVERIFY(margins.top + margins.bottom < 0.6 * smallest.height());
  }

  void typingChangesNoWidgetsSize() {
    auto* window = new PlannerWindow(m_shown->planner, m_shown->density, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    MountingPlanner& planner = m_shown->planner;
    planner.OptAim.click(MountingPlanner::TypedTilt);
    // With the starting plan's 3.6 mm sensor height and f 4 mm, half the vertical view is atan(1.8
    // ÷ 4) ≈ 24.2°. At a tilt of 30° the top ray still falls 5.8° below the horizon and meets the
    // ground; at 10° it rises 14.2° above it.
    QVERIFY(planner.TxtTilt.setText("30"));
    QApplication::processEvents();
    QVERIFY(planner.LblFarEdge.caption().ends_with(" m"));
    const std::vector<QSize> before = sizesOf(*window);

    const auto stillTheSame = [&](const char* what) {
      // Pending layout work must run first, or the old sizes would be compared.
      QApplication::processEvents();
      QVERIFY2(sizesOf(*window) == before, what);
    };
    QVERIFY(planner.TxtTilt.setText("10"));
    QCOMPARE(planner.LblFarEdge.caption(), "none: the top of the view is above the horizon");
    stillTheSame("the far edge gone");
    QVERIFY(planner.TxtFocalLength.setText("1.2"));
    QVERIFY(planner.TxtCameraHeight.setText(""));
    QVERIFY(planner.TxtTargetDistance.setText(""));
    QVERIFY(planner.TxtTilt.setText("95"));
    QVERIFY(planner.status().messages().size() >= 4);
    stillTheSame("four messages");
    delete window;
  }

 private:
  QImage paint(const QPalette& palette) const {
    QImage image(676, 477, QImage::Format_RGB32);
    // Black first, so a paper-coloured pixel can only come from the drawing itself.
    image.fill(Qt::black);
    QPainter painter(&image);
    drawSideView(painter, QRectF(0, 0, 676, 477), *m_shown->planner.sideView(), palette, QFont());
    return image;
  }

  // Inside the status list's box only its scroll bar may come and go.
  static std::vector<QSize> sizesOf(const QWidget& window) {
    const auto* status = window.findChild<QWidget*>(QStringLiteral("StatusList"));
    std::vector<QSize> sizes{window.size()};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
      // isAncestorOf is false for the list itself, so its own box is still compared. Hidden
      // widgets are left out, so one appearing or vanishing changes the result too.
      if (child->isVisible() && !status->isAncestorOf(child)) sizes.push_back(child->size());
    }
    return sizes;
  }

  std::unique_ptr<PlannedWindow> m_shown;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::SideViewDrawingTest)
#include "SideViewDrawingTest.moc"
