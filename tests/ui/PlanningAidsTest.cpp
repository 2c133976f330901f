#include <memory>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "RecordedWindow.h"
#include "ResultSheets.h"
#include "ResultsCopy.h"
#include "ShownWindowTest.h"

namespace tarvisk {

// The planning aids on the real widgets: the model's tips shown as tooltips and accessible
// descriptions, the frames' "Copy results" menu and the window's copy shortcut.
class PlanningAidsTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void tipsReachTheLabelsAsTooltipsAndDescriptions() {
    takeTypicalRoad();
    QApplication::processEvents();
    const QString widthTip =
        QStringLiteral("752 px over 12.6 m: 59.5 px/m, Detect (Observe needs 62.5)");
    QCOMPARE(widget<QLabel>("Lbl_angle_3(1)")->toolTip(), widthTip);
    QCOMPARE(widget<QLabel>("Lbl_angle_3(1)")->accessibleDescription(), widthTip);
    auto* focalLength = widget<QLabel>("LBL_Focallength");
    QVERIFY(focalLength->toolTip().contains(
        QStringLiteral("Identify 250 px/m: up to 2.3 m at 3.8 mm, 5.0 m at 8.0 mm")));
    QCOMPARE(focalLength->accessibleDescription(), focalLength->toolTip());

    m_shown->form.ChkCameraSelect.click();
    QApplication::processEvents();
    QCOMPARE(widget<QLabel>("Lbl_angle_3(1)")->toolTip(), QString());
    QCOMPARE(focalLength->toolTip(), QString());
    QCOMPARE(focalLength->accessibleDescription(), QString());
  }

  void contextMenuOfAFrameCopiesItsResults() {
    takeTypicalRoad();
    // A right click on a value label reaches the frame around it.
    auto* cell = widget<QLabel>("Lbl_angle_3(1)");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, cell->rect().center(),
                                 cell->mapToGlobal(cell->rect().center()));
    QApplication::sendEvent(cell, &rightClick);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QAction* copy = menu->actions().front();
    QCOMPARE(copy->text(), QStringLiteral("Copy results"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());

    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied,
             QString::fromStdString(resultsSheet(m_shown->form, m_shown->form.FraAngle).value()));
    QVERIFY(copied.contains(QStringLiteral("\n1/3type\t12.6\t9.5\t15.8\t64.6\t50.7\t76.6\n")));
  }

  void editMenuOfABoxOffersItsFrameResultsLast() {
    takeTypicalRoad();
    QLineEdit* box = edit("Txt_ang_L");
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, box->rect().center(),
                                 box->mapToGlobal(box->rect().center()));
    QApplication::sendEvent(box, &rightClick);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(menu->actions().size() > 2);
    QAction* copy = menu->actions().back();
    QCOMPARE(copy->text(), QStringLiteral("Copy results"));
    QVERIFY(menu->actions().at(menu->actions().size() - 2)->isSeparator());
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
  void takeTypicalRoad() { QVERIFY(tarvisk::takeTypicalRoad(m_shown->window)); }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::PlanningAidsTest)
#include "PlanningAidsTest.moc"
