/*
 * Drives the shown window with key, mouse and context-menu events, then checks what its widgets
 * and the clipboard hold against literals and against sheets built from the same model,
 * m_shown->form. takeTypicalRoad fills that form where a test needs results. openMenu returns the
 * popup that a right click raised, and a click on an entry, or the shortcut, puts a sheet on the
 * clipboard. Copies end in verifyCopiedSignNear, which needs the screen point of the request and
 * waits until the sign has gone.
 */
#include <algorithm>
#include <memory>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownWindowTest.h"
#include "main/ResultSheets.h"
#include "main/ResultsCopy.h"

namespace tarvisk {

// The planning aids on the real widgets: the model's tips shown as tooltips and accessible
// descriptions, the frames' copy menus with the sign each copy gives and the choice of density
// levels, and the window's copy shortcut.
class PlanningAidsTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void tipsReachTheLabelsAsTooltipsAndDescriptions() {
    takeTypicalRoad();
    QTest::keyClicks(edit("TxtWandL_W"), "4");
    QTest::keyClicks(edit("TxtWandL_L"), "10");
    QApplication::processEvents();
    // The figures follow from each other: 752 px over the unrounded 12.63 m give 59.5 px/m, and
    // times 0.3048 that is 18.1 px/ft. Pixel counts are cut down to whole ones, not rounded: 0.16
    // m at 59.5 px/m is 9.5, shown as 9, and 0.52 m is 30.9, shown as 30.
    const QString widthTip = QStringLiteral(
        "752 px over 12.6 m: 59.5 px/m (18.1 px/ft), Outline (Discern needs 80), IEC 62676-4:2025\n"
        "a face (16 cm) spans 9 px, a number plate 30 px (52 cm EU) or 18 px (30.5 cm US)");
    QCOMPARE(widget<QLabel>("Lbl_angle_3(1)")->toolTip(), widthTip);
    QCOMPARE(widget<QLabel>("Lbl_angle_3(1)")->accessibleDescription(), widthTip);
    auto* focalLengthCell = widget<QLabel>("lbl_f_3(1)");
    // Only the last line is checked, which answers the distance typed above. Reach grows in step
    // with the focal length, so 5.0 m at 8.0 mm becomes 10 m at 16.0 mm.
    QVERIFY(focalLengthCell->toolTip().endsWith(
        QStringLiteral("\nCharacterise at 10 m needs 16.0 mm")));
    QCOMPARE(focalLengthCell->accessibleDescription(), focalLengthCell->toolTip());
    auto* focalLength = widget<QLabel>("LBL_Focallength");
    QVERIFY(focalLength->toolTip().contains(
        QStringLiteral("Characterise 250 px/m: up to 2.3 m at 3.8 mm, 5.0 m at 8.0 mm")));
    QCOMPARE(focalLength->accessibleDescription(), focalLength->toolTip());

    m_shown->form.ChkCameraSelect.click();
    QApplication::processEvents();
    QCOMPARE(widget<QLabel>("Lbl_angle_3(1)")->toolTip(), QString());
    QCOMPARE(focalLengthCell->toolTip(), QString());
    QCOMPARE(focalLength->toolTip(), QString());
    QCOMPARE(focalLength->accessibleDescription(), QString());
  }

