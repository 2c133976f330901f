/*
 * Types keys that the main window refuses and checks that the refusal comes as exactly one modal
 * message box. The box blocks the key simulation, so a timer that also runs in the box's own event
 * loop copies what it shows and presses OK. The comparisons come after the simulation has returned
 * and work on those copies. The text left in the edit is checked last, because a refusal also
 * decides what the box shows afterwards.
 */
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTestEventList>
#include <QTimer>

#include "RecordedWindow.h"
#include "common/Fonts.h"
#include "program/TarviskWindow.h"

namespace tarvisk {

// The window as the program builds it, with real modal message boxes. Each box is answered by a
// timer that presses its OK button as soon as it is up, so no test waits for a person.
class MessageBoxTest : public QObject {
  Q_OBJECT

  struct Answered {
    // The fields are copies taken while the box is up, since the box need not outlive the click
    // that closes it.
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    qsizetype buttons;
    bool modal;
  };

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void aRefusedKeyIsAnsweredByAModalMessage_data() {
    QTest::addColumn<int>("cameraType");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("shownAfterwards");

    QTestEventList aboveTheLimit;
    aboveTheLimit.addKeyClicks(QStringLiteral("1501"));
    // A camera type of -1 skips the choice of a camera. The fourth digit would make 1501, so it is
    // the one refused, and the 150 typed before it stays.
    QTest::newRow("value limit") << -1 << ""
                                 << "Txt_ang_L" << aboveTheLimit << "MaxValue is 1500."
                                 << int(QMessageBox::Warning) << "150";

    // KT-D610 has a built-in lens of 3.8 to 8.0 mm; 9 is typed into the emptied f box.
    QTestEventList longerThanTheLens;
    // Emptying the box first makes the 9 the whole value; otherwise it would be added to the text
    // already there.
    longerThanTheLens.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    longerThanTheLens.addKeyClick(Qt::Key_Backspace);
    longerThanTheLens.addKeyClick('9');
    // Afterwards the box must show 3.8, the short end of the lens, neither the 9 nor an empty
    // text.
    QTest::newRow("focal range")
        << 1 << "KT-D610"
        << "Txt_L_f" << longerThanTheLens
        << "MAX of F value of the camera has been exceeded. Please rewrite correct num."
        << int(QMessageBox::NoIcon) << "3.8";
  }

  void aRefusedKeyIsAnsweredByAModalMessage() {
    QFETCH(int, cameraType);
    QFETCH(QString, camera);
    QFETCH(QString, box);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(QString, shownAfterwards);

    TarviskWindow tarvisk;
    QWidget& window = tarvisk.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // From 0 up the number is part of the button's name: 1 clicks OptCameraType(1), and then the
    // camera is picked from the list.
    if (cameraType >= 0) {
      const QString option = QStringLiteral("OptCameraType(%1)").arg(cameraType);
      QTest::mouseClick(window.findChild<QRadioButton*>(option), Qt::LeftButton);
      QVERIFY(clickItem(window, "LstCamera", qPrintable(camera)));
    }

    std::vector<Answered> answered;
    QTimer answer;
    // With an interval of 0 the timer fires whenever an event loop runs, also the nested one of a
    // modal box.
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, &answer, [&answered] {
      auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A tick with no message box up does nothing, so the timer can start before the first key.
      if (!message) return;
      answered.push_back({message->windowTitle(), message->text(), message->icon(),
                          message->buttons().size(), message->isModal()});
      message->button(QMessageBox::Ok)->click();
    });
    answer.start();
    auto* edit = window.findChild<QLineEdit*>(box);
    QVERIFY(edit);
    keys.simulate(edit);
    answer.stop();

    // This rules out a second box for the same keys, and it must come before answered[0] is read.
    QCOMPARE(answered.size(), 1u);
    QCOMPARE(answered[0].caption, "Tarvisk");
    QCOMPARE(answered[0].text, text);
    QCOMPARE(int(answered[0].icon), icon);
    QCOMPARE(answered[0].buttons, 1);
    QVERIFY(answered[0].modal);
    QCOMPARE(edit->text(), shownAfterwards);
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::MessageBoxTest)
#include "MessageBoxTest.moc"
