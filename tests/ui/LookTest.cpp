/*
 * Checks palette, alignment, frame and font of a few named widgets in the window that the
 * ShownWindowTest base provides. The font family checks come last because a missing font skips the
 * rest of the test, and by then the other checks have run.
 */
#include <QColor>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include "ShownWindowTest.h"

namespace tarvisk {

// How the window's widgets are drawn: the colours, alignments, borders and fonts of the design.
class LookTest : public ShownWindowTest {
  Q_OBJECT

 private slots:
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
    QCOMPARE(widget<QLabel>("Label2(2)")->font().pointSizeF(), 15.75);
    QCOMPARE(widget<QLabel>("Label3")->font().pointSizeF(), 9.75);
    QVERIFY(widget<QLabel>("Label3")->font().bold());

    // QFontInfo gives the family the font system really resolved, while font() gives the one asked
    // for, so the two comparisons below need the fonts installed.
    if (!QFontDatabase::hasFamily(QStringLiteral("IPAGothic"))) QSKIP("IPA fonts not installed");
    QCOMPARE(QFontInfo(box->font()).family(), "IPAGothic");
    QCOMPARE(QFontInfo(widget<QLabel>("Label3")->font()).family(), "IPAPGothic");
  }
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::LookTest)
#include "LookTest.moc"
