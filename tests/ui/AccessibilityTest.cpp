/*
 * Drives the shown window and reads the result back through Qt's accessibility interfaces. The
 * constructor installs these interfaces and the update handler once, before the window of any test
 * is built. The handler is a plain function, so announcements reach a test through one shared
 * pointer. That pointer is set just around the key press under test, and whatever is announced at
 * other times is dropped.
 */
#include <vector>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownWindowTest.h"
#include "main/AccessibleInterfaces.h"

namespace tarvisk {

namespace {

// An announcement is matched by its object's address and its type; for types other than a text
// update the text stays empty.
struct Announced {
  QObject* object;
  QAccessible::Event type;
  QString text;  // the new text of a text update
};

// Where the update handler below puts what the window announces.
std::vector<Announced>* g_announced = nullptr;

void recordAnnouncement(QAccessibleEvent* event) {
  if (!g_announced) return;
  QString text;
  // The type is checked before the cast, since other events are not of this class and carry no
  // inserted text.
  if (event->type() == QAccessible::TextUpdated)
    text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
  g_announced->push_back({event->object(), event->type(), text});
}

}  // namespace

// The window as assistive technology reads it, through the interfaces a screen reader's bridge
// asks for, after the typical road.
class AccessibilityTest : public ShownWindowTest {
  Q_OBJECT

 public:
  // Switched on as a screen reader's bridge does when one listens; off, the window announces
  // nothing.
  AccessibilityTest() {
    installAccessibleInterfaces();
    // With a handler installed, Qt hands updates to it instead of to the platform's bridge.
    QAccessible::installUpdateHandler(recordAnnouncement);
    // A platform plugin may offer no accessibility support, hence the null check.
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
      platform->setActive(true);
    }
  }

