/*
 * Drives CamerasWindow through its named boxes, buttons and tables, and checks the outcome on
 * screen, in the library's file and in an exported table. Before each test init() deletes the
 * library's file, builds a new PlannedWindow and hooks its launcher, so that what the cameras
 * window tells lands in m_told and m_listed. A test then opens the window with
 * openFromThePlanner() or openFromTheSiteWindow(), which go through the same keys and menu entries
 * as a user. The scratch data folder is shared by all the tests, so the deletion is what keeps
 * them independent.
 */
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownPlannedWindow.h"
#include "common/Fonts.h"
#include "files/WholeFile.h"
#include "library/CamerasWindow.h"
#include "library/LibraryFile.h"
#include "library/LibraryLauncher.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk {

// The camera library's window on the real widgets: it opens from the planner's menu and from the
// site window, a camera typed into its boxes is kept in the library's file in the data folder and
// is there when it opens again, a maker's table is imported with its refused rows listed and its
// columns remembered, and an export writes the table. No dialog opens: its questions are answered
// here, and the data folder is a scratch one.
class CamerasWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once, before the first init(). The order matters: init() deletes the file at
  // libraryPath(), and until XDG_DATA_HOME points to the scratch folder that path lies outside it.
  void initTestCase() {
    installFontSubstitutions();
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
  }

  void init() {
    // The result is not checked, because remove() returns false when there is no file, as before
    // the first test.
    QFile::remove(LibraryLauncher::libraryPath());
    m_shown = std::make_unique<PlannedWindow>();
    QVERIFY(shownAndActive(*m_shown));
    // The launcher belongs to the PlannedWindow just made, so the hook is set again for each test,
    // before anything opens the cameras window.
    m_shown->window.libraryLauncher()->windowMade = [this](CamerasWindow& window) {
      window.tell = [this](const QString& text) { m_told << text; };
      window.showList = [this](const QString& heading, const QString& lines) {
        m_told << heading;
        m_listed = lines;
      };
    };
    // Some tests require m_told to be empty or to hold one exact message, so nothing may be left
    // from the test before.
    m_told.clear();
    m_listed.clear();
  }

  // QTest calls this after a failed test too, so no window stays open to take the next test's
  // focus and keys.
  void cleanup() { m_shown.reset(); }

  void theLibraryIsKeptInTheDataFolder() {
    QVERIFY(LibraryLauncher::libraryPath().startsWith(m_data.path()));
    QVERIFY(LibraryLauncher::libraryPath().endsWith(QStringLiteral("/cameras.json")));
  }

  void aCameraTypedInIsKeptAndThereWhenTheWindowOpensAgain() {
    CamerasWindow* cameras = openFromThePlanner();
    QVERIFY(cameras);
    // A window of its own, laid out, that may be resized.
    QVERIFY(cameras->isWindow());
    QVERIFY(cameras->maximumSize().width() > cameras->width());

    type(*cameras, "TxtModel", "DX-4K28");
    type(*cameras, "TxtMaker", "Domex");
    cameras->findChild<QComboBox*>(QStringLiteral("CboForm"))->setCurrentIndex(2);
    auto* format = cameras->findChild<QComboBox*>(QStringLiteral("CboFormat"));
    // findText() gives -1 for a text that is not in the list, which would leave no format chosen
    // and fail the checks of the width box and the area below.
    format->setCurrentIndex(format->findText(QStringLiteral("1/2.8-inch")));
    QVERIFY(!cameras->findChild<QLineEdit*>(QStringLiteral("TxtSensorWidth"))->isEnabled());
    type(*cameras, "TxtPixelsAcross", "3840");
    type(*cameras, "TxtPixelsDown", "2160");
    // The two sides agree on the size of a pixel: 5.568 mm / 3840 and 3.132 mm / 2160 are both
    // 0.00145 mm.
    QCOMPARE(cameras->findChild<QLabel*>(QStringLiteral("LblArea"))->text(),
             QStringLiteral("1/2.8-inch at 3840 × 2160 px: 5.568 × 3.132 mm"));
    type(*cameras, "TxtFocalLength", "2.8-12");
    auto* anglesCheck = cameras->findChild<QLabel*>(QStringLiteral("LblAnglesCheck"));
    QVERIFY(anglesCheck->text().isEmpty());
    // Narrower than a rectilinear lens of 2.8 mm sees over the 5.568 mm (89.67°): told as typed.
    type(*cameras, "TxtAngleHorizontal", "60");
    QVERIFY2(anglesCheck->text().startsWith(
                 QStringLiteral("The datasheet's horizontal angle at the shortest f, 60°")),
             qPrintable(anglesCheck->text()));
    // This replaces the 60. Both angles are wider than a rectilinear lens gives: 106° against
    // 89.67° at 2.8 mm, and 30° against about 26.1° at 12 mm, from 2·atan(2.784 / 12).
    type(*cameras, "TxtAngleHorizontal", "106-30");
    QCOMPARE(anglesCheck->text(),
             QStringLiteral("The datasheet's angles agree with the sensor and the f; all three at "
                            "the shortest f would give the lens's projection."));
    cameras->findChild<QPushButton*>(QStringLiteral("CmdKeepCamera"))->click();
    // Keeping a good camera tells nothing, so any message here is a failure and is printed with
    // it.
    QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join('\n')));
    auto* table = cameras->findChild<QTableWidget*>(QStringLiteral("TblCameras"));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1/2.8-inch (5.568 × 3.132 mm)"));
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("2.8–12 mm"));

    // A box that makes no camera is told beside the boxes, and nothing is kept.
    type(*cameras, "TxtModel", "BAD");
    // A number, but not a whole one, so it tests the rule for pixels and not merely the reading of
    // digits.
    type(*cameras, "TxtPixelsDown", "2160.5");
    cameras->findChild<QPushButton*>(QStringLiteral("CmdKeepCamera"))->click();
    QCOMPARE(cameras->findChild<QLabel*>(QStringLiteral("LblCameraProblem"))->text(),
             QStringLiteral("The pixels down \"2160.5\" are not a whole number."));
    QCOMPARE(table->rowCount(), 1);

    // The file holds it, and the window opened again shows it.
    const FileReading file = readWholeFile(
        QFile::encodeName(LibraryLauncher::libraryPath()).toStdString(), LibraryFileLimit);
    QVERIFY(file.bytes);
    const LibraryReading reading = readLibrary(*file.bytes);
    QVERIFY(reading.library);
    QCOMPARE(reading.library->cameras.size(), 1u);
    // The angles typed as "106-30" come back in that order, the one at the shortest f first. The
    // outer parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    QCOMPARE(reading.library->cameras[0].angles.horizontal, (AngleRange{106, 30}));
    cameras->close();
    // The window is asked for anew and its table looked up again, so that no pointer from before
    // the close() is used.
    cameras = openFromThePlanner();
    QVERIFY(cameras);
    QCOMPARE(cameras->findChild<QTableWidget*>(QStringLiteral("TblCameras"))->rowCount(), 1);
    // The model box last held "BAD", so the name found now can only come from the kept camera.
    cameras->selectCamera(0);
    QCOMPARE(cameras->findChild<QLineEdit*>(QStringLiteral("TxtModel"))->text(),
             QStringLiteral("DX-4K28"));
  }

  void aMakersTableIsImportedWithItsRefusedRowsListedAndExported() {
    QTemporaryDir folder;
    const QString table = folder.filePath(QStringLiteral("maker.csv"));
    QVERIFY(!writeWholeFile(QFile::encodeName(table).toStdString(),
                            "Product name;Image sensor;Max. resolution;Focal length\r\n"
                            "DX-1;1/2.8\";1920x1080;2.8-12\r\n"
                            "DX-2;1/2.65\";1920x1080;4\r\n"
                            "DX-3;1/3;2MP;4\r\n"));
    CamerasWindow* cameras = openFromTheSiteWindow();
    QVERIFY(cameras);
    std::vector<std::string> headingsAsked;
    // Accepts the proposed columns unchanged. The lambda holds headingsAsked by reference, so it
    // may be called only while this test runs.
    cameras->askMapping = [&](const std::vector<std::string>& headings,
                              const CsvMapping& proposed) {
      headingsAsked = headings;
      return std::optional<CsvMapping>(proposed);
    };
    QVERIFY(cameras->importFile(table));
    // Four headings show that the semicolon was taken as the separator; split at commas, the first
    // line would be a single heading.
    QCOMPARE(headingsAsked.size(), 4u);
    QCOMPARE(m_told, QStringList{QStringLiteral("1 camera imported; 2 rows refused.")});
    QCOMPARE(m_listed,
             QStringLiteral("Line 3 (DX-2): the format \"1/2.65\"\" is not a type Tarvisk knows; "
                            "give the sensor's width and height.\n"
                            "Line 4 (DX-3): the pixels \"2MP\" are not across × down, as 1920 × "
                            "1080."));
    QCOMPARE(cameras->findChild<QTableWidget*>(QStringLiteral("TblCameras"))->rowCount(), 1);
    // The column is remembered by the maker's own heading, not by its position.
    QCOMPARE(m_shown->window.libraryLauncher()->store().library().csvColumns.at(CsvField::Format),
             std::string("Image sensor"));

    const QString exported = folder.filePath(QStringLiteral("out.csv"));
    QVERIFY(cameras->exportFile(exported, CsvStyle::Rfc4180));
    const FileReading file = readWholeFile(QFile::encodeName(exported).toStdString(), 1'000'000);
    QVERIFY(file.bytes);
    // This proves that the window writes exactly what exportCameras() makes of the library; the
    // form of the table itself is not checked here.
    QCOMPARE(*file.bytes, exportCameras(m_shown->window.libraryLauncher()->store().library(),
                                        CsvStyle::Rfc4180));
  }

  void aLensOfTheLibraryIsKeptAndCannotBeRemovedWhileACameraIsOnIt() {
    CamerasWindow* cameras = openFromThePlanner();
    QVERIFY(cameras);
    // The lens is kept first, because the camera below refers to it by its model name.
    cameras->showLensDraft({"VL-2812", "Lensmaker", "2.8-12"});
    QVERIFY(cameras->keepLens());
    CameraDraft box;
    box.model = "KX-B1";
    box.format = 6;
    box.lens = LensChoice::LibraryLens;
    box.lensModel = "VL-2812";
    cameras->showDraft(box);
    // Reads the draft back from the window before keeping it, so that a lens the window failed to
    // choose shows up here and not as a later puzzle.
    QCOMPARE(cameras->draft().lensModel, std::string("VL-2812"));
    QVERIFY(cameras->keepCamera());
    auto* lenses = cameras->findChild<QTableWidget*>(QStringLiteral("TblLenses"));
    lenses->selectRow(0);
    cameras->removeLens();
    QCOMPARE(cameras->findChild<QLabel*>(QStringLiteral("LblLensProblem"))->text(),
             QStringLiteral("The lens VL-2812 is on KX-B1; give them another lens first."));
    QCOMPARE(lenses->rowCount(), 1);
  }

  // A lens's projection is chosen in the window for a lens of the library and for a built-in
  // lens, kept in the file, and shown with the lens.
  void aLensesProjectionIsChosenKeptAndShown() {
    CamerasWindow* cameras = openFromThePlanner();
    QVERIFY(cameras);
    type(*cameras, "TxtLensModel", "FE-18");
    type(*cameras, "TxtLensFocalLength", "1.8");
    auto* lensProjection = cameras->findChild<QComboBox*>(QStringLiteral("CboLensProjection"));
    QVERIFY(lensProjection);
    lensProjection->setCurrentIndex(
        lensProjection->findText(QStringLiteral("Equisolid, r = 2f·sin(θ/2)")));
    QVERIFY(cameras->keepLens());
    auto* lenses = cameras->findChild<QTableWidget*>(QStringLiteral("TblLenses"));
    QCOMPARE(lenses->item(0, 3)->text(), QStringLiteral("equisolid"));

    type(*cameras, "TxtModel", "FX-12");
    // No format is chosen in this test, so the sides are typed by hand. They make square pixels of
    // 0.002 mm: 5.12 / 2560 and 3.84 / 1920.
    type(*cameras, "TxtSensorWidth", "5.12");
    type(*cameras, "TxtSensorHeight", "3.84");
    type(*cameras, "TxtPixelsAcross", "2560");
    type(*cameras, "TxtPixelsDown", "1920");
    type(*cameras, "TxtFocalLength", "1.6");
    auto* projection = cameras->findChild<QComboBox*>(QStringLiteral("CboProjection"));
    QVERIFY(projection && projection->isEnabled());
    projection->setCurrentIndex(1);
    // Ties index 1 to its text, since the last check of this test compares the index alone.
    QCOMPARE(projection->currentText(), QStringLiteral("Equidistant, r = f·θ"));
    cameras->findChild<QPushButton*>(QStringLiteral("CmdKeepCamera"))->click();
    QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join('\n')));
    auto* table = cameras->findChild<QTableWidget*>(QStringLiteral("TblCameras"));
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("1.6 mm, equidistant"));
    // The projection box is the built-in lens's: it is shut for a lens of the library.
    cameras->findChild<QComboBox*>(QStringLiteral("CboLens"))->setCurrentIndex(1);
    QVERIFY(!projection->isEnabled());

    // The lens box was changed after the camera was kept and the change was not kept, so the file
    // must still hold the built-in lens.
    const FileReading file = readWholeFile(
        QFile::encodeName(LibraryLauncher::libraryPath()).toStdString(), LibraryFileLimit);
    QVERIFY(file.bytes);
    const LibraryReading reading = readLibrary(*file.bytes);
    QVERIFY(reading.library);
    // The lens and the camera were given different projections, so that one stored in place of the
    // other would be noticed.
    QCOMPARE(reading.library->lenses.at(0).projection, ProjectionKind::Equisolid);
    QCOMPARE(reading.library->cameras.at(0).builtInProjection, ProjectionKind::Equidistant);
    // Selecting the row must bring back the kept projection in the boxes, whatever the lens box
    // was changed to above.
    cameras->selectCamera(0);
    QCOMPARE(projection->currentIndex(), 1);
  }

 private:
  // Ctrl+Shift+M on the main window opens the planner. The result is null if the planner or the
  // cameras window did not open, so callers check it.
  CamerasWindow* openFromThePlanner() {
    QTest::keyClick(&m_shown->window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    PlannerWindow* planner = m_shown->window.plannerLauncher()->planner();
    if (!planner) return nullptr;
    for (QAction* menu : planner->findChild<QMenuBar*>()->actions()) {
      for (QAction* entry : menu->menu()->actions()) {
        // The whole text must match, with the single character "…"; a renamed entry is not
        // triggered.
        if (entry->text() == QStringLiteral("Cameras…")) entry->trigger();
      }
    }
    return m_shown->window.libraryLauncher()->window();
  }

  CamerasWindow* openFromTheSiteWindow() {
    QTest::keyClick(&m_shown->window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    SiteWindow* site = m_shown->window.siteLauncher()->window();
    if (!site) return nullptr;
    site->findChild<QAction*>(QStringLiteral("CmdCameras"))->trigger();
    return m_shown->window.libraryLauncher()->window();
  }

  // Types as a user would, by key events. A failed QVERIFY leaves only this helper: the test is
  // marked as failed but its next lines still run.
  static void type(QWidget& window, const char* box, const char* text) {
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
    QVERIFY(edit);
    // With the old text selected the first key replaces it; otherwise "106-30" would be added to
    // the "60" already there.
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }

  // Declared before m_shown and so destroyed after it: the folder outlives the windows that write
  // to it.
  QTemporaryDir m_data;
  std::unique_ptr<PlannedWindow> m_shown;
  // Messages in the order they were told. A list shown by the window adds its heading here, and
  // its lines go to m_listed.
  QStringList m_told;
  QString m_listed;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::CamerasWindowTest)
#include "CamerasWindowTest.moc"
