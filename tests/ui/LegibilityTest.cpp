#include <vector>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QTextItem>
#include <QToolTip>

#include "RecordedWindow.h"
#include "ShownWindowTest.h"
#include "common/BoundLabel.h"

namespace tarvisk {

namespace {

// A paint device that keeps only where text goes: each run of characters with the box its
// advances take, in the device's coordinates.
class TextRecorder : public QPaintDevice {
 public:
  struct Run {
    QString text;
    QRectF box;
  };

  explicit TextRecorder(QSize size) : m_size(size) {}
  QPaintEngine* paintEngine() const override { return &m_engine; }
  const std::vector<Run>& runs() const { return m_engine.runs; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return m_size.width();
      case PdmHeight: return m_size.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    std::vector<Run> runs;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
      const QRectF advances(at.x(), at.y() - item.ascent(), item.width(),
                            item.ascent() + item.descent());
      runs.push_back({item.text(), painter()->transform().mapRect(advances)});
    }
    Type type() const override { return User; }
  };

  QSize m_size;
  mutable Engine m_engine;
};

}  // namespace

// What the window shows stays readable where it would not be: values wider than their cells,
// dark colour schemes, fractional scales, an empty list with the focus.
class LegibilityTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  // The values are what the calculators give for inputs the filter lets through (f 2.8 and
  // L 1500 in the 1/5-type row, f 0.01 in the wider cells); the specification lines are longer
  // than any model's.
  void overWideValuesShowEveryCharacter_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::newRow("four digits in a narrow cell") << "Lbl_angle_5(1)"
                                                  << "1446.4" << true;
    QTest::newRow("six digits in a wide cell") << "Lbl_angle_3(1)"
                                               << "720000.0" << true;
    QTest::newRow("focal length row") << "lbl_f_2(1)"
                                      << "123456.78" << true;
    QTest::newRow("distance row") << "Lbl_L3(1)"
                                  << "1234567.8" << true;
    QTest::newRow("illumination result, boxed") << "lblillumination_M1"
                                                << "0.00012345678" << true;
    QTest::newRow("specification line")
        << "LBL_Focallength"
        << "Focal Length   :3.8-8.0mm (with the long name of a zoom)" << true;
    QTest::newRow("two lines, the second over-wide")
        << "LBLMinillumination"
        << "Min illum       :0.6lux(Color)\n                 0.08lux(B/W) at F1.4, 0.3 with IR"
        << true;
    QTest::newRow("beyond the narrowest, a cell") << "Lbl_angle_5(6)"
                                                  << "12345678.9" << false;
    QTest::newRow("beyond the narrowest, the illumination result")
        << "lblillumination_M1"
        << "123456789012345678.90" << false;
  }

  void overWideValuesShowEveryCharacter() {
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(bool, whole);
    auto* label = widget<BoundLabel>(qPrintable(cell));
    QVERIFY(label);
    label->showText(text);
    TextRecorder recorder(label->size());
    label->render(&recorder);

    QString painted;
    for (const TextRecorder::Run& run : recorder.runs()) {
      QVERIFY2(QRectF(label->contentsRect()).contains(run.box), qPrintable(run.text));
      painted += run.text;
    }
    const QString withoutBreaks = QString(text).remove(u'\n');
    if (whole) {
      QCOMPARE(painted, withoutBreaks);
    } else {
      QVERIFY2(painted.startsWith(QChar(0x2026)), qPrintable(painted));
      QVERIFY2(withoutBreaks.endsWith(painted.mid(1)), qPrintable(painted));
      QVERIFY2(painted.size() > text.size() / 2, qPrintable(painted));
    }
  }

  // The full text of an over-wide cell leads what its tooltip shows, ahead of the planning tip;
  // a cell that fits shows the tip alone.
  void anOverWideCellsTooltipBeginsWithItsText() {
    takeTypicalRoad();
    auto* width = widget<BoundLabel>("Lbl_angle_3(1)");
    QApplication::processEvents();
    const QString fittingTip = width->toolTip();
    QVERIFY(!fittingTip.isEmpty());
    QCOMPARE(shownTip(*width), fittingTip);

    // W = 4.8 / 0.5 x 1500, seven characters in a cell of six.
    retype("Txt_ang_f", "0.5");
    retype("Txt_ang_L", "1500");
    QApplication::processEvents();
    QCOMPARE(width->text(), "14400.0");
    const QString planningTip = width->toolTip();
    QVERIFY(planningTip.contains(QStringLiteral("px over 14400.0 m")));
    QCOMPARE(shownTip(*width), QStringLiteral("14400.0\n") + planningTip);
    QCOMPARE(shownTip(*widget<BoundLabel>("Lbl_angle_3(2)")), QStringLiteral("10800.0"));
  }

  // The boxes and the converted illumination keep their fixed backgrounds under a dark scheme,
  // so their text and selection must look as under the light one. Their borders and everything
  // else follow the scheme.
  void fixedBackgroundsLookTheSameUnderADarkScheme() {
    takeTypicalRoad();
    edit("Txt_ang_L")->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QVERIFY(edit("Txt_ang_L")->hasSelectedText());
    std::vector<QWidget*> fixed{widget<QWidget>("lblillumination_M1")};
    for (const EntryField& field : m_shown->form.entryFields())
      fixed.push_back(edit(field.box->name().c_str()));
    QWidget* following = widget<QWidget>("Lbl_angle_3(1)");
    const auto drawn = [](QWidget* shown) {
      // A box's rounded border, drawn in the window's colours, takes its outer two pixels; the
      // label's border is its text colour.
      const int border = qobject_cast<QLineEdit*>(shown) ? 2 : 0;
      return shown->grab().toImage().copy(shown->rect().adjusted(border, border, -border, -border));
    };
    std::vector<QImage> light;
    for (QWidget* shown : fixed) light.push_back(drawn(shown));
    const QImage followingLight = drawn(following);

    const QPalette before = QApplication::palette();
    QApplication::setPalette(darkScheme());
    QApplication::processEvents();
    for (std::size_t i = 0; i < fixed.size(); ++i)
      QVERIFY2(drawn(fixed[i]) == light[i], qPrintable(fixed[i]->objectName()));
    const bool followed = drawn(following) != followingLight;
    QApplication::setPalette(before);
    QVERIFY(followed);
  }

  // The camera list is empty until a camera type is chosen; Tab reaches it from the options.
  void anEmptyListShowsTheFocus() {
    auto* cameras = widget<QListWidget>("LstCamera");
    QCOMPARE(cameras->count(), 0);
    const QImage without = cameras->grab().toImage();
    widget<QWidget>("OptCameraType(0)")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(cameras->hasFocus());
    const QImage with = cameras->grab().toImage();
    QVERIFY(with != without);
  }

 private:
  static QPalette darkScheme() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    return dark;
  }

  void retype(const char* box, const char* text) {
    QTest::keyClick(edit(box), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit(box), QString::fromLatin1(text));
  }

  // What the pointer resting on the label shows.
  static QString shownTip(QWidget& label) {
    QToolTip::hideText();
    const QPoint centre = label.rect().center();
    QHelpEvent rest(QEvent::ToolTip, centre, label.mapToGlobal(centre));
    QApplication::sendEvent(&label, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::LegibilityTest)
#include "LegibilityTest.moc"
