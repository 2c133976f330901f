/*
 * Sends synthetic keys, clicks, input method text and clipboard commands to the real widgets, then
 * compares what the widgets show with what the model behind them holds. In these tests
 * m_shown->window is the widget side and m_shown->form the model side, and many checks read both.
 * Label changes reach the screen through the event loop, so labels that an action has just changed
 * are read through shownLabel() or rowTexts(), which process pending events. A further group of
 * tests grabs pairs of widgets, one drawn with the cheaper code and one by plain Qt, and compares
 * the images.
 */
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTestEventList>

#include "EntryPanelStyle.h"
#include "Fonts.h"
#include "FrmMain.h"
#include "GlyphRunLabel.h"
#include "ListItemDelegate.h"
#include "Look.h"
#include "MainWindow.h"
#include "PaintCounter.h"
#include "RecordedWindow.h"
#include "RecordingMessageBox.h"
#include "ShownWindowTest.h"
#include "WindowLayout.h"

namespace tarvisk {

namespace {

// A window in the window's font for two widgets alike, one drawn the cheaper way and one as Qt
// draws it, to be compared pixel by pixel.
struct DrawnPair {
  // The compared widgets are children of this window and are declared after the pair, so they are
  // destroyed first and take themselves off the window's child list. The window therefore never
  // deletes a widget that lives on the stack.
  QWidget window;
  DrawnPair() {
    window.setFont(windowFont());
    window.resize(600, 120);
  }
  // Grabbing renders a widget into a pixmap even if it was never shown. Images of different size
  // are unequal, so both widgets must be resized alike before the call. The same widget may be
  // passed twice to compare two successive drawings of it.
  static bool sameLook(QWidget& cheap, QWidget& plain) {
    return cheap.grab().toImage() == plain.grab().toImage();
  }
};

}  // namespace

// The wiring between the real widgets and the window model: a person's keys, clicks and
// clipboard commands reach the model, and the model's changes reach the widgets. Each test gets
// a freshly loaded window, shown and active, whose message boxes are only recorded.
class MainWindowTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  void typedKeysReachTheCalculators() {
    QTest::keyClicks(edit("Txt_ang_f"), "6");
    QTest::keyClicks(edit("Txt_ang_L"), "10");

    QCOMPARE(edit("Txt_ang_f")->text(), "6");
    QCOMPARE(edit("Txt_ang_L")->text(), "10");
    // 1/3 type is 4.8 x 3.6 mm (diagonal 6.0): W = 4.8 / 6 x 10, H = 3.6 / 6 x 10, D = 6 / 6 x 10;
    // the angles are 2 atan(2.4 / 6), 2 atan(1.8 / 6), 2 atan(3 / 6) in degrees.
    QCOMPARE(rowTexts("Lbl_angle_3"), QStringList({"8.0", "6.0", "10.0", "43.6", "33.4", "53.1"}));
  }

