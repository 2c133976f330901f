/*
 * Types and clicks in the planner's inputs for speed, person, level, view start and offset, and
 * checks that the model and the figures follow. init() builds a new window for each test and opens
 * the planner by its key, so the tests start from the same plan. They reach the widgets through
 * child() and the model through m_shown->planner. The top view is checked by its pixels and by its
 * description in words.
 */
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownPlannedWindow.h"
#include "common/Fonts.h"
#include "planner/DrawingRules.h"
#include "planner/MountingPlanner.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "planner/SideView.h"
#include "planner/TopView.h"

namespace tarvisk {

// The planner's task, people, motion and sideways inputs on the real widgets: typing and
// choosing reach the model, the new figures follow, the buttons write into f and the tilt, and
// the top view draws the plan under the side view.
class PlannerTaskTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    QVERIFY(shownAndActive(*m_shown));
    m_planner = plannerOpenedByKey(*m_shown);
    QVERIFY(m_planner);
    // The top view's size and pixels are tested, so the planner has to be on the screen before a
    // test starts.
    QVERIFY(QTest::qWaitForWindowExposed(m_planner));
  }

  // m_planner must not be used after this until init() has set it again.
  void cleanup() { m_shown.reset(); }

  void theNewFiguresFollowTyping() {
    auto* speed = child<QLineEdit>("TxtSpeed");
    auto* blur = child<QLabel>("LblBlur");
    auto* person = child<QLineEdit>("TxtPersonHeight");
    auto* headToFeet = child<QLabel>("LblHeadToFeet");
    QVERIFY(speed && blur && person && headToFeet);
    const QString blurBefore = blur->text();

    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("4"));
    QCOMPARE(m_shown->planner.Task.Inputs.TxtSpeed.text(), "4");
    QCOMPARE(blur->text(), QString::fromStdString(m_shown->planner.Task.LblBlur.caption()));
    // Comparing with the model alone would also pass if neither had changed, so the old text is
    // compared too.
    QVERIFY(blur->text() != blurBefore);
    // Typing the speed makes the speed's choice "Typed".
    QCOMPARE(child<QComboBox>("CboSpeedChoice")->currentText(), QStringLiteral("Typed"));

    person->selectAll();
    // Without a height there is nothing to work out: the figure becomes a dash and the status line
    // asks for the value.
    QTest::keyClick(person, Qt::Key_Backspace);
    QCOMPARE(headToFeet->text(), QStringLiteral("–"));
    QVERIFY(
        child<QLabel>("LblStatus")->text().contains(QStringLiteral("Type the person's height")));
  }

  void aLevelChosenGivesTheFocalLengthItNeedsAndItsButtonUsesIt() {
    auto* level = child<QComboBox>("CboLevelToMeet");
    auto* use = child<QPushButton>("CmdUseFocalLength");
    QVERIFY(level && use);
    QVERIFY(!use->isEnabled());
    const int characterise = level->findText(QStringLiteral("Characterise (250 px/m)"));
    // findText() gives -1 for a text that is not there, so this rules out a missing entry as well
    // as the first one.
    QVERIFY(characterise > 0);
    level->setCurrentIndex(characterise);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice made by a
    // person, so the test emits it itself.
    emit level->activated(characterise);
    QCOMPARE(m_shown->planner.Task.Inputs.CboLevelToMeet.index(),
             static_cast<std::size_t>(characterise));
    QVERIFY(use->isEnabled());
    QCOMPARE(use->text(),
             QString::fromStdString(m_shown->planner.Task.CmdUseFocalLength.caption()));

    QTest::mouseClick(use, Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("TxtFocalLength")->text(),
             QString::fromStdString(m_shown->planner.TxtFocalLength.text()));
    // The level is judged again with the focal length the button wrote into the box, so that value
    // must be enough to meet it.
    QVERIFY(child<QLabel>("LblLevelMet")->text().startsWith(QStringLiteral("Met: ")));
  }

  void takeIntoTiltTypesTheTilt() {
    auto* start = child<QLineEdit>("TxtViewStart");
    auto* take = child<QPushButton>("CmdTakeTilt");
    QVERIFY(start && take);
    QTest::keyClicks(start, QStringLiteral("2"));
    QVERIFY(take->isEnabled());
    QTest::mouseClick(take, Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("TxtTilt")->text(),
             QString::fromStdString(m_shown->planner.TxtTilt.text()));
    // Taking the tilt over must also leave its box open for typing.
    QVERIFY(child<QLineEdit>("TxtTilt")->isEnabled());
  }

  // The top view is drawn on its own light ground with the footprint's edge in its colour, and
  // follows the offset typed; its description says the same in words.
  void theTopViewDrawsThePlanAndFollowsTheOffset() {
    QApplication::processEvents();
    TopView& top = m_planner->topView();
    QVERIFY(top.width() > 100 && top.height() > 60);
    const QImage before = top.grab().toImage();
    // Only pixels of exactly this colour count, so the blended rims of a smoothed line add
    // nothing.
    QVERIFY(countOf(before, drawingColours().viewEdge) > 20);
    // One pixel in from the left and from the bottom, a spot that must show the bare ground.
    QCOMPARE(before.pixelColor(1, before.height() - 2), drawingColours().paper);
    QVERIFY(top.accessibleDescription().contains(QStringLiteral("0.0 m to the side")));

    auto* offset = child<QLineEdit>("TxtOffset");
    // Selecting first makes the keys replace the old offset, so 1.5 is the whole value that the
    // description must then name.
    offset->selectAll();
    QTest::keyClicks(offset, QStringLiteral("1.5"));
    QApplication::processEvents();
    QVERIFY(top.grab().toImage() != before);
    QVERIFY(top.accessibleDescription().contains(QStringLiteral("1.5 m to the side")));
  }

 private:
  template <typename W>
  W* child(const char* name) const {
    // Both the name and the type have to match; otherwise the result is null.
    return m_planner->findChild<W*>(QString::fromLatin1(name));
  }

  static int countOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      // The comparison adds 1 for an equal pixel and 0 for any other.
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
  }

  std::unique_ptr<PlannedWindow> m_shown;
  // Not owned here: init() sets it for each test, and it is valid only while the planner is open.
  PlannerWindow* m_planner = nullptr;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::PlannerTaskTest)
#include "PlannerTaskTest.moc"
