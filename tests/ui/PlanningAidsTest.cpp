#include <memory>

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
#include "ResultSheets.h"
#include "ResultsCopy.h"
#include "ShownWindowTest.h"

namespace tarvisk {

// The planning aids on the real widgets: the model's tips shown as tooltips and accessible
// descriptions, the frames' "Copy results" menu with its choice of density levels, and the
// window's copy shortcut.
class PlanningAidsTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void tipsReachTheLabelsAsTooltipsAndDescriptions() {
    takeTypicalRoad();
    QTest::keyClicks(edit("TxtWandL_W"), "4");
    QTest::keyClicks(edit("TxtWandL_L"), "10");
    QApplication::processEvents();
    const QString widthTip = QStringLiteral(
        "752 px over 12.6 m: 59.5 px/m (18.1 px/ft), Outline (Discern needs 80), IEC 62676-4:2025\n"
        "a face (16 cm) spans 9 px, a number plate 30 px (52 cm EU) or 18 px (30.5 cm US)");
    QCOMPARE(widget<QLabel>("Lbl_angle_3(1)")->toolTip(), widthTip);
    QCOMPARE(widget<QLabel>("Lbl_angle_3(1)")->accessibleDescription(), widthTip);
    auto* focalLengthCell = widget<QLabel>("lbl_f_3(1)");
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
    QMenu* menu = openMenuOn(widget<QLabel>("Lbl_angle_3(1)"));
    QVERIFY(menu);
    QAction* copy = menu->actions().front();
    QCOMPARE(copy->text(), QStringLiteral("Copy results"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());

    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied,
             QString::fromStdString(resultsSheet(m_shown->form, m_shown->form.FraAngle).value()));
    QVERIFY(copied.contains(QStringLiteral("\n1/3type\t12.6\t9.5\t15.8\t64.6\t50.7\t76.6\n")));
  }

  void contextMenuOfAFrameChoosesTheDensityLevels() {
    takeTypicalRoad();
    QMenu* menu = openMenuOn(widget<QLabel>("Lbl_angle_3(1)"));
    QVERIFY(menu);
    const QList<QAction*> entries = menu->actions();
    // Copy results | Density levels | About Tarvisk
    QCOMPARE(entries.size(), 5);
    QVERIFY(entries[1]->isSeparator());
    QMenu* levels = entries[2]->menu();
    QVERIFY(levels);
    QCOMPARE(levels->title(), QStringLiteral("Density levels"));
    QCOMPARE(editionEntries(*levels), (QStringList{QStringLiteral("[x] IEC 62676-4:2025"),
                                                   QStringLiteral("[ ] EN 62676-4:2015")}));
    menu->close();

    // The entry chosen makes the tips again at once, with no other action.
    levels->actions()[1]->trigger();
    QCOMPARE(m_shown->density.standard(), DensityStandard::En2015);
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

  void editMenuOfABoxOffersItsFrameResultsThenTheDensityLevels() {
    takeTypicalRoad();
    QMenu* frameMenu = openMenuOn(widget<QLabel>("Lbl_angle_3(1)"));
    QVERIFY(frameMenu);
    QMenu* levels = frameMenu->actions()[2]->menu();
    frameMenu->close();

    QLineEdit* box = edit("Txt_ang_L");
    QMenu* menu = openMenuOn(box);
    QVERIFY(menu);
    const QList<QAction*> entries = menu->actions();
    QVERIFY(entries.size() > 6);
    // The About group ends the menu; the density levels come before it.
    const auto last = entries.size() - 3;
    QVERIFY(entries[last - 3]->isSeparator());
    QAction* copy = entries[last - 2];
    QCOMPARE(copy->text(), QStringLiteral("Copy results"));
    QVERIFY(entries[last - 1]->isSeparator());
    // The one submenu of the window, so its ticks agree wherever it is opened.
    QCOMPARE(entries[last]->menu(), levels);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());

    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(resultsSheet(m_shown->form, m_shown->form.FraAngle).value()));
    QCOMPARE(box->text(), QStringLiteral("10"));
  }

  void framesWithoutACalculatorKeepNoMenu() {
    for (const char* name : {"FraCameraSlect", "FraCameraType", "FraLens"}) {
      QVERIFY2(widget<QGroupBox>(name)->contextMenuPolicy() != Qt::CustomContextMenu, name);
    }
  }

  void shortcutCopiesTheFocusedFrameAndLeavesTheBoxAlone() {
    QLineEdit* box = edit("Txt_L_W");
    QTest::keyClicks(edit("Txt_L_f"), "8");
    QTest::keyClicks(box, "2");
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(box->selectedText(), QStringLiteral("2"));
    int keyPresses = 0;
    TextBox& model = m_shown->form.Txt_L_W;
    model.KeyPress = [&keyPresses, wired = model.KeyPress](std::int16_t& KeyAscii) {
      ++keyPresses;
      wired(KeyAscii);
    };

    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(resultsSheet(m_shown->form, m_shown->form.Frame1).value()));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(
        QStringLiteral("Calculate [L] from f and object size\nf [mm]\t8\nW [m]\t2\n")));
    QCOMPARE(keyPresses, 0);
    QCOMPARE(box->text(), QStringLiteral("2"));
    QCOMPARE(box->selectedText(), QStringLiteral("2"));
    QCOMPARE(model.selStart(), 0u);
    QCOMPARE(model.selLength(), 1u);
  }

  void shortcutOutsideTheCalculatorsCopiesNothing() {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    widget<QWidget>("LstCamera")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget<QWidget>("LstCamera"), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  }

 private:
  // The menu a right click on the widget opens.
  static QMenu* openMenuOn(QWidget* widget) {
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, widget->rect().center(),
                                 widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &rightClick);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  // "[x] name" for a ticked entry, "[ ] name" for one that is not; a non-checkable one fails.
  static QStringList editionEntries(const QMenu& levels) {
    QStringList entries;
    for (const QAction* entry : levels.actions()) {
      if (!entry->isCheckable()) return {};
      entries << (entry->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) +
                     entry->text();
    }
    return entries;
  }

  void takeTypicalRoad() { QVERIFY(tarvisk::takeTypicalRoad(m_shown->window)); }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::PlanningAidsTest)
#include "PlanningAidsTest.moc"