  // Each row holds a whole key sequence, which is replayed into a box that starts empty, and the
  // text that must be left at the end.
  void keysPassTheFilterOnTheirWayIn_data() {
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("shown");

    const auto typed = [](const char* text) {
      QTestEventList keys;
      keys.addKeyClicks(QString::fromLatin1(text));
      return keys;
    };
    QTest::newRow("a point into an empty box is refused") << typed(".") << "";
    QTest::newRow("letters are refused") << typed("a1b") << "1";
    QTest::newRow("a second point is refused") << typed("0.5.") << "0.5";
    {
      QTestEventList keys = typed("12");
      keys.addKeyClick(Qt::Key_Backspace);
      QTest::newRow("backspace deletes before the caret") << keys << "1";
    }
    {
      // The row fails if Enter changes the text in any way: with the caret at the end and nothing
      // selected, "12" must stay "12".
      QTestEventList keys = typed("12");
      keys.addKeyClick(Qt::Key_Return);
      QTest::newRow("enter is refused without a selection") << keys << "12";
    }
    {
      QTestEventList keys = typed("12");
      keys.addKeyClick(Qt::Key_Home);
      keys.addKeyClick(Qt::Key_Delete);
      QTest::newRow("delete removes the character after the caret") << keys << "2";
    }
    {
      // Home puts the caret before the 5, so the point lands in front and gives ".5". The same key
      // is refused when the box is empty, as the first row shows, so the outcome depends on the
      // text around the caret.
      QTestEventList keys = typed("5");
      keys.addKeyClick(Qt::Key_Home);
      keys.addKeyClick('.');
      QTest::newRow("a point in front of a digit is accepted") << keys << ".5";
    }
    {
      // Shift+Left selects only the last character, so "123" has "3" selected and the 9 turns it
      // into "129".
      QTestEventList keys = typed("123");
      keys.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
      keys.addKeyClick('9');
      QTest::newRow("a digit replaces a selection made with the keys") << keys << "129";
    }
    {
      // The selected "12" goes but no point takes its place, so the result is an empty box and not
      // ".". This agrees with the refusal of a point in an empty box.
      QTestEventList keys = typed("12");
      keys.addKeyClick(Qt::Key_A, Qt::ControlModifier);
      keys.addKeyClick('.');
      QTest::newRow("a point over the selection deletes it") << keys << "";
    }
    {
      QTestEventList keys = typed("12");
      keys.addKeyClick(Qt::Key_A, Qt::ControlModifier);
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
    // The box and the model are compared separately, because a refused key could be kept out of
    // one and still arrive in the other.
    QCOMPARE(QString::fromStdU16String(m_shown->form.Txt_ang_L.text()), shown);
    // Refusing a character has to be silent; a message box for one of these rows would be recorded
    // here.
    QVERIFY(m_shown->messages.shown.empty());
  }

  void maxValueIsAskedWithTheWarningIcon() {
    // The first three keys give 150, which is within the limit. The last would make 1501, above
    // 1500, so that key is dropped and the earlier text stays.
    QTest::keyClicks(edit("Txt_ang_L"), "1501");
    QCOMPARE(edit("Txt_ang_L")->text(), "150");
    // A count of exactly one shows that the three accepted keys asked nothing. It also guards the
    // indexing below, since a failed QCOMPARE leaves the test function.
    QCOMPARE(m_shown->messages.shown.size(), 1u);
    QCOMPARE(m_shown->messages.shown[0].caption, "Tarvisk");
    QCOMPARE(m_shown->messages.shown[0].text, "MaxValue is 1500.");
    QCOMPARE(m_shown->messages.shown[0].icon, MessageIcon::Warning);
  }

  void committedInputMethodTextPassesTheFilter_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a full-width digit is refused") << QStringLiteral("６") << "";
    QTest::newRow("ASCII digits pass one by one") << QStringLiteral("12") << "12";
    // The mixed string shows that a commit is judged character by character: the middle one is
    // dropped while its neighbours stay, so "13" is left rather than nothing or the whole string.
    QTest::newRow("only the full-width digit is dropped") << QStringLiteral("1２3") << "13";
  }

  void committedInputMethodTextPassesTheFilter() {
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    QLineEdit* box = edit("Txt_F0");
    // An input method delivers its text in one event without key presses, so this road into the
    // box is separate from the one the typed keys take. sendEvent() handles it before returning,
    // and the result can be read at once.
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
    // Everything is selected first, so that a control character taken for a key would have
    // something to delete and the text check below would notice.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    QCOMPARE(box->text(), "12");
    QCOMPARE(QString::fromStdU16String(m_shown->form.Txt_ang_f.text()), "12");
    // Unchanged text alone would also pass if the command had been swallowed; the clipboard shows
    // that the copy took place.
    QCOMPARE(QGuiApplication::clipboard()->text(), "12");
  }

