/*
 * Takes a camera through the library, planner and site windows by keys, clicks and direct calls,
 * and checks the site's data after each stage. Questions that would open a dialog are replaced by
 * functions set on the windows and launchers, so nothing waits for a person. The planner and the
 * site share the open placement: a change made in one is read back in the other. The last test
 * needs no window of the application and works on the chooser dialog directly.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownPlannedWindow.h"
#include "calculators/NumberText.h"
#include "common/Fonts.h"
#include "library/CameraChoice.h"
#include "library/CamerasWindow.h"
#include "library/LibraryLauncher.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk {

// A camera of the installer's own from its library to a site and back, on the real widgets: it
// is added in "Cameras…", planned in the planner, placed in a site, turned for a corridor, and the
// site saved opens again, on a machine whose library is empty, with the same figures. And the
// chooser's camera, taken from the site window, is one step the site's undo takes back. The
// questions are answered here; the data folder is a scratch one.
class LibraryPlanningTest : public QObject {
  Q_OBJECT

 private slots:
  // The variable is set before init makes the first window, so that the library is looked for in
  // the temporary folder and not in the user's own data. The folder is checked first because an
  // invalid one has no usable path.
  void initTestCase() {
    installFontSubstitutions();
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
  }

  void init() {
    // Removed before the window is made, so that no test finds the cameras an earlier one kept. On
    // the first run there may be no file, so the result is not checked.
    QFile::remove(LibraryLauncher::libraryPath());
    m_shown = std::make_unique<PlannedWindow>();
    QVERIFY(shownAndActive(*m_shown));
    LibraryLauncher& library = *m_shown->window.libraryLauncher();
    // The cameras window is made on demand, so its message function is replaced through this hook
    // when it comes into being. Any message it wants to show then fails the test with the message
    // as the reason.
    library.windowMade = [](CamerasWindow& window) {
      window.tell = [](const QString& text) { QFAIL(qPrintable(text)); };
    };
    // Answers the question for a library camera with the index of the first one of this model, or
    // with nothing when the library holds none. The answer is an index into the library passed in,
    // so it holds only for that library.
    library.questions.askLibraryCamera = [](const CameraLibrary& lib,
                                            QWidget*) -> std::optional<std::size_t> {
      for (std::size_t i = 0; i < lib.cameras.size(); ++i) {
        if (lib.cameras[i].model == "DX-4K28") return i;
      }
      return std::nullopt;
    };
  }

  void cleanup() { m_shown.reset(); }

  // The stages build on each other and cannot be reordered: the camera must be in the library
  // before the planner can take it, in the planner before CmdAdd can place it, and in the saved
  // file before the library is removed.
  void aLibraryCameraIsPlannedPlacedTurnedAndReopensWithoutTheLibrary() {
    // Added to the library in its window, opened from the planner.
    QTest::keyClick(&m_shown->window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    PlannerWindow* planner = m_shown->window.plannerLauncher()->planner();
    QVERIFY(planner);
    CamerasWindow* cameras = triggerCameras(*planner);
    QVERIFY(cameras);
    CameraDraft dome;
    dome.model = "DX-4K28";
    dome.form = CameraForm::Dome;
    dome.format = 6;  // 1/2.8-inch
    dome.pixelsAcross = "3840";
    dome.pixelsDown = "2160";
    // Typed as text here; after the site is reopened it is compared as the two numbers 2.8 and 12.
    dome.focalLength = "2.8-12";
    cameras->showDraft(dome);
    QVERIFY(cameras->keepCamera());
    cameras->close();

    // Planned with in the planner, beside the window's camera and an own one.
    planner->findChild<QPushButton*>(QStringLiteral("CmdFromLibrary"))->click();
    // The third camera source, index 2, holds the library's camera by its values. It must be both
    // shown and selected after the one click.
    auto* held = planner->findChild<QRadioButton*>(QStringLiteral("OptCameraSource(2)"));
    QVERIFY(held->isVisible());
    QVERIFY(held->isChecked());
    // The two sides stand in the same ratio as the pixels: 5.568 × 2160 / 3840 = 3.132 mm.
    QCOMPARE(held->text(),
             QStringLiteral("Camera kept as values: DX-4K28 (library), 5.568 × 3.132 mm, 3840 px"));
    QCOMPARE(planner->findChild<QLineEdit*>(QStringLiteral("TxtSensorWidth"))->text(),
             QStringLiteral("5.568"));

    // Placed in a site, opened in the planner, turned for a corridor.
    QTest::keyClick(&m_shown->window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    SiteLauncher& launcher = *m_shown->window.siteLauncher();
    SiteWindow* site = launcher.window();
    QVERIFY(site);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("depot.tarvisk"));
    // These answers are set before the first change to the site, so saving gets its path without a
    // dialog and any message fails the test.
    site->askSavePath = [&path] { return path; };
    site->askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
    site->tell = [](const QString& text) { QFAIL(qPrintable(text)); };
    site->findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    QCOMPARE(launcher.plan().site().placements.size(), 1u);
    QCOMPARE(launcher.plan().site().placements[0].plan.camera.libraryModel, std::string("DX-4K28"));
    // The row is selected first so that the button has a placement to open.
    site->selectRow(0);
    site->findChild<QPushButton*>(QStringLiteral("CmdOpenInPlanner"))->click();
    auto* corridor = planner->findChild<QCheckBox*>(QStringLiteral("ChkCorridor"));
    QVERIFY(corridor);
    QVERIFY(!corridor->isChecked());
    // The click is made in the planner but checked in the site's data below, which shows that the
    // open placement follows the planner.
    corridor->click();
    QVERIFY(corridor->isChecked());
    QVERIFY(launcher.plan().site().placements[0].plan.camera.corridor);
    auto* table = site->findChild<QTableView*>(QStringLiteral("TblPlacements"));
    // Read after the corridor turn, so the comparison after reopening covers the turned figures
    // too.
    const QStringList before = rowTexts(*table);
    QVERIFY2(before.join(' ').contains(QStringLiteral("turned for a corridor")),
             qPrintable(before.join(" | ")));
    // A copy, not a reference, because startNew below empties the placements it comes from.
    const PlannerPlan planned = launcher.plan().site().placements[0].plan;
    QVERIFY(site->save());

    // Opened again where the library is empty: the same camera, the same figures.
    launcher.plan().closePlacement();
    // With the library file gone and the site back at 0 placements, the camera that returns has to
    // come from the saved site file.
    QVERIFY(QFile::remove(LibraryLauncher::libraryPath()));
    launcher.plan().startNew();
    QCOMPARE(launcher.plan().site().placements.size(), 0u);
    QVERIFY(launcher.openFile(path));
    QCOMPARE(launcher.plan().site().placements.size(), 1u);
    const PlanCamera& camera = launcher.plan().site().placements[0].plan.camera;
    QCOMPARE(camera.libraryModel, std::string("DX-4K28"));
    QVERIFY(camera.corridor);
    QCOMPARE(camera.libraryLens, (std::optional<FocalRange>(FocalRange{2.8, 12})));
    QCOMPARE(rowTexts(*table), before);
    // Compares the whole plan, so a value that the row's texts do not show is covered as well.
    QVERIFY(launcher.plan().site().placements[0].plan == planned);
  }

  // Chooses the same camera twice, first from the site window and then from the planner. Each time
  // a single undo must restore the whole plan, not just the camera's name or its focal length.
  void theChoosersCameraIsOneStepOfTheSitesUndo() {
    LibraryLauncher& library = *m_shown->window.libraryLauncher();
    CamerasWindow& cameras = library.open();
    CameraDraft dome;
    dome.model = "DX-4K28";
    dome.form = CameraForm::Dome;
    dome.format = 6;
    dome.pixelsAcross = "3840";
    dome.pixelsDown = "2160";
    dome.focalLength = "2.8-12";
    cameras.showDraft(dome);
    QVERIFY(cameras.keepCamera());
    cameras.close();
    std::vector<std::string> offered;
    // Stands in for the dialog but builds the real candidate list from the plan it is given. The
    // names are recorded so that the test can tell that the question was asked and had something
    // to offer; returning nothing means no camera was chosen.
    library.questions.askCandidate = [&offered](const PlannerPlan& plan, DensityStandard edition,
                                                const CameraLibrary& lib,
                                                QWidget*) -> std::optional<Candidate> {
      const CandidateList list =
          camerasForTask(plan, edition, lib, ChooserTask::LevelAtTarget, CameraForm::Dome);
      for (const Candidate& c : list.candidates) offered.push_back(c.name);
      for (const Candidate& c : list.candidates) {
        if (c.name == "DX-4K28") return c;
      }
      return std::nullopt;
    };

    QTest::keyClick(&m_shown->window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    SiteLauncher& launcher = *m_shown->window.siteLauncher();
    SiteWindow* site = launcher.window();
    QVERIFY(site);
    site->askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
    site->findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    // A named step of its own, made before the camera is chosen. Once the camera's step is undone,
    // this name must be the next one to undo, which shows that the choice added one step and no
    // more.
    launcher.plan().apply("Choose the level", [](Site& edited) {
      edited.placements[0].plan.task.levelToMeet = "Characterise";
    });
    // Copied after the level is set and before the camera is chosen, so it is the exact state each
    // undo has to bring back.
    const PlannerPlan before = launcher.plan().site().placements[0].plan;
    site->selectRow(0);
    site->findChild<QAction*>(QStringLiteral("CmdWhichCamera"))->trigger();
    QVERIFY(!offered.empty());
    // A reference into the site's placements, read only before the undo; after that the plan is
    // fetched again.
    const PlannerPlan& chosen = launcher.plan().site().placements[0].plan;
    QCOMPARE(chosen.camera.libraryModel, std::string("DX-4K28"));
    // 4 m up, a face 6 m away: 2.4 mm needed, the lens's shortest is 2.8.
    QCOMPARE(chosen.focalLength, 2.8);
    // The step's name ends with the placement's own name, so it is put together here and not
    // written out.
    QCOMPARE(launcher.plan().undoName(),
             std::string("Choose camera for ") + launcher.plan().site().placements[0].name);
    launcher.plan().undo();
    QVERIFY(launcher.plan().site().placements[0].plan == before);

    // From the planner with the placement open: the same one step, named for it, which one
    // Undo takes back whole, camera and f, in the site and in the planner.
    site->findChild<QPushButton*>(QStringLiteral("CmdOpenInPlanner"))->click();
    PlannerWindow* planner = m_shown->window.plannerLauncher()->planner();
    QVERIFY(planner);
    // The planner's button must lead to the same question and the same kind of step as the site's
    // action, so the checks that follow repeat the earlier ones and add the planner's box.
    planner->findChild<QPushButton*>(QStringLiteral("CmdWhichCamera"))->click();
    QCOMPARE(launcher.plan().site().placements[0].plan.camera.libraryModel, std::string("DX-4K28"));
    QCOMPARE(launcher.plan().site().placements[0].plan.focalLength, 2.8);
    QCOMPARE(planner->findChild<QLineEdit*>(QStringLiteral("TxtFocalLength"))->text(),
             QStringLiteral("2.8"));
    QCOMPARE(launcher.plan().undoName(),
             std::string("Choose camera for ") + launcher.plan().site().placements[0].name);
    launcher.plan().undo();
    QVERIFY(launcher.plan().site().placements[0].plan == before);
    QCOMPARE(launcher.plan().undoName(), std::string("Choose the level"));
    // The box holds text, so the earlier focal length goes through numberText before it is
    // compared.
    QCOMPARE(planner->findChild<QLineEdit*>(QStringLiteral("TxtFocalLength"))->text(),
             QString::fromStdString(numberText(before.focalLength)));
  }

  // The dialog is made directly and never run, so the test does not block; its widgets are worked
  // by name and its answer is read from chosen().
  void theChooserShowsTheTaskAskedAndThoseThatMissItWhenAsked() {
    PlannerPlan doorway;
    doorway.task.levelToMeet = "Characterise";
    doorway.task.viewStart = 2;
    const CameraLibrary library;
    CameraChooserDialog dialog(doorway, DensityStandard::Iec2025, library, nullptr);
    auto* task = dialog.findChild<QComboBox*>(QStringLiteral("CboChooserTask"));
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("TblCandidates"));
    auto* alsoMissing = dialog.findChild<QCheckBox*>(QStringLiteral("ChkAlsoMissing"));
    QVERIFY(task && table && alsoMissing);
    // A plan with a view start asks for the level over the stretch.
    QCOMPARE(task->currentText(), QStringLiteral("The level from the view start to the target"));
    // At first the table has rows only for the candidates that meet the task. The same list holds
    // those that miss it too, so ticking the box must raise the row count to the list's full size.
    const CandidateList& list = dialog.candidates();
    QCOMPARE(static_cast<std::size_t>(table->rowCount()), meetingCount(list));
    QVERIFY(!table->item(0, 6)->text().isEmpty());
    QCOMPARE(table->item(0, 9)->text(), QStringLiteral("meets"));
    alsoMissing->click();
    QCOMPARE(static_cast<std::size_t>(table->rowCount()), list.candidates.size());
    // The enum value is used as the index, so the box's entries must stand in the order of
    // ChooserTask. The refill has to follow from the index change itself, as setCurrentIndex does
    // not send activated.
    task->setCurrentIndex(static_cast<int>(ChooserTask::HeadToFeet));
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("as planned"));
    dialog.chooseRow(0);
    QVERIFY(dialog.chosen());
    // The list is fetched again because the task has changed since the first look; row 0 must
    // stand for its first candidate.
    QCOMPARE(dialog.chosen()->name, dialog.candidates().candidates[0].name);
  }

 private:
  // Finds the entry by its shown text, including the single ellipsis character, so renaming it in
  // the menu breaks this search. Each action of the menu bar is expected to carry a menu. The
  // result is null if no cameras window was opened, which the caller checks.
  CamerasWindow* triggerCameras(PlannerWindow& planner) {
    for (QAction* menu : planner.findChild<QMenuBar*>()->actions()) {
      for (QAction* entry : menu->menu()->actions()) {
        if (entry->text() == QStringLiteral("Cameras…")) entry->trigger();
      }
    }
    return m_shown->window.libraryLauncher()->window();
  }

  // Reads the shown text of row 0 only, column by column. That is enough here, as the site holds
  // one placement.
  static QStringList rowTexts(const QTableView& table) {
    QStringList texts;
    for (int column = 0; column < table.model()->columnCount(); ++column) {
      texts << table.model()->index(0, column).data().toString();
    }
    return texts;
  }

  // Kept for the whole run, while m_shown is made anew for each test. Declared first, it is
  // destroyed last, so the folder outlives any window still open.
  QTemporaryDir m_data;
  std::unique_ptr<PlannedWindow> m_shown;
};

}  // namespace tarvisk

// The tests run in the order in which the slots are declared, with init and cleanup around each
// one.
QTEST_MAIN(tarvisk::LibraryPlanningTest)
#include "LibraryPlanningTest.moc"
