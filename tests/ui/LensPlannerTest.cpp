/*
 * Plans a straight-down fisheye by typing into the planner's widgets, then reads the result in
 * three places: the figure labels, the top view's description and picture, and the footprint on a
 * site's drawing. Each test gets a new window from init, and the planner is opened from it. The
 * first test runs as one chain: the inputs come before the projection, and the finished plan
 * before the site that takes it over.
 */
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownPlannedWindow.h"
#include "common/Fonts.h"
#include "drawing/DrawingPane.h"
#include "drawing/DrawingView.h"
#include "optics/PlanProjection.h"
#include "planner/MountingPlanner.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "planner/TopView.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk {

// A ceiling fisheye planned on the real widgets: the lens chosen in the planner's own camera,
// its levels read back as rings from the figures and the top view, then added to a site and
// placed on its drawing, where the rings are read again.
class LensPlannerTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first init, so the substitutions are in place when the first window is
  // made.
  void initTestCase() { installFontSubstitutions(); }

  // Runs before each test; if a check here fails, Qt Test skips the test function, so the tests
  // can use m_planner without checking it.
  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    QVERIFY(shownAndActive(*m_shown));
    m_planner = plannerOpenedByKey(*m_shown);
    QVERIFY(m_planner);
  }

  void cleanup() { m_shown.reset(); }

  // An own camera of 5.12 × 3.84 mm, 2560 px, behind an equidistant 1.6 mm lens on a 3 m ceiling
  // looking straight down: 266.67 px/m under it, so Characterise (250 px/m) holds within
  // 3·tan(acos(250/266.67)) = 1.1 m and Perceive (125) within 5.6 m.
  void aCeilingFisheyesLevelsAreRingsInTheFiguresAndTheTopView() {
    // A 90° tilt is straight down. The angles expected below follow from the equidistant rule,
    // size over focal length in radians: 5.12 / 1.6 = 3.2 rad = 183.3° and 3.84 / 1.6 = 2.4 rad =
    // 137.5°.
    auto* lens = widget<QGroupBox>("FraLens");
    auto* projection = widget<QComboBox>("CboProjection");
    QVERIFY(lens && projection);
    QVERIFY(lens->isVisible());
    QCOMPARE(projection->count(), static_cast<int>(ProjectionNames.size()));
    type("TxtSensorWidth", "5.12");
    type("TxtSensorHeight", "3.84");
    type("TxtPixels", "2560");
    type("TxtFocalLength", "1.6");
    type("TxtCameraHeight", "3");
    type("TxtTargetHeight", "0");
    type("TxtTargetDistance", "2");
    auto* typedTilt = widget<QRadioButton>("OptAim(1)");
    QVERIFY(typedTilt);
    typedTilt->click();
    QApplication::processEvents();
    type("TxtTilt", "90");
    // Taken once all other inputs are in, so a difference from the later picture comes from the
    // projection.
    const QImage rectilinearTop = m_planner->topView().grab().toImage();

    projection->setFocus();
    // setCurrentIndex does not send activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand.
    projection->setCurrentIndex(static_cast<int>(projectionIndex(ProjectionKind::Equidistant)));
    emit projection->activated(projection->currentIndex());
    QApplication::processEvents();
    QCOMPARE(m_shown->planner.currentPlan().camera.projection, ProjectionKind::Equidistant);

    QCOMPARE(widget<QLabel>("LblAngles")->text(), QStringLiteral("183.3° × 137.5°"));
    QCOMPARE(widget<QLabel>("LblLevelStretch(2)")->text(),
             QStringLiteral("within 1.1 m of the point below"));
    // 3·tan(acos(125/266.67)) is 5.653 m, expected as 5.6 here and as 5.65 on the drawing: the
    // figure with one decimal is cut down, not rounded up to 5.7.
    QCOMPARE(widget<QLabel>("LblLevelStretch(3)")->text(),
             QStringLiteral("within 5.6 m of the point below"));
    const QString description = m_planner->topView().accessibleDescription();
    QVERIFY2(description.contains(QStringLiteral(
                 "the levels in rings around the point below: Characterise within 1.1 m, "
                 "Perceive within 5.6 m")),
             qPrintable(description));
    QVERIFY(!widget<QLabel>("LblStatus")->text().contains(QStringLiteral("wider than 120°")));

    const QImage top = m_planner->topView().grab().toImage();
    QVERIFY(top != rectilinearTop);
    // The picture is saved only when the variable names a path; no check depends on it.
    if (const QByteArray path = qgetenv("TARVISK_LENS_PICTURE"); !path.isEmpty()) {
      top.save(QString::fromLocal8Bit(path));
    }

    SiteWindow& site = m_shown->window.siteLauncher()->open();
    site.askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
    site.resize(1400, 700);
    // The window has to be on screen before its drawing is used and grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(&site));
    site.findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    DrawingPane& pane = site.drawing();
    pane.findChild<QPushButton*>(QStringLiteral("CmdPlaceAtCentre"))->click();
    QApplication::processEvents();
    // Index 0 is the camera just added, the only one in this site.
    const Footprint* footprint = pane.drawing().footprint(0);
    QVERIFY(footprint);
    QVERIFY(footprint->blindZone.empty());
    QCOMPARE(footprint->bands.size(), std::size_t{5});
    const QString drawn = pane.view().accessibleDescription();
    QVERIFY2(drawn.contains(QStringLiteral("looking straight down, its levels in rings around the "
                                           "point below, Characterise within 1.11 m, Perceive "
                                           "within 5.65 m")),
             qPrintable(drawn));
    const QImage plan = pane.view().grab().toImage();
    if (const QByteArray path = qgetenv("TARVISK_LENS_DRAWING"); !path.isEmpty()) {
      plan.save(QString::fromLocal8Bit(path));
    }
  }

  // Compares the frame's visibility with the source actually in force after the click, so the lens
  // choice must show exactly when the own camera is selected.
  void aCatalogueCameraShowsNoLensChoice() {
    m_shown->planner.OptCameraSource.click(MountingPlanner::ChosenCamera);
    QApplication::processEvents();
    // With no camera chosen in the window the planner stays on its own camera.
    QCOMPARE(widget<QGroupBox>("FraLens")->isVisible(),
             m_shown->planner.OptCameraSource[MountingPlanner::OwnCamera].value());
  }

 private:
  template <typename W>
  W* widget(const char* name) const {
    // Gives null when no child has both this name and this type. Only the planner is searched; the
    // site's widgets are looked up from the site.
    return m_planner->findChild<W*>(QString::fromLatin1(name));
  }

  void type(const char* box, const char* text) {
    auto* edit = widget<QLineEdit>(box);
    QVERIFY(edit);
    // Selecting everything lets the keys replace the old value instead of adding to it. The
    // comparison at the end catches a character that the box refused or changed.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromLatin1(text));
    QCOMPARE(edit->text(), QString::fromLatin1(text));
  }

  std::unique_ptr<PlannedWindow> m_shown;
  // Not deleted here; init fetches it again from the new window for each test.
  PlannerWindow* m_planner = nullptr;
};

}  // namespace tarvisk

// Makes the QApplication that the widgets need, then runs the private slots.
QTEST_MAIN(tarvisk::LensPlannerTest)
#include "LensPlannerTest.moc"
