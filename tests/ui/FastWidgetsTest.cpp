#include <initializer_list>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "ShownWindowTest.h"
#include "common/Fonts.h"
#include "fast/EntryPanelStyle.h"
#include "fast/GlyphRunLabel.h"
#include "fast/ListItemDelegate.h"
#include "main/Look.h"

namespace tarvisk {

namespace {

// A window in the window's font for two widgets alike, one drawn the cheaper way and one as Qt
// draws it, to be compared pixel by pixel.
struct DrawnPair {
  QWidget window;
  DrawnPair() {
    window.setFont(windowFont());
    window.resize(600, 120);
  }
  static bool sameLook(QWidget& cheap, QWidget& plain) {
    return cheap.grab().toImage() == plain.grab().toImage();
  }
};

}  // namespace

// The widgets that exist for speed paint exactly what the plain Qt widgets they stand in for
// paint.
class FastWidgetsTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
  // The cheaper drawing of labels, input boxes and list items looks exactly like Qt's own.
  void glyphRunLabelsLookLikeQLabels_data() {
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("enabled");
    const QSize cell(41, 17);
    QTest::newRow("result value") << Look::Value << "12.6" << cell << true;
    QTest::newRow("negative value, greyed") << Look::Value << "-1.5" << cell << false;
    QTest::newRow("value wider than its cell") << Look::Value << "123456.7" << cell << true;
    QTest::newRow("row caption, greyed") << Look::Caption << "1/3type" << cell << false;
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
    for (QLabel* label : std::initializer_list<QLabel*>{&cheap, &plain}) {
      applyLook(*label, look);
      label->resize(size);
      label->setEnabled(enabled);
      label->setText(text);
    }
    QVERIFY(DrawnPair::sameLook(cheap, plain));
  }

  // Labels of several fonts sharing their faces each draw in their own, whichever came first.
  void labelsSharingFacesLookLikeQLabels() {
    DrawnPair pair;
    GlyphFaces faces;
    for (const Look look :
         {Look::Value, Look::Caption, Look::EqualsSign, Look::Maker, Look::Value}) {
      GlyphRunLabel cheap(&pair.window);
      QLabel plain(&pair.window);
      cheap.shareFaces(faces);
      for (QLabel* label : std::initializer_list<QLabel*>{&cheap, &plain}) {
        applyLook(*label, look);
        label->resize(201, 33);
        label->setText(QStringLiteral("Morvane = 12.6"));
      }
      QVERIFY(DrawnPair::sameLook(cheap, plain));
    }
  }

  void copiedEntryPanelsLookAsDrawn_data() {
    QTest::addColumn<bool>("focused");
    QTest::newRow("without the focus") << false;
    QTest::newRow("with the focus") << true;
  }

  void copiedEntryPanelsLookAsDrawn() {
    QFETCH(bool, focused);
    DrawnPair pair;
    EntryPanelStyle style;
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
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    const auto drawn = [&](QLineEdit& edit) {
      (focused ? static_cast<QWidget&>(edit) : elsewhere).setFocus(Qt::OtherFocusReason);
      // The first drawing fills the copy that the second one shows.
      edit.grab();
      return edit.grab().toImage();
    };
    QCOMPARE(drawn(cheap), drawn(plain));
  }

  void copiedListItemsLookAsDrawn() {
    DrawnPair pair;
    QListWidget cheap(&pair.window);
    QListWidget plain(&pair.window);
    cheap.setItemDelegate(new ListItemDelegate(&cheap));
    for (QListWidget* list : {&cheap, &plain}) {
      list->setGeometry(0, 0, 129, 112);
      list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      list->addItems({"KT-B610", "KT-N510", "KT-N900 partial scan with a long name", "KT-VZ31/8S"});
      list->setCurrentRow(1);
    }
    // Drawn twice, so that the second drawing is the copy.
    QVERIFY(DrawnPair::sameLook(cheap, cheap));
    QVERIFY(DrawnPair::sameLook(cheap, plain));
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::FastWidgetsTest)
#include "FastWidgetsTest.moc"
