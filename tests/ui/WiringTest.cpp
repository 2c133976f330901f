/*
 * Sends synthetic keys, clicks, focus events, input-method commits and clipboard commands to the
 * real Qt widgets, then compares what the widgets show with what the model behind them holds.
 * Input enters at a widget, passes the model's filter and calculators and comes back as widget
 * text, so many tests read both ends. A slot whose name ends in _data fills a table, and Qt Test
 * runs the slot of the same name once for each row. The tests reach the window, its form and the
 * recorded messages through m_shown, which the base class provides.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTestEventList>

#include "PaintCounter.h"
#include "RecordedWindow.h"
#include "ShownWindowTest.h"
#include "main/FrmMain.h"

namespace tarvisk {

// The wiring between the real widgets and the window model: a person's keys, clicks and
// clipboard commands reach the model, and the model's changes reach the widgets. Each test gets
// a freshly loaded window, shown and active, whose message boxes are only recorded.
class WiringTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  // The typed texts are read back as well as the results, so that a key lost or doubled on the way
  // can be told from a wrong calculation.
  void typedKeysReachTheCalculators() {
    QTest::keyClicks(edit("Txt_ang_f"), "6");
    QTest::keyClicks(edit("Txt_ang_L"), "10");

    QCOMPARE(edit("Txt_ang_f")->text(), "6");
    QCOMPARE(edit("Txt_ang_L")->text(), "10");
    // 1/3 type is 4.8 x 3.6 mm (diagonal 6.0): W = 4.8 / 6 x 10, H = 3.6 / 6 x 10, D = 6 / 6 x 10;
    // the angles are 2 atan(2.4 / 6), 2 atan(1.8 / 6), 2 atan(3 / 6) in degrees.
    QCOMPARE(rowTexts("Lbl_angle_3"), QStringList({"8.0", "6.0", "10.0", "43.6", "33.4", "53.1"}));
  }

  // Each row pairs a key sequence with the text the box must hold after the last key. Carets and
  // selections are made with keys too, so the row comes out right only if the model follows the
  // caret of the widget.
  void keysPassTheFilterOnTheirWayIn_data() {
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("shown");

    // Returns the list by value, so a row can use the plain typing as it is or append editing keys
    // to its own copy.
    const auto typed = [](const char* text) {
      QTestEventList keys;
      keys.addKeyClicks(QString::fromLatin1(text));
      return keys;
    };
    // A string literal may fill the QString column because QTestData turns a const char* into a
    // QString; for other types the streamed value must have the type the column was declared with.
    QTest::newRow("a point into an empty box is refused") << typed(".") << "";
    // Each key is judged by itself: the a is dropped, the 1 stays, the b is dropped.
    QTest::newRow("letters are refused") << typed("a1b") << "1";
    QTest::newRow("a second point is refused") << typed("0.5.") << "0.5";
    {
      QTestEventList keys = typed("12");
      keys.addKeyClick(Qt::Key_Backspace);
      QTest::newRow("backspace deletes before the caret") << keys << "1";
    }
    {
      QTestEventList keys = typed("12");
      keys.addKeyClick(Qt::Key_Return);
      QTest::newRow("enter is refused without a selection") << keys << "12";
    }
    {
      QTestEventList keys = typed("12");
      // Home moves the caret to 0, so Delete takes the 1 and leaves 2. With a caret still behind
      // the text there would be nothing to delete.
      keys.addKeyClick(Qt::Key_Home);
      keys.addKeyClick(Qt::Key_Delete);
      QTest::newRow("delete removes the character after the caret") << keys << "2";
    }
    {
      QTestEventList keys = typed("5");
      keys.addKeyClick(Qt::Key_Home);
      // The same key that an empty box refuses is let in here, because a digit already follows it.
      keys.addKeyClick('.');
      QTest::newRow("a point in front of a digit is accepted") << keys << ".5";
    }
    {
      QTestEventList keys = typed("123");
      // Shift+Left from the end selects the 3, and the 9 takes its place. A selection unknown to
      // the model would leave the 3 standing beside the 9.
      keys.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
      keys.addKeyClick('9');
      QTest::newRow("a digit replaces a selection made with the keys") << keys << "129";
    }
    {
      QTestEventList keys = typed("12");
      keys.addKeyClick(Qt::Key_A, Qt::ControlModifier);
      // The selected 12 goes, and the point then finds an empty box, where it is refused as in the
      // first row. What remains is neither a point nor the old 12.
      keys.addKeyClick('.');
      QTest::newRow("a point over the selection deletes it") << keys << "";
    }
    {
      QTestEventList keys = typed("12");
      keys.addKeyClick(Qt::Key_A, Qt::ControlModifier);
      // This also leaves 12 on the clipboard, which the whole program shares, so a test that
      // pastes has to set the clipboard first.
      keys.addKeyClick(Qt::Key_X, Qt::ControlModifier);
      QTest::newRow("cut reaches the box as a change") << keys << "";
    }
  }

  void keysPassTheFilterOnTheirWayIn() {
    QFETCH(QTestEventList, keys);
    QFETCH(QString, shown);
    QLineEdit* box = edit("Txt_ang_L");
    keys.simulate(box);
    QCOMPARE(box->text(), shown);
    // The model is compared apart from the widget, since a filter applied on one side alone would
    // leave the two with different texts.
    QCOMPARE(QString::fromStdU16String(m_shown->form.Txt_ang_L.text()), shown);
    // Refused keys are dropped silently. A row that ran into the maximum value would record a
    // message and fail here.
    QVERIFY(m_shown->messages.shown.empty());
  }

  void maxValueIsAskedWithTheWarningIcon() {
    // The first three keys give 150. The last 1 would make 1501, above 1500, so it is refused with
    // one message and 150 stays.
    QTest::keyClicks(edit("Txt_ang_L"), "1501");
    QCOMPARE(edit("Txt_ang_L")->text(), "150");
    // A failed QCOMPARE leaves the test at once, so shown[0] below is not read from an empty list.
    QCOMPARE(m_shown->messages.shown.size(), 1u);
    QCOMPARE(m_shown->messages.shown[0].caption, "Tarvisk");
    QCOMPARE(m_shown->messages.shown[0].text, "MaxValue is 1500.");
    QCOMPARE(m_shown->messages.shown[0].icon, MessageIcon::Warning);
  }

  void committedInputMethodTextPassesTheFilter_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    // Unicode counts the full-width six as a digit, so a filter built on a general digit test
    // would let it in. Only ASCII digits may pass, also when both kinds arrive in one commit, as
    // in the last row.
    QTest::newRow("a full-width digit is refused") << QStringLiteral("６") << "";
    QTest::newRow("ASCII digits pass one by one") << QStringLiteral("12") << "12";
    QTest::newRow("only the full-width digit is dropped") << QStringLiteral("1２3") << "13";
  }

  void committedInputMethodTextPassesTheFilter() {
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    QLineEdit* box = edit("Txt_F0");
    // An input method delivers its text as one commit without key presses, so a filter that sees
    // key events only would miss it. Sending the event directly needs no input method on the
    // machine.
    QInputMethodEvent event;
    event.setCommitString(committed);
    QApplication::sendEvent(box, &event);
    QCOMPARE(box->text(), shown);
    QCOMPARE(QString::fromStdU16String(m_shown->form.Txt_F0.text()), shown);
  }

  // A copy command carries a control character on X11; read as a key it would delete the
  // selection.
  void copyLeavesTheSelectedText() {
    QLineEdit* box = edit("Txt_ang_f");
    QTest::keyClicks(box, "12");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // The key's text is given by hand as U+0003, because keyClick has no parameter for it.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    QCOMPARE(box->text(), "12");
    QCOMPARE(QString::fromStdU16String(m_shown->form.Txt_ang_f.text()), "12");
    // Shows that the copy really took place, not only that the text survived it.
    QCOMPARE(QGuiApplication::clipboard()->text(), "12");
  }

  // The shortcut arrives as a key event, while the menu's action pastes without any key. Both have
  // to end in the same text.
  void pasteGoesThroughTheBox_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("shortcut") << false;
    QTest::newRow("context menu") << true;
  }

  void pasteGoesThroughTheBox() {
    QFETCH(bool, fromMenu);
    QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
    QLineEdit* box = edit("Txt_ang_L");
    if (fromMenu) {
      const QPoint centre = box->rect().center();
      // The menu has to open without blocking, because the active popup is looked up as soon as
      // sendEvent returns; a menu run with exec would hold the test here.
      QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, box->mapToGlobal(centre));
      QApplication::sendEvent(box, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QAction* paste = nullptr;
      for (QAction* action : menu->actions()) {
        // The entry's text can go on with the shortcut behind a tab, so only its start is
        // compared, in the translation Qt uses for its own line edits.
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
      }
      QVERIFY(paste);
      // Triggered before the menu closes, since a menu that deletes itself on closing takes its
      // actions with it.
      paste->trigger();
      menu->close();
    } else {
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // The paste reaches the box whole and is cut by the box's own length limit.
    QCOMPARE(box->text(), "1234");
    QCOMPARE(QString::fromStdU16String(m_shown->form.Txt_ang_L.text()), "1234");
  }

  // Fifteen tabs for fifteen names: the last one must land on the starting box again, which shows
  // that the round is closed.
  void tabFollowsTheFocusOrder() {
    QCOMPARE(focusName(), "Txtillumination_M0");
    const QStringList order{"Txt_F0",     "Txt_F1",    "TxtWandL_W",        "TxtWandL_H",
                            "TxtWandL_L", "Txt_ang_f", "Txt_ang_L",         "Txt_L_f",
                            "Txt_L_W",    "Txt_L_H",   "ChkCameraSelect",   "OptCameraType(0)",
                            "LstCamera",  "LstLens",   "Txtillumination_M0"};
    QStringList reached;
    for (qsizetype i = 0; i < order.size(); ++i) {
      // The key goes to whichever widget has the focus now; sent to a fixed widget it would not
      // follow the walk.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached << focusName();
    }
    QCOMPARE(reached, order);
  }

  void gettingTheFocusSelectsTheWholeText_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("tab") << false;
    QTest::newRow("mouse click") << true;
  }

  void gettingTheFocusSelectsTheWholeText() {
    QFETCH(bool, byMouse);
    QLineEdit* box = edit("Txt_ang_L");
    QTest::keyClicks(box, "12");
    // The box has to lose the focus before it can gain it again. Txt_ang_f stands just before
    // Txt_ang_L in the tab order, so a single Tab leads back.
    edit("Txt_ang_f")->setFocus(Qt::OtherFocusReason);
    if (byMouse) {
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      // A mouse press sets the caret after the focus has come in, which would undo a selection
      // made at once. Running the pending events lets a selection that was put off take effect
      // before the check.
      QApplication::processEvents();
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(box->selectedText(), "12");
    QCOMPARE(m_shown->form.Txt_ang_L.selStart(), 0u);
    QCOMPARE(m_shown->form.Txt_ang_L.selLength(), 2u);
  }

  // A message box closing hands the focus back to the box that had it.
  void theWindowComingBackIsNoNewFocus() {
    QLineEdit* box = edit("Txt_ang_L");
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, "12");
    // Qt gives this reason when a window becomes active again. Sending the event straight to the
    // box spares the test a second window.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &back);
    // Nothing is selected and the caret still stands behind the 12. Had the whole text been
    // selected, the next digit typed would replace it.
    QCOMPARE(m_shown->form.Txt_ang_L.selLength(), 0u);
    QCOMPARE(m_shown->form.Txt_ang_L.selStart(), 2u);
  }

  // The steps build on one another: the camera type fills the camera list, the camera fills the
  // lens list, and the lens gives the focal length that the angles need.
  void clicksRunTheTypicalRoad() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(0)"), Qt::LeftButton);
    QCOMPARE(widget<QListWidget>("LstCamera")->count(), 22);
    QVERIFY(widget<QRadioButton>("OptCameraType(0)")->isChecked());

    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    QCOMPARE(widget<QListWidget>("LstLens")->count(), 9);
    // This camera is worked out as 1/3 type, so that row stays enabled and the 1/2 type row is
    // switched off.
    QVERIFY(!shownLabel("Lbl_angle_2(1)")->isEnabled());
    QVERIFY(widget<QLabel>("Lbl_angle_3(1)")->isEnabled());
    const QString illumination = widget<QLabel>("LBLMinillumination")->text();
    // The two lines of the caption must be parted by a single newline, with no carriage return
    // left over in the label.
    QVERIFY(!illumination.contains(u'\r'));
    QCOMPARE(illumination.count(u'\n'), 1);

    QVERIFY(clickItem(m_shown->window, "LstLens", "KT-VZ31/8S"));
    QCOMPARE(edit("Txt_ang_f")->text(), "3.8");
    QCOMPARE(edit("Txt_L_f")->text(), "3.8");

    QTest::keyClicks(edit("Txt_ang_L"), "10");
    // W = 4.8 / 3.8 x 10 = 12.63, H = 3.6 / 3.8 x 10 = 9.47, D = 6 / 3.8 x 10 = 15.79;
    // 2 atan(2.4 / 3.8) = 64.56, 2 atan(1.8 / 3.8) = 50.69, 2 atan(3 / 3.8) = 76.57 degrees.
    QCOMPARE(rowTexts("Lbl_angle_3"), QStringList({"12.6", "9.5", "15.8", "64.6", "50.7", "76.6"}));

    // A click on the camera already selected runs the camera's handler again: the lenses are
    // offered anew, none chosen, and the focal length is cleared.
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    QVERIFY(widget<QListWidget>("LstLens")->selectedItems().isEmpty());
    QCOMPARE(edit("Txt_ang_f")->text(), "");
  }

  // No lens is clicked: the camera alone has to bring the 3.8. The last check shows that the
  // handler's writes have not moved the list off the chosen camera.
  void aCameraWithItsOwnLensFillsTheFocalLength() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(1)"), Qt::LeftButton);
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-D610"));
    QCOMPARE(edit("Txt_ang_f")->text(), "3.8");
    QCOMPARE(widget<QListWidget>("LstCamera")->currentItem()->text(), "KT-D610");
  }

  // Getting the focus makes a row current without selecting it; only a key move selects.
  void aKeyMoveInAListSelectsTheItem() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(0)"), Qt::LeftButton);
    auto* cameras = widget<QListWidget>("LstCamera");
    cameras->setFocus(Qt::TabFocusReason);
    // Model and widget are asked separately, as either could take the current row for a choice.
    QCOMPARE(m_shown->form.LstCamera.listIndex(), ListBox::NoItem);
    QVERIFY(cameras->selectedItems().isEmpty());

    // The first Down must choose row 0, not row 1: the row made current by the focus does not
    // count as a step already taken.
    QTest::keyClick(cameras, Qt::Key_Down);
    QCOMPARE(m_shown->form.LstCamera.listIndex(), 0);
    QCOMPARE(cameras->currentRow(), 0);
    // The label has left its bare caption, so the camera's handler ran and not just the list's
    // cursor.
    QVERIFY(shownLabel("Lblccd")->text() != "SensorType     :");
  }

  void uncheckingTheLensSpecificationClearsTheSelection() {
    // Choosing a camera type ticks the check box by itself, and the test relies on this to have
    // something to untick.
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(2)"), Qt::LeftButton);
    auto* check = widget<QCheckBox>("ChkCameraSelect");
    QVERIFY(check->isChecked());
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QVERIFY(!m_shown->form.ChkCameraSelect.ticked());
    // Unselected from the program: no option stays checked although the group is exclusive.
    for (const char* name : {"OptCameraType(0)", "OptCameraType(1)", "OptCameraType(2)"}) {
      QVERIFY2(!widget<QRadioButton>(name)->isChecked(), name);
    }
    QCOMPARE(widget<QListWidget>("LstCamera")->count(), 0);
  }

  // Each row gives a widget and the whole name a screen reader gets. The names have two parts
  // joined by a comma, such as row and column in "1/3type, W[m]".
  void accessibleNamesComeFromTheCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("input box") << "Txt_ang_f"
                               << "f [mm], Calculate [Angle of view] from f and L";
    QTest::newRow("angle value") << "Lbl_angle_3(1)"
                                 << "1/3type, W[m]";
    QTest::newRow("last angle column") << "Lbl_angle_5(6)"
                                       << "1/5type, Diagonal[deg]";
    QTest::newRow("distance value") << "lbl_L_2(1)"
                                    << "1/2type, L[m]";
    // Where the window's captions do not say what a box holds: words with the unit.
    QTest::newRow("given illumination") << "Txtillumination_M0"
                                        << "M0 [lux], Minimum illumination";
    QTest::newRow("converted illumination") << "lblillumination_M1"
                                            << "= M1 [lux], Minimum illumination";
    QTest::newRow("camera list") << "LstCamera"
                                 << "Camera, Camera Type";
    QTest::newRow("second illumination row") << "Txt_F1"
                                             << "at F-number F1, Minimum illumination";
    QTest::newRow("option") << "OptCameraType(2)"
                            << "PTZ Camera, Camera Type";
    QTest::newRow("list") << "LstLens"
                          << "Lens, LensType";
  }

  void accessibleNamesComeFromTheCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    // Searching for the base class QWidget finds any kind of control, so one test serves boxes,
    // labels, lists and options.
    auto* found = m_shown->window.findChild<QWidget*>(name);
    QVERIFY(found);
    QCOMPARE(found->accessibleName(), spoken);
  }

  // The camera handler resets the specification labels and then writes them again: a label
  // shows where the action ends, and one that ends where it began is not drawn again.
  void labelsShowWhereTheActionEnds() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(0)"), Qt::LeftButton);
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    QLabel* sensorType = shownLabel("Lblccd");
    const QString shown = sensorType->text();
    QVERIFY(shown != "SensorType     :");

    PaintCounter paints;
    // Installed after the first choice has been read, so that the counter sees only the second
    // click on the same camera.
    sensorType->installEventFilter(&paints);
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    QCOMPARE(shownLabel("Lblccd")->text(), shown);
    QCOMPARE(paints.painted, 0);
  }

  // A control the model lists but the window does not build or follow would never be shown.
  void everyControlOfTheModelHasAWidgetThatFollowsIt() {
    // The loop goes over the model's own list, so a control added there is covered without a
    // change to this test.
    for (const Control* control : m_shown->form.controls()) {
      const QString name = QString::fromStdString(control->name());
      QVERIFY2(m_shown->window.findChild<QWidget*>(name), qPrintable(name + " has no widget"));
      QVERIFY2(control->observed(), qPrintable(name + " is not followed"));
    }
  }

  void aLabelsToolTipIsShownAndDescribed() {
    // The tip is set on the model only, so both widget texts can have come only through the
    // wiring.
    m_shown->form.Lbl_angle_4[3].setToolTip("diagonal of the scene");
    auto* label = widget<QLabel>("Lbl_angle_4(3)");
    QCOMPARE(label->toolTip(), "diagonal of the scene");
    QCOMPARE(label->accessibleDescription(), "diagonal of the scene");
  }

 private:
  // Gives the six value labels of one row. Counting starts at 1 because index 0 holds the row's
  // caption, and pending events run first because a label takes the model's text only once the
  // action has ended.
  QStringList rowTexts(const char* family) const {
    QApplication::processEvents();
    QStringList texts;
    for (int i = 1; i <= 6; ++i) {
      // The pointer from qPrintable is valid only until the end of this statement, which is long
      // enough for the lookup.
      texts << widget<QLabel>(
                   qPrintable(QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(i)))
                   ->text();
    }
    return texts;
  }

  // Without any focus the name is empty, so a comparison fails with a readable text instead of
  // reading through a null pointer.
  static QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
  }
};

}  // namespace tarvisk

// Creates the QApplication that widgets need and runs the slots. The moc output is included below
// because a Q_OBJECT class defined in a source file needs it there.
QTEST_MAIN(tarvisk::WiringTest)
#include "WiringTest.moc"