  void pasteGoesThroughTheBox_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("shortcut") << false;
    QTest::newRow("context menu") << true;
  }

  void pasteGoesThroughTheBox() {
    QFETCH(bool, fromMenu);
    // Six digits are more than the box takes, so the cut is visible. The four that remain make
    // 1234, which is below the 1500 limit of this box.
    QGuiApplication::clipboard()->setText(QStringLiteral("123456"));
    QLineEdit* box = edit("Txt_ang_L");
    if (fromMenu) {
      const QPoint centre = box->rect().center();
      QContextMenuEvent event(QContextMenuEvent::Keyboard, centre, box->mapToGlobal(centre));
      QApplication::sendEvent(box, &event);
      // QLineEdit opens its context menu with popup(), which does not wait for a choice, so the
      // menu is already open here and can be found as the active popup.
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      QAction* paste = nullptr;
      for (QAction* action : menu->actions()) {
        // The text is translated in QLineEdit's own context, as the menu does it, so the search
        // works in other languages too. Only the start is compared because Qt may append the
        // shortcut to the action's text.
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
      }
      QVERIFY(paste);
      paste->trigger();
      menu->close();
    } else {
      QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // The paste reaches the box whole and is cut by the box's own length limit.
    QCOMPARE(box->text(), "1234");
    // The model must hold the shortened text, not the six digits that were on the clipboard.
    QCOMPARE(QString::fromStdU16String(m_shown->form.Txt_ang_L.text()), "1234");
  }

  void tabFollowsTheFocusOrder() {
    QCOMPARE(focusName(), "Txtillumination_M0");
    // The list ends with the box the test starts from, so its fifteen steps prove a closed round.
    // Only one option button appears in it: the camera type group is a single tab stop, and the
    // next Tab goes on to the camera list.
    const QStringList order{"Txt_F0",     "Txt_F1",    "TxtWandL_W",        "TxtWandL_H",
                            "TxtWandL_L", "Txt_ang_f", "Txt_ang_L",         "Txt_L_f",
                            "Txt_L_W",    "Txt_L_H",   "ChkCameraSelect",   "OptCameraType(0)",
                            "LstCamera",  "LstLens",   "Txtillumination_M0"};
    QStringList reached;
    for (qsizetype i = 0; i < order.size(); ++i) {
      // The focus widget is looked up again in each round, because each key has to go to the
      // widget the previous Tab reached.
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
    // The focus goes to the box directly before Txt_ang_L in the tab order, so a single Tab brings
    // it back in the keyboard case.
    edit("Txt_ang_f")->setFocus(Qt::OtherFocusReason);
    if (byMouse) {
      // A press in a QLineEdit also places the caret, which would undo a selection made when the
      // focus arrived. Pending events are processed before the selection is read, so the final
      // state is what counts.
      QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
      QApplication::processEvents();
    } else {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(box->selectedText(), "12");
    // The model has to report the same selection as the widget: start 0 and length 2 for "12".
    QCOMPARE(m_shown->form.Txt_ang_L.selStart(), 0u);
    QCOMPARE(m_shown->form.Txt_ang_L.selLength(), 2u);
  }

  // A message box closing hands the focus back to the box that had it.
  void theWindowComingBackIsNoNewFocus() {
    QLineEdit* box = edit("Txt_ang_L");
    // The box is still empty when it gets the focus here, so nothing is selected, and typing "12"
    // leaves the caret at 2.
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box, "12");
    // The reason in the event is what sets this case apart. Treated as a new focus it would select
    // the whole text and give start 0 and length 2, whereas the caret must stay at 2 with length
    // 0.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &back);
    QCOMPARE(m_shown->form.Txt_ang_L.selLength(), 0u);
    QCOMPARE(m_shown->form.Txt_ang_L.selStart(), 2u);
  }

  void clicksRunTheTypicalRoad() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(0)"), Qt::LeftButton);
    QCOMPARE(widget<QListWidget>("LstCamera")->count(), 22);
    QVERIFY(widget<QRadioButton>("OptCameraType(0)")->isChecked());

    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    QCOMPARE(widget<QListWidget>("LstLens")->count(), 9);
    // This camera greys row 2 of the angle table and leaves row 3 enabled. shownLabel() processes
    // the pending events, so the plain lookups on the next lines read the settled state as well.
    QVERIFY(!shownLabel("Lbl_angle_2(1)")->isEnabled());
    QVERIFY(widget<QLabel>("Lbl_angle_3(1)")->isEnabled());
    const QString illumination = widget<QLabel>("LBLMinillumination")->text();
    // The label must show exactly two lines, separated by a bare newline; a carriage return left
    // in the text would fail here.
    QVERIFY(!illumination.contains(u'\r'));
    QCOMPARE(illumination.count(u'\n'), 1);

    QVERIFY(clickItem(m_shown->window, "LstLens", "KT-VZ31/8S"));
    // One click on a lens fills the focal length of both calculators, and the angle calculation
    // below uses this 3.8 without its being typed.
    QCOMPARE(edit("Txt_ang_f")->text(), "3.8");
    QCOMPARE(edit("Txt_L_f")->text(), "3.8");

    QTest::keyClicks(edit("Txt_ang_L"), "10");
    // W = 4.8 / 3.8 x 10 = 12.63, H = 3.6 / 3.8 x 10 = 9.47, D = 6 / 3.8 x 10 = 15.79;
    // 2 atan(2.4 / 3.8) = 64.56, 2 atan(1.8 / 3.8) = 50.69, 2 atan(3 / 3.8) = 76.57 degrees.
    QCOMPARE(rowTexts("Lbl_angle_3"), QStringList({"12.6", "9.5", "15.8", "64.6", "50.7", "76.6"}));

    // A click on the camera already selected runs the camera's handler again: the lenses are
    // offered anew, none chosen, and the focal length is cleared.
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    // selectedItems() is asked rather than the current item, because a list can have a current row
    // that is not selected.
    QVERIFY(widget<QListWidget>("LstLens")->selectedItems().isEmpty());
    QCOMPARE(edit("Txt_ang_f")->text(), "");
  }

  void aCameraWithItsOwnLensFillsTheFocalLength() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(1)"), Qt::LeftButton);
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-D610"));
    // No lens is clicked in this test, so the 3.8 can come only from choosing the camera.
    QCOMPARE(edit("Txt_ang_f")->text(), "3.8");
    QCOMPARE(widget<QListWidget>("LstCamera")->currentItem()->text(), "KT-D610");
  }

  // Getting the focus makes a row current without selecting it; only a key move selects.
  void aKeyMoveInAListSelectsTheItem() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(0)"), Qt::LeftButton);
    auto* cameras = widget<QListWidget>("LstCamera");
    cameras->setFocus(Qt::TabFocusReason);
    // The model must not take the row made current by the focus for a choice, or merely tabbing
    // through the list would pick a camera.
    QCOMPARE(m_shown->form.LstCamera.listIndex(), ListBox::NoItem);
    QVERIFY(cameras->selectedItems().isEmpty());

    // One Down has to choose row 0 on both sides; it must not step on from the row made current by
    // the focus to row 1.
    QTest::keyClick(cameras, Qt::Key_Down);
    QCOMPARE(m_shown->form.LstCamera.listIndex(), 0);
    QCOMPARE(cameras->currentRow(), 0);
    // The compared text is the label's bare caption without a value, so any difference shows that
    // the camera's data was written after the key.
    QVERIFY(shownLabel("Lblccd")->text() != "SensorType     :");
  }

  void uncheckingTheLensSpecificationClearsTheSelection() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(2)"), Qt::LeftButton);
    auto* check = widget<QCheckBox>("ChkCameraSelect");
    // The box has to be ticked at this point, or the click below would tick it instead of clearing
    // it.
    QVERIFY(check->isChecked());
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    QVERIFY(!m_shown->form.ChkCameraSelect.ticked());
    // Unselected from the program: no option stays checked although the group is exclusive.
    for (const char* name : {"OptCameraType(0)", "OptCameraType(1)", "OptCameraType(2)"}) {
      // An exclusive button group normally refuses to uncheck its checked button, so clearing all
      // three needs more than setChecked(false) on that one.
      QVERIFY2(!widget<QRadioButton>(name)->isChecked(), name);
    }
    QCOMPARE(widget<QListWidget>("LstCamera")->count(), 0);
  }

  void theWindowSizeIsFixed() {
    QCOMPARE(m_shown->window.windowTitle(), "Tarvisk Ver1.0.0.32");
    // 12150 x 9780 twips at 15 twips to the pixel.
    const QSize client(810, 652);
    QCOMPARE(m_shown->window.size(), client);
    QCOMPARE(m_shown->window.minimumSize(), client);
    QCOMPARE(m_shown->window.maximumSize(), client);
    // Minimum and maximum size are equal, and Qt bounds resize() by them, so asking for 900 x 700
    // leaves 810 x 652.
    m_shown->window.resize(900, 700);
    QCOMPARE(m_shown->window.size(), client);
    const Qt::WindowFlags flags = m_shown->window.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!m_shown->window.windowIcon().isNull());
    // Drawn at the size asked for: the camera in the middle, transparency in the corner.
    const QImage icon = m_shown->window.windowIcon().pixmap(QSize(48, 48)).toImage();
    // QIcon may return a smaller pixmap than asked for. The size is therefore checked before the
    // pixels, which also keeps the point (24, 24) inside the image.
    QCOMPARE(icon.size(), QSize(48, 48));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(24, 24)), 255);
  }

  void hiddenLabelsStayHidden() {
    QTest::mouseClick(widget<QRadioButton>("OptCameraType(0)"), Qt::LeftButton);
    // Choosing a camera and a lens makes the handlers write into the hidden labels too, and
    // writing a text must not make them visible.
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    QVERIFY(clickItem(m_shown->window, "LstLens", "KT-VZ31/8S"));
    for (const char* name : {"Lblfmax", "Lblfmin", "LblPic_a", "LblPic_b", "LblPic_ab"}) {
      QVERIFY2(!widget<QLabel>(name)->isVisible(), name);
    }
    // The hidden label still receives its value, so hiding affects the drawing only and not the
    // flow of data into the widget.
    QCOMPARE(shownLabel("Lblfmax")->text(), "f_max [mm]     :8.0");
    // A visible neighbour proves that the checks above do not pass merely because the whole window
    // is hidden.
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
    // This box lies over a frame but is a child of the window, so its place is given in window
    // coordinates.
    QTest::newRow("check box over the frame") << "ChkCameraSelect"
                                              << "FrmMain" << QRect(664, 472, 137, 17);
    QTest::newRow("picture") << "Image1"
                             << "FrmMain" << QRect(24, 32, 520, 267);
    QTest::newRow("static caption") << "Label1(2)"
                                    << "Fraillumination" << QRect(96, 40, 65, 17);
    QTest::newRow("two-pixel line") << "Line12"
                                    << "Frame2" << QRect(120, 31, 112, 2);
    // The width is a single pixel, so a rounding error of one would make the line vanish or double
    // it.
    QTest::newRow("one-pixel line") << "Line4(1)"
                                    << "FraAngle" << QRect(212, 16, 1, 112);
  }

  void controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    auto* found = m_shown->window.findChild<QWidget*>(name);
    QVERIFY(found);
    // geometry() is relative to the parent, so the rectangle means something only together with
    // the right container.
    QCOMPARE(found->parentWidget()->objectName(), container);
    QCOMPARE(found->geometry(), place);
  }

  void nothingIsCutByTheEdgeOfItsContainer() {
    for (QWidget* child : m_shown->window.findChildren<QWidget*>()) {
      // Invisible widgets and menus are left out because they take up no room in a container.
      if (!child->isVisible() || qobject_cast<QMenu*>(child)) continue;
      QWidget* parent = child->parentWidget();
      // Only direct children of the window or of a group box are placed by the layout. Deeper
      // widgets, such as the inside of a list, are arranged by Qt itself.
      if (parent != &m_shown->window && !qobject_cast<QGroupBox*>(parent)) continue;
      QVERIFY2(parent->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    // Qt keeps sibling widgets in stacking order in children(), the later ones on top. The check
    // box has to come after the frame it overlaps, or the frame would cover it and take its
    // clicks.
    const QObjectList stacking = m_shown->window.children();
    QVERIFY(stacking.indexOf(widget<QWidget>("ChkCameraSelect")) >
            stacking.indexOf(widget<QWidget>("FraCameraSlect")));
  }

  void looksFollowTheDesign() {
    QLineEdit* box = edit("Txt_L_H");
    QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 128));
    QVERIFY(box->alignment() & Qt::AlignRight);
    auto* result = widget<QLabel>("lblillumination_M1");
    QCOMPARE(result->palette().color(QPalette::Window), QColor(0, 255, 255));
    QVERIFY(result->alignment() & Qt::AlignRight);
    QCOMPARE(result->frameShape(), QFrame::Box);

    QVERIFY(widget<QLabel>("Lbl_L3(1)")->font().bold());
    QVERIFY(widget<QLabel>("Lbl_L3(1)")->alignment() & Qt::AlignRight);
    QVERIFY(!widget<QLabel>("Lbl_L3(0)")->font().bold());
    // The sizes have fractions, so pointSizeF() is needed, as pointSize() gives whole numbers
    // only. At 96 dots per inch they come to whole pixels: 15.75 x 96 / 72 = 21 and 9.75 x 96 / 72
    // = 13.
    QCOMPARE(widget<QLabel>("Label2(2)")->font().pointSizeF(), 15.75);
    QCOMPARE(widget<QLabel>("Label3")->font().pointSizeF(), 9.75);
    QVERIFY(widget<QLabel>("Label3")->font().bold());

    // QSKIP leaves the function, so the checks that do not depend on installed fonts stand above
    // it.
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAGothic"))) QSKIP("IPA fonts not installed");
    QCOMPARE(QFontInfo(box->font()).family(), "IPAGothic");
    QCOMPARE(QFontInfo(widget<QLabel>("Label3")->font()).family(), "IPAPGothic");
  }

  // The expected names run from the nearest caption outwards: the widget's own or its row's
  // caption, then the column's where there is one, then in some rows the title of the frame. For
  // example, index 1 in row 3 is "1/3type, W[m]", and index 6 in row 5 is the diagonal angle.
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
    QTest::newRow("second illumination row") << "Txt_F1"
                                             << "=, Lux at F, Minimum illumination";
    QTest::newRow("option") << "OptCameraType(2)"
                            << "PTZ Camera, Camera Type";
    QTest::newRow("list") << "LstLens"
                          << "LensType, Camera/Lens Specification";
  }

  void accessibleNamesComeFromTheCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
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
    // The filled text must differ from the reset text. If they were equal, a second click that
    // changed nothing would prove nothing about the reset in between.
    QVERIFY(shown != "SensorType     :");

    PaintCounter paints;
    // The counter is installed after the first change has been shown, so the drawing caused by
    // that change is not counted.
    sensorType->installEventFilter(&paints);
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    // shownLabel() runs the event loop, so a repaint caused by the second click would have
    // happened before the count is read.
    QCOMPARE(shownLabel("Lblccd")->text(), shown);
    QCOMPARE(paints.painted, 0);
  }

  void noStaticCaptionIsCut() {
    for (const StaticCaption& caption : staticCaptions()) {
      // The name is built from pointer and length, so it does not have to end in a zero character.
      const QString name = QString::fromLatin1(caption.place.name.data(),
                                               static_cast<qsizetype>(caption.place.name.size()));
      auto* label = m_shown->window.findChild<QLabel*>(name);
      QVERIFY2(label, qPrintable(name));
      // sizeHint() is the width the text needs in the label's actual font, so a wider substitute
      // font can make this fail.
      QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
    }
  }

  // The cheaper drawing of labels, input boxes and list items looks exactly like Qt's own.
  void glyphRunLabelsLookLikeQLabels_data() {
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("enabled");
    const QSize cell(41, 17);
    QTest::newRow("result value") << Look::Value << "12.6" << cell << true;
    QTest::newRow("negative value, greyed") << Look::Value << "-1.5" << cell << false;
    // The text is meant to overrun the 41 pixels, so that the clipping is compared too.
    QTest::newRow("value wider than its cell") << Look::Value << "123456.7" << cell << true;
    QTest::newRow("row caption, greyed") << Look::Caption << "1/3type" << cell << false;
    // This row covers a line break together with a run of leading blanks, both of which decide
    // where the glyphs of the second line stand.
    QTest::newRow("two-line specification")
        << Look::Caption << "Min illum       :0.6lux(Color)\n                 0.08lux(B/W) at F1.4"
        << QSize(265, 33) << true;
    QTest::newRow("blanks before a colon")
        << Look::Caption << "SensorType     :1/3" << QSize(257, 17) << true;
    QTest::newRow("large equals sign") << Look::EqualsSign << "=" << cell << true;
    QTest::newRow("maker's name") << Look::Maker << "Morvane" << QSize(201, 17) << true;
    QTest::newRow("converted illumination in its box")
        << Look::Result << "12.5" << QSize(57, 17) << true;
    QTest::newRow("text beyond ASCII") << Look::Caption << QStringLiteral("3 µm") << cell << true;
  }

  void glyphRunLabelsLookLikeQLabels() {
    QFETCH(Look, look);
    QFETCH(QString, text);
    QFETCH(QSize, size);
    QFETCH(bool, enabled);
    DrawnPair pair;
    GlyphRunLabel cheap(&pair.window);
    QLabel plain(&pair.window);
    // Both labels go through the same calls in the same order, so only their drawing can differ.
    // The list type is spelled out because the two pointers have different types.
    // QLabel::setText() is not virtual, so both labels get their text through the base class.
    for (QLabel* label : std::initializer_list<QLabel*>{&cheap, &plain}) {
      applyLook(*label, look);
      label->resize(size);
      label->setEnabled(enabled);
      label->setText(text);
    }
    QVERIFY(DrawnPair::sameLook(cheap, plain));
  }

  void copiedEntryPanelsLookAsDrawn_data() {
    QTest::addColumn<bool>("focused");
    QTest::newRow("without the focus") << false;
    QTest::newRow("with the focus") << true;
  }

  void copiedEntryPanelsLookAsDrawn() {
    QFETCH(bool, focused);
    DrawnPair pair;
    // setStyle() does not take ownership. The style is declared before the input boxes so that it
    // is destroyed after them.
    EntryPanelStyle style;
    // This box holds the focus in the unfocused case, so that neither of the compared boxes has
    // it.
    QLineEdit elsewhere(&pair.window);
    elsewhere.move(300, 0);
    QLineEdit cheap(&pair.window);
    QLineEdit plain(&pair.window);
    cheap.setStyle(&style);
    for (QLineEdit* edit : {&cheap, &plain}) {
      applyLook(*edit, Look::Entry);
      edit->resize(41, 18);
      edit->setText(QStringLiteral("12.5"));
    }
    pair.window.show();
    // A widget has the focus only while its window is active, so without this wait the focused
    // case could compare two unfocused boxes.
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    const auto drawn = [&](QLineEdit& edit) {
      (focused ? static_cast<QWidget&>(edit) : elsewhere).setFocus(Qt::OtherFocusReason);
      // The first drawing fills the copy that the second one shows.
      edit.grab();
      return edit.grab().toImage();
    };
    // Each call sets the focus itself before drawing, so the result does not depend on which of
    // the two boxes is drawn first.
    QCOMPARE(drawn(cheap), drawn(plain));
  }

  void copiedListItemsLookAsDrawn() {
    DrawnPair pair;
    QListWidget cheap(&pair.window);
    QListWidget plain(&pair.window);
    // A view does not own its delegate; the list is given as parent so that it deletes it.
    cheap.setItemDelegate(new ListItemDelegate(&cheap));
    for (QListWidget* list : {&cheap, &plain}) {
      list->setGeometry(0, 0, 129, 112);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // The third name is too long for a list 129 pixels wide, so the treatment of overlong text
      // is compared as well. Row 1 is made current to include a highlighted item.
      list->addItems({"KT-B610", "KT-N510", "KT-N900 partial scan with a long name", "KT-VZ31/8S"});
      list->setCurrentRow(1);
    }
    // Drawn twice, so that the second drawing is the copy.
    QVERIFY(DrawnPair::sameLook(cheap, cheap));
    // After the two drawings above, this grab shows the copied items next to those Qt draws
    // directly.
    QVERIFY(DrawnPair::sameLook(cheap, plain));
  }

  // A control the model lists but the window does not build or follow would never be shown.
  void everyControlOfTheModelHasAWidgetThatFollowsIt() {
    for (const Control* control : m_shown->form.controls()) {
      const QString name = QString::fromStdString(control->name());
      QVERIFY2(m_shown->window.findChild<QWidget*>(name), qPrintable(name + " has no widget"));
      // Finding a widget by name proves only that it was built. A control must also have an
      // observer, or its later changes would not reach that widget.
      QVERIFY2(control->observed(), qPrintable(name + " is not followed"));
    }
  }

  void aLabelsToolTipIsShownAndDescribed() {
    // The tip is set on the model only. It is read back with widget() and not with shownLabel(),
    // so it has to arrive without waiting for the event loop as label texts do.
    m_shown->form.Lbl_angle_4[3].setToolTip("diagonal of the scene");
    auto* label = widget<QLabel>("Lbl_angle_4(3)");
    QCOMPARE(label->toolTip(), "diagonal of the scene");
    QCOMPARE(label->accessibleDescription(), "diagonal of the scene");
  }

 private:
  // A label as it stands once the event loop has shown the label changes of the last action.
  QLabel* shownLabel(const char* name) const {
    QApplication::processEvents();
    return widget<QLabel>(name);
  }

  // Reads the cells 1 to 6 of a table row: width, height and diagonal of the scene, then the three
  // angles in the same order. Events are processed once beforehand, so all six texts belong to the
  // same finished calculation.
  QStringList rowTexts(const char* family) const {
    QApplication::processEvents();
    QStringList texts;
    for (int i = 1; i <= 6; ++i) {
      texts << widget<QLabel>(
                   qPrintable(QStringLiteral("%1(%2)").arg(QLatin1String(family)).arg(i)))
                   ->text();
    }
    return texts;
  }

  static QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    // With no focus widget the name is empty, so a comparison fails with a readable message
    // instead of following a null pointer.
    return focus ? focus->objectName() : QString();
  }
};

}  // namespace tarvisk

// The moc output is included below because the Q_OBJECT class is defined in this source file, and
// the generated code needs its full definition first.
QTEST_MAIN(tarvisk::MainWindowTest)
#include "MainWindowTest.moc"