 private slots:
  void valueLabelsAreReadWithTheirValues_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // 12.6 is 4.8 / 3.8 x 10 = 12.63 to one decimal. The angle below is 2 x atan(6 / (2 x 3.8)) =
    // 76.58 degrees, shown as 76.6.
    QTest::newRow("scene width") << "Lbl_angle_3(1)"
                                 << "1/3type, W[m]: 12.6"
                                 << "12.6";
    QTest::newRow("diagonal angle") << "Lbl_angle_3(6)"
                                    << "1/3type, Diagonal[deg]: 76.6"
                                    << "76.6";
    QTest::newRow("a row the camera leaves out") << "Lbl_angle_2(1)"
                                                 << "1/2type, W[m]: 0"
                                                 << "0";
    QTest::newRow("converted illumination") << "lblillumination_M1"
                                            << "= M1 [lux], Minimum illumination: 0.6000"
                                            << "0.6000";
    // Just the name has its blanks run together; the text interface keeps the label's text as it
    // is.
    QTest::newRow("specification line, its blanks run together") << "Lblccd"
                                                                 << "SensorType :1/3"
                                                                 << "SensorType     :1/3";
  }

  void valueLabelsAreReadWithTheirValues() {
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, value);
    takeTypicalRoad();
    // Labels take over the new values when the event loop runs, so a query before this could read
    // the old ones.
    QApplication::processEvents();
    QAccessibleInterface* read =
        QAccessible::queryAccessibleInterface(widget<QLabel>(qPrintable(label)));
    QVERIFY(read);
    QCOMPARE(read->role(), QAccessible::StaticText);
    QCOMPARE(read->text(QAccessible::Name), name);
    QAccessibleTextInterface* text = read->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), value.size());
    QCOMPARE(text->text(0, text->characterCount()), value);
  }

  void theWindowAndTheDiagramAreNamed() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&m_shown->window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), "Tarvisk Ver1.0.0.32");
    QAccessibleInterface* diagram =
        QAccessible::queryAccessibleInterface(widget<QWidget>("Image1"));
    QCOMPARE(diagram->role(), QAccessible::Graphic);
    QVERIFY(!diagram->text(QAccessible::Name).isEmpty());
    // One phrase is required, so the rest of the description can be reworded freely.
    QVERIFY(diagram->text(QAccessible::Description).contains(QStringLiteral("focal length")));
  }

  // The grid lines are drawing: no frame or window lists them among its children, while every
  // box, label and frame stays reachable from the window.
  void gridLinesAreHiddenFromAssistiveTechnology() {
    // Walks the whole tree with a stack of nodes still to be visited, starting at the window.
    std::vector<QAccessibleInterface*> pending{
        QAccessible::queryAccessibleInterface(&m_shown->window)};
    QStringList reached;
    while (!pending.empty()) {
      QAccessibleInterface* node = pending.back();
      pending.pop_back();
      for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        QVERIFY(child);
        // Both directions must skip the same lines. If child() left out a grid line that
        // indexOfChild() still counted, the child at 0 would report 1.
        QCOMPARE(node->indexOfChild(child), i);
        // Client is the role Qt gives a plain widget by default, so a child that has it was given
        // no role of its own.
        QVERIFY2(child->role() != QAccessible::Separator && child->role() != QAccessible::Client,
                 qPrintable(child->object()->objectName()));
        reached << child->object()->objectName();
        pending.push_back(child);
      }
    }
    // Without this, a walk that found no children at all would pass too.
    for (const char* shown : {"Txt_ang_f", "Lbl_angle_3(1)", "LstCamera", "FraAngle",
                              "Fraillumination", "Image1", "ChkCameraSelect"}) {
      QVERIFY2(reached.contains(QString::fromLatin1(shown)), shown);
    }
    QAccessibleInterface* frame =
        QAccessible::queryAccessibleInterface(widget<QWidget>("FraAngle"));
    QCOMPARE(frame->role(), QAccessible::Grouping);
    QCOMPARE(frame->text(QAccessible::Name), "Calculate [Angle of view] from f and L");
  }

  // A key that changes a value announces its new name and text; a label that keeps its text
  // stays silent.
  void aChangedValueIsAnnounced() {
    takeTypicalRoad();
    // Flushes the road's own label changes, so that they are not counted below.
    QApplication::processEvents();
    std::vector<Announced> announced;
    g_announced = &announced;
    // The caret stands behind the 10 typed before, so this key makes the distance 100.
    QTest::keyClicks(edit("Txt_ang_L"), "0");
    QApplication::processEvents();
    // Cleared before the first check, because a failing check returns at once and would leave the
    // pointer on a vector that is gone.
    g_announced = nullptr;

    // W = 4.8 / 3.8 x 100.
    const auto* width = widget<QLabel>("Lbl_angle_3(1)");
    QCOMPARE(width->text(), "126.3");
    const auto about = [&](const QObject* object, QAccessible::Event type) {
      std::vector<Announced> found;
      for (const Announced& one : announced) {
        if (one.object == object && one.type == type) found.push_back(one);
      }
      return found;
    };
    // Exactly one of each kind: a repeated announcement fails here just as a missing one does.
    QCOMPARE(about(width, QAccessible::NameChanged).size(), 1u);
    const std::vector<Announced> updates = about(width, QAccessible::TextUpdated);
    QCOMPARE(updates.size(), 1u);
    QCOMPARE(updates.front().text, "126.3");
    // The chosen camera has a 1/3 sensor, so this 1/2 row shows 0 at 10 and at 100 alike.
    const auto* leftOut = widget<QLabel>("Lbl_angle_2(1)");
    QVERIFY(about(leftOut, QAccessible::NameChanged).empty());
    QVERIFY(about(leftOut, QAccessible::TextUpdated).empty());
  }
};

}  // namespace tarvisk

// Creates the QApplication before the test object, whose constructor already needs the platform
// integration.
QTEST_MAIN(tarvisk::AccessibilityTest)
#include "AccessibilityTest.moc"