  void contextMenuOfAFrameCopiesItsResults() {
    takeTypicalRoad();
    // A right click on a value label reaches the frame around it.
    auto* cell = widget<QLabel>("Lbl_angle_3(1)");
    // Taken in global coordinates, because verifyCopiedSignNear measures the sign's distance from
    // this point on the screen.
    const QPoint clickedAt = cell->mapToGlobal(cell->rect().center());
    QMenu* menu = openMenu(cell);
    QVERIFY(menu);
    QCOMPARE(entryTexts(menu->actions().mid(0, 3)),
             QStringList({QStringLiteral("Copy results"), QStringLiteral("Copy all"),
                          QStringLiteral("Copy all (decimal comma)")}));
    QAction* copy = menu->actions().front();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());

    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied,
             QString::fromStdString(resultsSheet(m_shown->form, m_shown->form.FraAngle).value()));
    // The line breaks at both ends pin a whole row, so an extra or missing column fails. The last
    // cell is the density, 752 px / 12.63 m = 59.5.
    QVERIFY(
        copied.contains(QStringLiteral("\n1/3type\t12.6\t9.5\t15.8\t64.6\t50.7\t76.6\t59.5\n")));
    verifyCopiedSignNear(clickedAt);
  }

  void contextMenuCopiesEverything_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("mark");
    QTest::newRow("points") << QStringLiteral("Copy all") << int(DecimalMark::Point);
    QTest::newRow("commas") << QStringLiteral("Copy all (decimal comma)")
                            << int(DecimalMark::Comma);
  }

  void contextMenuCopiesEverything() {
    QFETCH(QString, entry);
    QFETCH(int, mark);
    takeTypicalRoad();
    auto* frame = widget<QGroupBox>("Fraillumination");
    const QPoint clickedAt = frame->mapToGlobal(QPoint(20, 20));
    QMenu* menu = openMenu(frame, QPoint(20, 20));
    QVERIFY(menu);
    const auto entries = menu->actions();
    // Compares the whole text: "Copy all" is also how the decimal comma entry begins, so a prefix
    // match could pick the wrong one.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const QAction* a) { return a->text() == entry; });
    QVERIFY(found != entries.end());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(*found).center());

    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        QString::fromStdString(allResultsSheet(m_shown->form, static_cast<DecimalMark>(mark))));
    verifyCopiedSignNear(clickedAt);
    // The window shows its points whatever was copied.
    QCOMPARE(widget<QLabel>("Lbl_angle_3(1)")->text(), QStringLiteral("12.6"));
  }

  void contextMenuOfAFrameChoosesTheDensityLevels() {
    takeTypicalRoad();
    QMenu* menu = openMenu(widget<QLabel>("Lbl_angle_3(1)"));
    QVERIFY(menu);
    // After the three copy commands, behind a separator.
    const QList<QAction*> entries = menu->actions();
    // Guards the fixed positions read next: 0 to 2 are the copies, 3 the separator, 4 the submenu.
    // A failed QVERIFY leaves the test before an index could run out of range.
    QVERIFY(entries.size() > 4);
    QVERIFY(entries[3]->isSeparator());
    QMenu* levels = entries[4]->menu();
    QVERIFY(levels);
    QCOMPARE(levels->title(), QStringLiteral("Density levels"));
    QCOMPARE(editionEntries(*levels), (QStringList{QStringLiteral("[x] IEC 62676-4:2025"),
                                                   QStringLiteral("[ ] EN 62676-4:2015")}));
    // The submenu is still used below, so closing the menu that shows it must leave it and its
    // actions alive.
    menu->close();

    // The entry chosen makes the tips again at once, with no other action.
    levels->actions()[1]->trigger();
    QCOMPARE(m_shown->density.standard(), DensityStandard::En2015);
    // The same 59.5 px/m is judged anew: it falls short of the 62.5 that Observe needs in this
    // edition and stays at Detect, where the other edition calls it Outline and asks 80 for
    // Discern.
    QVERIFY(widget<QLabel>("Lbl_angle_3(1)")
                ->toolTip()
                .contains(QStringLiteral("Detect (Observe needs 62.5), EN 62676-4:2015")));
    QVERIFY(widget<QLabel>("LBL_Focallength")
                ->toolTip()
                .startsWith(QStringLiteral("EN 62676-4:2015\nMonitor 12.5 px/m")));
    QCOMPARE(editionEntries(*levels), (QStringList{QStringLiteral("[ ] IEC 62676-4:2025"),
                                                   QStringLiteral("[x] EN 62676-4:2015")}));
    // Choosing the ticked entry again keeps it ticked: the entries are exclusive.
    levels->actions()[1]->trigger();
    QCOMPARE(editionEntries(*levels), (QStringList{QStringLiteral("[ ] IEC 62676-4:2025"),
                                                   QStringLiteral("[x] EN 62676-4:2015")}));

    // A choice made elsewhere moves the tick too.
    m_shown->density.choose(DensityStandard::Iec2025);
    QCOMPARE(editionEntries(*levels), (QStringList{QStringLiteral("[x] IEC 62676-4:2025"),
                                                   QStringLiteral("[ ] EN 62676-4:2015")}));
  }

  void editMenuOfABoxOffersTheCopiesThenTheDensityLevelsAfterItsOwnEntries() {
    takeTypicalRoad();
    QMenu* frameMenu = openMenu(widget<QLabel>("Lbl_angle_3(1)"));
    QVERIFY(frameMenu);
    QMenu* levels = frameMenu->actions()[4]->menu();
    // Closed before the next right click, since openMenu returns whichever popup is active.
    frameMenu->close();

    QLineEdit* box = edit("Txt_ang_L");
    QMenu* menu = openMenu(box);
    QVERIFY(menu);
    const QList<QAction*> entries = menu->actions();
    const qsizetype first = entryTexts(entries).indexOf(QStringLiteral("Copy results"));
    // indexOf gives -1 for a missing entry, and 0 or 1 would leave no room for both an entry of
    // the box's own and the separator before the copies.
    QVERIFY(first > 1);
    QVERIFY(entries.size() > first + 4);
    QVERIFY(entries.at(first - 1)->isSeparator());
    QCOMPARE(entryTexts(entries.mid(first, 3)),
             QStringList({QStringLiteral("Copy results"), QStringLiteral("Copy all"),
                          QStringLiteral("Copy all (decimal comma)")}));
    QVERIFY(entries.at(first + 3)->isSeparator());
    // The one submenu of the window, so its ticks agree wherever it is opened.
    QCOMPARE(entries.at(first + 4)->menu(), levels);
    QAction* copy = entries.at(first);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());

    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(resultsSheet(m_shown->form, m_shown->form.FraAngle).value()));
    QCOMPARE(box->text(), QStringLiteral("10"));
    verifyCopiedSignNear(box->mapToGlobal(box->rect().center()));
  }

  void framesWithoutACalculatorKeepNoMenu() {
    // Reads the policy instead of opening a menu, since a widget with another policy emits no
    // customContextMenuRequested. QVERIFY2 gets the name so that a failure tells which frame it
    // was.
    for (const char* name : {"FraCameraSlect", "FraCameraType", "FraLens"}) {
      QVERIFY2(widget<QGroupBox>(name)->contextMenuPolicy() != Qt::CustomContextMenu, name);
    }
  }

  void shortcutCopiesTheFocusedFrameAndLeavesTheBoxAlone() {
    QLineEdit* box = edit("Txt_L_W");
    QTest::keyClicks(edit("Txt_L_f"), "8");
    QTest::keyClicks(box, "2");
    // A line edit selects its whole text when the focus comes by Tab, which gives the selection
    // that must survive the copy. It also tells the copies apart: the box's own copy would put
    // just "2" on the clipboard.
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->selectedText(), QStringLiteral("2"));
    int keyPresses = 0;
    TextBox& model = m_shown->form.Txt_L_W;
    // Counts the key presses that reach the model and passes them on. The capture copies the
    // handler before the assignment replaces it, so wired calls the earlier one and not this
    // lambda.
    model.KeyPress = [&keyPresses, wired = model.KeyPress](std::int16_t& KeyAscii) {
      ++keyPresses;
      wired(KeyAscii);
    };

    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(resultsSheet(m_shown->form, m_shown->form.Frame1).value()));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("Camera\tnone\nLens\tnone\nCalculate [L] from f and object size\n"
                       "f [mm]\t8\nW [m]\t2\n")));
    QCOMPARE(keyPresses, 0);
    QCOMPARE(box->text(), QStringLiteral("2"));
    QCOMPARE(box->selectedText(), QStringLiteral("2"));
    QCOMPARE(model.selStart(), 0u);
    QCOMPARE(model.selLength(), 1u);
    verifyCopiedSignNear(box->mapToGlobal(box->rect().center()));
    QCOMPARE(QApplication::focusWidget(), box);
  }

  void shortcutOutsideTheCalculatorsCopiesEverything_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("camera list") << QStringLiteral("LstCamera");
    QTest::newRow("lens list") << QStringLiteral("LstLens");
    QTest::newRow("option button") << QStringLiteral("OptCameraType(0)");
    QTest::newRow("check box") << QStringLiteral("ChkCameraSelect");
  }

  void shortcutOutsideTheCalculatorsCopiesEverything() {
    QFETCH(QString, focus);
    takeTypicalRoad();
    // Each row expects the same sheet, so without this reset the text left by an earlier row would
    // let a dead shortcut pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto* focused = widget<QWidget>(focus.toUtf8().constData());
    focused->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(allResultsSheet(m_shown->form, DecimalMark::Point)));
    verifyCopiedSignNear(focused->mapToGlobal(focused->rect().center()));
  }

 private:
  // The menu a right click at `at` (the middle by default) opens on `target`.
  static QMenu* openMenu(QWidget* target, std::optional<QPoint> at = std::nullopt) {
    const QPoint local = at.value_or(target->rect().center());
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    // sendEvent runs the handlers before it returns, so the menu has to be up by then without
    // blocking until an entry is chosen. The result is null if no popup is active or the active
    // one is not a QMenu.
    QApplication::sendEvent(target, &rightClick);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  static QStringList entryTexts(const QList<QAction*>& entries) {
    // One text for each action, separators included, so an index into this list is also an index
    // into the actions.
    QStringList texts;
    for (const QAction* entry : entries) texts.append(entry->text());
    return texts;
  }

  // "Copied" shows near where the copy was asked for, blocks nothing and goes by itself.
  void verifyCopiedSignNear(QPoint askedAt) {
    auto* sign = m_shown->window.findChild<QLabel*>(QStringLiteral("CopiedSign"));
    QVERIFY(sign);
    QVERIFY(sign->isVisible());
    QCOMPARE(sign->text(), QStringLiteral("Copied"));
    // Adds the horizontal and vertical offsets: 30 and 29 px give 59 and pass, 30 and 30 give 60
    // and fail. Both points must be in screen coordinates.
    QVERIFY2((sign->geometry().topLeft() - askedAt).manhattanLength() < 60,
             qPrintable(QStringLiteral("sign at %1,%2, asked at %3,%4")
                            .arg(sign->x())
                            .arg(sign->y())
                            .arg(askedAt.x())
                            .arg(askedAt.y())));
    QVERIFY(!sign->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_shown->window.isActiveWindow());
    QTRY_VERIFY_WITH_TIMEOUT(!sign->isVisible(), 3000);
  }

  // "[x] name" for a ticked entry, "[ ] name" for one that is not; a non-checkable one fails.
  static QStringList editionEntries(const QMenu& levels) {
    QStringList entries;
    for (const QAction* entry : levels.actions()) {
      // The empty list cannot equal the two entries the callers expect, so their comparison fails.
      if (!entry->isCheckable()) return {};
      entries << (entry->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) +
                     entry->text();
    }
    return entries;
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::PlanningAidsTest)
#include "PlanningAidsTest.moc"
