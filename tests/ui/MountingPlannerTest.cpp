/*
 * Drives the mounting planner with key, mouse, clipboard and accessibility events and compares its
 * widgets with the model behind them. init() gives each test a new PlannedWindow, and
 * openWithShortcut() opens the planner from it as a person would. Widgets are found by object
 * name; expected texts are literals or come from m_shown->planner, so a label is checked against
 * the model as well as against what it said before. The model outlives a planner window, which
 * some tests use by closing and reopening one. A closed planner is deleted later, so those tests
 * deliver the deletion themselves or watch it through a QPointer.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "RecordedWindow.h"
#include "common/Fonts.h"
#include "planner/MountingPlanner.h"
#include "planner/PlannerLauncher.h"
#include "planner/PlannerWindow.h"
#include "planner/SideView.h"
#include "planner/TopView.h"

namespace tarvisk {

// The planner on the real widgets: how it opens from the main window, that typing reaches the
// model and the figures and drawing follow, that the main window's selection is followed, and
// that no message box ever opens.
class MountingPlannerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  // Runs before each test, so no typed text, choice or open planner carries over. The wait is
  // needed because a shortcut works only in an active window. If a check fails here, Qt Test skips
  // the test function.
  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    m_launcher = m_shown->window.plannerLauncher();
    m_shown->window.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
  }

  // After this m_launcher must not be used until init() sets it again.
  void cleanup() { m_shown.reset(); }

  void theShortcutOpensOnePlannerAndAskingAgainRaisesIt() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    QVERIFY(planner->isVisible());
    QVERIFY(planner->isWindow());
    // The planner must not block the main window, so no modal widget may be up and the main window
    // must still take input.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_shown->window.isEnabled());

    // The second request goes to the main window, too. The same pointer and a count of one show
    // that the open planner was used again.
    QTest::keyClick(&m_shown->window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_launcher->planner(), planner);
    QCOMPARE(plannerWindows(), 1);
  }

  // In a frame's or a box's menu, between the density levels and "About Tarvisk", each group
  // behind its separator; the diagram's menu holds the command alone.
  void theFramesBoxesAndDiagramOfferPlanMountingWithItsShortcut() {
    // Right-clicks the middle of a widget and returns its menu's texts, with a bar for each
    // separator. The menu is looked up straight after sendEvent(), so it has to be a popup that
    // does not block. An empty list means that none opened. The menu is closed before returning,
    // so that the next target starts without a popup.
    const auto entriesOf = [](QWidget* target) {
      QContextMenuEvent rightClick(QContextMenuEvent::Mouse, target->rect().center(),
                                   target->mapToGlobal(target->rect().center()));
      QApplication::sendEvent(target, &rightClick);
      QStringList entries;
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return entries;
      for (QAction* entry : menu->actions()) {
        entries << (entry->isSeparator() ? QStringLiteral("|") : entry->text());
      }
      menu->close();
      return entries;
    };
    // The end that both kinds of menu share. The entries before it are not compared, but there
    // must be some.
    const QStringList laterGroups{QStringLiteral("|"),          QStringLiteral("Density levels"),
                                  QStringLiteral("|"),          QStringLiteral("Read results"),
                                  QStringLiteral("|"),          QStringLiteral("Plan mounting…"),
                                  QStringLiteral("Site plan…"), QStringLiteral("|"),
                                  QStringLiteral("Help"),       QStringLiteral("About Tarvisk")};
    for (const char* name : {"Lbl_angle_3(1)", "Txt_L_f"}) {
      auto* target = m_shown->window.findChild<QWidget*>(QString::fromLatin1(name));
      QVERIFY2(target, name);
      const QStringList entries = entriesOf(target);
      QVERIFY2(entries.size() > laterGroups.size(), name);
      // Takes as many entries from the end as laterGroups has, which is ten: in a menu of 13,
      // mid(3) starts at the fourth.
      QCOMPARE(entries.mid(entries.size() - laterGroups.size()), laterGroups);
    }
    QCOMPARE(entriesOf(m_shown->window.findChild<QWidget*>(QStringLiteral("Image1"))),
             (QStringList{QStringLiteral("Plan mounting…"), QStringLiteral("Site plan…")}));

    auto* plan = m_shown->window.findChild<QAction*>(QStringLiteral("PlanMounting"));
    QVERIFY(plan);
    QCOMPARE(plan->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    // Having a shortcut is not enough for a context menu to show it; this property has to allow it
    // as well.
    QVERIFY(plan->isShortcutVisibleInContextMenu());
  }

  void typingReachesTheModelAndTheFiguresAndDrawingFollow() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    auto* height = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
    auto* nearEdge = planner->findChild<QLabel*>(QStringLiteral("LblNearEdge"));
    QVERIFY(height && nearEdge);
    const QString nearBefore = nearEdge->text();
    const QImage drawingBefore = planner->sideView().grab().toImage();

    height->selectAll();
    // The second point and the letter are refused one at a time while the rest is kept, which
    // leaves 6.5 in the box and in the model.
    QTest::keyClicks(height, QStringLiteral("6.5.x"));
    QCOMPARE(m_shown->planner.TxtCameraHeight.text(), "6.5");
    QCOMPARE(height->text(), QStringLiteral("6.5"));
    QCOMPARE(nearEdge->text(), QString::fromStdString(m_shown->planner.LblNearEdge.caption()));
    // A label and a model that both stood still would pass the comparison above, so the text must
    // also have changed.
    QVERIFY(nearEdge->text() != nearBefore);
    QApplication::processEvents();
    QVERIFY(planner->sideView().grab().toImage() != drawingBefore);
  }

  // Keys as a German layout sends them: the keypad's decimal key is Key_Comma with the keypad
  // modifier and the text ","; under X11 a Ctrl key carries its control character.
  void aGermanLayoutsCommasAreTheDecimalMarkAndRefusalsAreTold() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    auto* height = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
    auto* tilt = planner->findChild<QLineEdit*>(QStringLiteral("TxtTilt"));
    auto* notice = planner->findChild<QLabel*>(QStringLiteral("LblNotice"));
    QVERIFY(height && tilt && notice);
    height->setFocus();
    height->selectAll();
    QTest::keyClick(height, Qt::Key_2);
    // sendKeyEvent() sets the key, its text and its modifiers separately, where keyClick() derives
    // the text from the key. The comma must arrive as a point, so 2, comma and 5 read 2.5.
    QTest::sendKeyEvent(QTest::Click, height, Qt::Key_Comma, QStringLiteral(","),
                        Qt::KeypadModifier);
    QTest::keyClick(height, Qt::Key_5);
    QCOMPARE(height->text(), QStringLiteral("2.5"));
    QCOMPARE(m_shown->planner.TxtCameraHeight.text(), "2.5");
    // Without the keypad modifier the comma is a decimal mark as well. The box already has one, so
    // this one is refused and the notice says why.
    QTest::sendKeyEvent(QTest::Click, height, Qt::Key_Comma, QStringLiteral(","), Qt::NoModifier);
    QCOMPARE(height->text(), QStringLiteral("2.5"));
    QCOMPARE(notice->text(), QStringLiteral("A number has one decimal mark"));

    // A paste is tidied before it is taken: the blanks go and the comma becomes a point, so " 4,5
    // " gives 4.5. Character 22 is the control character of Ctrl+V.
    QGuiApplication::clipboard()->setText(QStringLiteral(" 4,5 "));
    height->selectAll();
    QTest::sendKeyEvent(QTest::Click, height, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    QCOMPARE(height->text(), QStringLiteral("4.5"));
    // Eight characters are one too many. The paste is refused whole, not cut to seven, and the
    // selected 4.5 it would have replaced stays.
    QGuiApplication::clipboard()->setText(QStringLiteral("12345678"));
    height->selectAll();
    QTest::sendKeyEvent(QTest::Click, height, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    QCOMPARE(height->text(), QStringLiteral("4.5"));
    QCOMPARE(notice->text(), QStringLiteral("At most 7 characters"));
    // A single undo leads from 4.5 back to 2.5, so the refused paste must not have left a step of
    // its own.
    QTest::sendKeyEvent(QTest::Click, height, Qt::Key_Z, QString(QChar(26)), Qt::ControlModifier);
    QCOMPARE(height->text(), QStringLiteral("2.5"));

    auto* noticeTime = planner->findChild<QTimer*>(QStringLiteral("NoticeTime"));
    // The notice goes away by this timer, which must leave at least two seconds for reading it.
    QVERIFY(noticeTime && noticeTime->isActive());
    QVERIFY(noticeTime->interval() >= 2000);
    m_shown->planner.OptAim.click(MountingPlanner::TypedTilt);
    tilt->setFocus();
    tilt->selectAll();
    const QString tiltBefore = tilt->text();
    // The minus is refused as it is typed, although the whole text is selected, so the old tilt
    // must not be lost to it.
    QTest::keyClick(tilt, Qt::Key_Minus);
    QCOMPARE(tilt->text(), tiltBefore);
    QCOMPARE(notice->text(), QStringLiteral("The tilt is 0 to 90° below the horizontal"));
    // Setting the interval of a running timer starts it again with the new value, so the test need
    // not wait out the full time.
    noticeTime->setInterval(1);
    QTRY_COMPARE(notice->text(), QString());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void theMainWindowsSelectionIsFollowed() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    auto* chosen = planner->findChild<QRadioButton*>(QStringLiteral("OptCameraSource(0)"));
    QVERIFY(chosen);
    // Until the main window has a camera chosen, there is nothing to plan for here. The option is
    // disabled, and a tooltip must be there to go with it.
    QVERIFY(!chosen->isEnabled());
    QVERIFY(!chosen->toolTip().isEmpty());

    // The planner is already open at this point, so these choices have to reach it while it is
    // showing.
    m_shown->form.OptCameraType.click(0);
    QVERIFY(clickItem(m_shown->window, "LstCamera", "KT-B610"));
    QVERIFY(clickItem(m_shown->window, "LstLens", "KT-VZ31/8S"));
    QVERIFY(chosen->isEnabled());
    // The option was not clicked: it becomes the chosen one as soon as the main window's selection
    // makes it available.
    QVERIFY(chosen->isChecked());
    QCOMPARE(planner->findChild<QLabel*>(QStringLiteral("LblChosenCamera"))->text(),
             QStringLiteral("KT-B610 with KT-VZ31/8S, 1/3type"));
    auto* pixels = planner->findChild<QLineEdit*>(QStringLiteral("TxtPixels"));
    QCOMPARE(pixels->text(), QStringLiteral("752"));
    // The pixel count now comes from the chosen camera, so it is shown but cannot be typed over.
    QVERIFY(!pixels->isEnabled());
    QCOMPARE(planner->findChild<QLineEdit*>(QStringLiteral("TxtFocalLength"))->text(),
             QStringLiteral("4.0"));
  }

  void badInputIsToldInTheStatusLineNeverInAMessageBox() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    auto* height = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
    auto* status = planner->findChild<QLabel*>(QStringLiteral("LblStatus"));
    height->selectAll();
    // An empty box is a missing value, not a zero: the status line asks for it and the density
    // shows a dash.
    QTest::keyClick(height, Qt::Key_Backspace);
    QCOMPARE(status->text(), QStringLiteral("Type the camera's mounting height"));
    QCOMPARE(planner->findChild<QLabel*>(QStringLiteral("LblDensity"))->text(),
             QStringLiteral("–"));
    // The box is empty here, so these keys make exactly 1.0. That is a proper number, yet it gives
    // no plan, and the status line has to tell this case apart from a missing height.
    QTest::keyClicks(height, QStringLiteral("1.0"));
    QCOMPARE(status->text(), QStringLiteral("The target is not below the camera"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The record of messages is checked along with the modal widget, so a message that opened no
    // widget would fail the test too.
    QVERIFY(m_shown->messages.shown.empty());
  }

  void itsDensityLevelsEntriesChangeTheSharedChoice() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    // The density levels are a submenu of the bar's first menu. For a plain entry menu() is null,
    // so the loop below tests it before looking at the text.
    QMenu* plan = planner->findChild<QMenuBar*>()->actions().front()->menu();
    QVERIFY(plan);
    QMenu* levels = nullptr;
    for (QAction* entry : plan->actions()) {
      if (entry->menu() && entry->text() == QStringLiteral("Density levels"))
        levels = entry->menu();
    }
    QVERIFY(levels);
    QCOMPARE(levels->actions().size(), 2);
    // The choice is made in the planner but held in m_shown->density. The planner's level names
    // must follow it without being opened again.
    levels->actions().at(1)->trigger();
    QCOMPARE(m_shown->density.standard(), DensityStandard::En2015);
    QCOMPARE(planner->findChild<QLabel*>(QStringLiteral("LblLevelName(0)"))->text(),
             QStringLiteral("Inspect (1000 px/m)"));
    // The label numbered 6 has nothing to show under this standard and must be hidden, not left
    // with an earlier text.
    QVERIFY(planner->findChild<QLabel*>(QStringLiteral("LblLevelName(6)"))->isHidden());
  }

  // Straight down, level, a far edge a thousand kilometres away; a tiny and a large view: each
  // paints and returns.
  void theSideViewDrawsExtremePlansAtAnySize() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    MountingPlanner& model = m_shown->planner;
    model.OptAim.click(MountingPlanner::TypedTilt);
    // The top of the view lies on the horizon when the tilt equals half the vertical view.
    // Rounding up to four decimals keeps it just below: a half view of 17.12345 gives
    // ceil(171234.5) / 10000 = 17.1235. From 4 m up, a ray 0.0001 degrees below the horizon meets
    // the ground after about 2.3 million metres.
    const double halfView = model.sideView()->view.verticalView / 2;
    // The top of the view a ten-thousandth of a degree below the horizon.
    const std::string justBelowTheHorizon =
        QString::number(std::ceil(halfView * 1e4) / 1e4, 'f', 4).toStdString();
    for (const std::string& tilt : {std::string("90"), std::string("0"), justBelowTheHorizon}) {
      QVERIFY(model.TxtTilt.setText(tilt));
      QVERIFY2(model.sideView(), tilt.c_str());
      // The first half of the condition keeps farEdge from being dereferenced for the other tilts;
      // in a level view the top edge points above the horizon and never meets the ground.
      QVERIFY(tilt != justBelowTheHorizon || *model.sideView()->view.atGround.farEdge > 1e5);
      for (const QSize size : {QSize(1, 1), QSize(60, 40), QSize(1600, 900)}) {
        // grab() paints at once in the size just set, so the drawing code runs for each of the
        // nine pairs of tilt and size.
        planner->sideView().resize(size);
        QVERIFY(!planner->sideView().grab().isNull());
      }
    }
  }

  // The copy key as X11 sends it from a box: the sheet as plain text and as an HTML table.
  void copyPutsTheSheetInBothFormsAndThePictureWithItsCaptionOnTheClipboard() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    auto* height = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
    height->setFocus();
    // The focus is in a text box, which has a copy key of its own. The planner's shortcut must
    // still take effect, and the box must keep its 4.0. Character 3 is the control character of
    // Ctrl+C.
    QTest::sendKeyEvent(QTest::Click, height, Qt::Key_C, QString(QChar(3)),
                        Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Both forms sit in one clipboard object, so the program that pastes can take the one it
    // handles.
    QCOMPARE(copied->text(), QString::fromStdString(m_shown->planner.resultsSheet()));
    QVERIFY(copied->hasHtml());
    QCOMPARE(copied->html(), QString::fromStdString(m_shown->planner.resultsHtml()));
    QCOMPARE(height->text(), QStringLiteral("4.0"));
    QCOMPARE(planner->findChild<QLabel*>(QStringLiteral("LblNotice"))->text(),
             QStringLiteral("Copied"));

    // This entry has no key of its own, so it is triggered through the menu.
    QAction* comma = planEntry(*planner, QStringLiteral("Copy results (decimal comma)"));
    QVERIFY(comma);
    comma->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(m_shown->planner.resultsSheet(DecimalMark::Comma)));
    // The tab before and the line end after make this a whole cell, so a 14,0 would not pass for
    // the height of 4,0.
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\t4,0\n")));

    planEntry(*planner, QStringLiteral("Copy picture"))->trigger();
    const QImage picture = QGuiApplication::clipboard()->image();
    // 1600 x 900 logical pixels at least twice over; the offscreen screen's ratio is 1.
    QCOMPARE(picture.size(), QSize(3200, 1800));
    // The caption is dark text on the light ground at the top.
    int dark = 0;
    // Counts the pixels with a grey value below 100 in the top 80 rows, which are 40 logical
    // pixels at twice the scale. Asking for more than 200 keeps a few stray dots from passing as a
    // caption.
    for (int x = 0; x < picture.width(); ++x) {
      for (int y = 0; y < 80; ++y) dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
    }
    QVERIFY(dark > 200);
  }

  // Asked for again before a closed planner has gone, the launcher opens a new one, and the old
  // one's end leaves it working.
  void aPlannerReopenedWhileTheClosedOneIsStillGoingStaysOpenAndFollows() {
    PlannerWindow* closed = openWithShortcut();
    QVERIFY(closed);
    // The order matters: close, open again, and only then delete. The old planner thus ends when
    // the new one is already in place, and its end must not make the launcher forget the new one.
    closed->close();
    m_launcher->open();
    // Deferred deletions are asked for by type, because processEvents() would not carry them out
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    PlannerWindow* planner = m_launcher->planner();
    QVERIFY(planner);
    QVERIFY(planner->isVisible());
    // Set in the model and not typed, so the box can show 6.5 only if the new planner follows the
    // model.
    m_shown->planner.TxtCameraHeight.setText("6.5");
    QCOMPARE(planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"))->text(),
             QStringLiteral("6.5"));
  }

  void closedAndReopenedItShowsThePlanAsItWasLeft() {
    PlannerWindow* first = openWithShortcut();
    QVERIFY(first);
    auto* height = first->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
    height->setFocus();
    height->selectAll();
    QTest::keyClick(height, Qt::Key_7);
    first->close();
    // Here the old planner is gone before the new one opens, so the 7 has to come from the model
    // and not from a widget that was kept.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_launcher->open();
    PlannerWindow* again = m_launcher->planner();
    QVERIFY(again);
    QCOMPARE(again->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"))->text(),
             QStringLiteral("7"));
  }

  void escapeAndCtrlWCloseThePlannerAndTheHelp() {
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
      // The planner of the round before may have held the activation, and without it the main
      // window would not get the shortcut.
      m_shown->window.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
      // A closed planner may be deleted at any time from then on. The QPointer turns null in that
      // case, and both gone and hidden count as closed.
      QPointer<PlannerWindow> planner = openWithShortcut();
      QVERIFY(planner);
      auto* height = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
      height->setFocus();
      // The key goes to a text box, which must let it through to the window instead of keeping it.
      QTest::keySequence(height, key);
      QVERIFY2(!planner || !planner->isVisible(), qPrintable(key.toString()));
    }
    m_shown->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
    QTest::keyClick(&m_shown->window, Qt::Key_F1);
    auto* help = m_shown->window.findChild<QWidget*>(QStringLiteral("HelpWindow"));
    QVERIFY(help && help->isVisible());
    QPointer<QWidget> shownHelp = help;
    // A window can be visible before it is active, so the test waits before it sends a key there.
    QTRY_COMPARE(QApplication::activeWindow(), help);
    QTest::keyClick(help->findChild<QWidget*>(QStringLiteral("HelpText")), Qt::Key_W,
                    Qt::ControlModifier);
    QTRY_VERIFY(!shownHelp || !shownHelp->isVisible());
  }

  // The keys as X11 sends them; none reaches the box's keystroke filter in the main window.
  void ctrlQQuitsFromAnyWindowAndShiftF10OpensTheMenuAndNoCtrlKeyIsTyped() {
    TextBox& box = m_shown->form.Txt_ang_f;
    // The filter is wrapped, not replaced: each call is counted and then handed on, so the box
    // behaves as usual. The wrapper refers to a local counter, which is why the old filter is put
    // back at the end.
    const auto filter = box.KeyPress;
    int filtered = 0;
    box.KeyPress = [&filtered, filter](std::int16_t& code) {
      ++filtered;
      filter(code);
    };
    auto* edit = m_shown->window.findChild<QLineEdit*>(QStringLiteral("Txt_ang_f"));
    edit->setFocus();
    const QString before = edit->text();
    // A control character is the letter's place in the alphabet: W is 23 and Z is 26. Such an
    // event carries a text although nothing is meant to be typed, so the box has to go by the
    // modifier.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_W, QString(QChar(23)), Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Z, QString(QChar(26)),
                        Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    menu->close();
    QCOMPARE(filtered, 0);
    QCOMPARE(edit->text(), before);

    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    auto* height = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
    height->setFocus();
    QTest::keyClick(height, Qt::Key_F10, Qt::ShiftModifier);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    menu->close();
    // Character 17 belongs to Ctrl+Q. It is sent to a box in the planner, yet the main window has
    // to close as well.
    QTest::sendKeyEvent(QTest::Click, height, Qt::Key_Q, QString(QChar(17)), Qt::ControlModifier);
    QApplication::processEvents();
    QVERIFY(!m_shown->window.isVisible());
    QCOMPARE(filtered, 0);
    box.KeyPress = filter;
  }

  // Every entry of the planner's menus shows its key, the help's F1 among them.
  void thePlannersMenusShowTheirKeys() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    QStringList shown;
    // The list follows the order of the menus and their entries, so moving an entry fails the test
    // just as changing a key does. Separators and entries without a key are passed over.
    for (QAction* menu : planner->findChild<QMenuBar*>()->actions()) {
      for (QAction* entry : menu->menu()->actions()) {
        if (!entry->shortcut().isEmpty())
          shown << entry->text() + QStringLiteral(" ") + entry->shortcut().toString();
      }
    }
    QCOMPARE(shown,
             (QStringList{QStringLiteral("Copy results Ctrl+Shift+C"),
                          QStringLiteral("Read figures Ctrl+Shift+R"),
                          QStringLiteral("Site plan… Ctrl+Shift+P"),
                          QStringLiteral("Cameras… Ctrl+Shift+L"), QStringLiteral("Help F1"),
                          QStringLiteral("Quit Tarvisk Ctrl+Q"), QStringLiteral("Close Ctrl+W"),
                          QStringLiteral("Undo Ctrl+Z"), QStringLiteral("Redo Ctrl+Shift+Z")}));
    planEntry(*planner, QStringLiteral("Help"))->trigger();
    QVERIFY(m_shown->window.findChild<QWidget*>(QStringLiteral("HelpWindow"))->isVisible());
  }

  // The offscreen screen is 800 x 800, smaller than the size the planner asks for.
  void thePlannerOpensInsideTheScreensRoomForWindows() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    // The available geometry leaves out room that the desktop keeps for itself, such as a panel,
    // so it can be smaller than the screen.
    const QRect room = planner->screen()->availableGeometry();
    QVERIFY2(planner->width() <= room.width() && planner->height() <= room.height(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(planner->width())
                            .arg(planner->height())
                            .arg(room.width())
                            .arg(room.height())));
  }

  // As a screen reader's bridge reads the planner through Qt's accessibility interfaces.
  void assistiveTechnologyReadsRolesNamesTheDrawingAndAlerts() {
    // The update handler is a plain function, so its lambda cannot capture anything and reaches
    // the local list through this static pointer. The handler stays installed after the test; the
    // pointer is set to null at the end so that it does not write to a list that is gone.
    static std::vector<QAccessible::Event>* alerts = nullptr;
    std::vector<QAccessible::Event> seen;
    alerts = &seen;
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      if (alerts && event->type() == QAccessible::Alert) alerts->push_back(event->type());
    });
    // Switched on as a screen reader's bridge does when one listens.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
      // Done before the planner opens, so that its widgets are built with accessibility already
      // on.
      platform->setActive(true);
    }
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    const auto read = [planner](const char* name) {
      return QAccessible::queryAccessibleInterface(
          planner->findChild<QWidget*>(QString::fromLatin1(name)));
    };
    QCOMPARE(read("OptAim(1)")->role(), QAccessible::RadioButton);
    // A choice makes sense only with the question it answers, so the parent has to be a group with
    // a name of its own.
    QCOMPARE(read("OptAim(1)")->parent()->role(), QAccessible::Grouping);
    QCOMPARE(read("OptAim(1)")->parent()->text(QAccessible::Name), QStringLiteral("Aim"));
    QCOMPARE(read("OptCameraSource(0)")->parent()->text(QAccessible::Name),
             QStringLiteral("Camera to plan for"));

    // The figure's name joins its caption and its value, so it can be understood when read alone.
    // The caption's label must be linked to it as well.
    QAccessibleInterface* nearEdge = read("LblNearEdge");
    QCOMPARE(nearEdge->text(QAccessible::Name),
             QStringLiteral("Near edge at target height (blind zone): ") +
                 QString::fromStdString(m_shown->planner.LblNearEdge.caption()));
    const auto labelledBy = nearEdge->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    // A relation is a pair of an interface and the kind of link, so first is the caption's
    // interface.
    QCOMPARE(labelledBy.front().first->text(QAccessible::Name),
             QStringLiteral("Near edge at target height (blind zone)"));

    QAccessibleInterface* drawing = read("SideView");
    QCOMPARE(drawing->role(), QAccessible::Graphic);
    QCOMPARE(drawing->text(QAccessible::Name), QStringLiteral("Side view"));
    QCOMPARE(drawing->text(QAccessible::Description),
             QString::fromStdString(m_shown->planner.sideViewDescription()));
    QVERIFY(drawing->text(QAccessible::Description)
                .startsWith(QStringLiteral("Camera at 4.0 m, tilted ")));

    QCOMPARE(read("LblStatus")->role(), QAccessible::StatusBar);
    QCOMPARE(read("LblNotice")->role(), QAccessible::AlertMessage);
    auto* height = planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight"));
    height->setFocus();
    QTest::keyClick(height, Qt::Key_X);
    QCOMPARE(read("LblNotice")->text(QAccessible::Name),
             QStringLiteral("Type digits and one decimal mark"));
    // The list has been filling since before the planner opened, so this also shows that opening
    // raised no alert and the one refused key raised exactly one.
    QCOMPARE(seen.size(), std::size_t{1});
    alerts = nullptr;
  }

  void f1InThePlannerOpensTheHelp() {
    PlannerWindow* planner = openWithShortcut();
    QVERIFY(planner);
    QTest::keyClick(planner->findChild<QLineEdit*>(QStringLiteral("TxtCameraHeight")), Qt::Key_F1);
    auto* help = m_shown->window.findChild<QWidget*>(QStringLiteral("HelpWindow"));
    QVERIFY(help);
    QVERIFY(help->isVisible());
  }

  void closingTheMainWindowClosesThePlanner() {
    // Closing the main window may delete the planner or only hide it, and the QPointer allows for
    // both.
    QPointer<PlannerWindow> planner = openWithShortcut();
    QVERIFY(planner);
    m_shown->window.close();
    QApplication::processEvents();
    QVERIFY(!planner || !planner->isVisible());
  }

 private:
  // Presses the shortcut in the main window, lets the pending events run and returns the
  // launcher's planner. That is null if none opened, so the callers check it before use.
  PlannerWindow* openWithShortcut() {
    QTest::keyClick(&m_shown->window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    return m_launcher->planner();
  }

  // Looks in the first menu only and compares the whole text, dots and brackets included. The
  // result is null when no entry matches.
  static QAction* planEntry(PlannerWindow& planner, const QString& text) {
    QMenu* plan = planner.findChild<QMenuBar*>()->actions().front()->menu();
    for (QAction* entry : plan->actions()) {
      if (entry->text() == text) return entry;
    }
    return nullptr;
  }

  // Hidden planners are left out, because a closed one stays among the top-level widgets until its
  // deletion is delivered.
  static int plannerWindows() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (qobject_cast<PlannerWindow*>(top) && top->isVisible()) ++count;
    }
    return count;
  }

  std::unique_ptr<PlannedWindow> m_shown;
  // Not owned here: it is taken from the window in m_shown and set anew for each test.
  PlannerLauncher* m_launcher = nullptr;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::MountingPlannerTest)
#include "MountingPlannerTest.moc"
