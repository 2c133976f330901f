#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "RecordedWindow.h"
#include "common/Fonts.h"
#include "drawing/DrawingPane.h"
#include "report/ReportPages.h"
#include "report/SiteReport.h"
#include "site/SiteFile.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk {

// The site's drawing on the real widgets: a plan picture imported, its scale set by two clicks
// and a typed distance, two cameras placed, one moved and turned with the keys, and their
// footprints read back from the model; a plan that is gone gives its message. No dialog opens.
class SiteDrawingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    m_shown->window.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
    m_site = &m_shown->window.siteLauncher()->open();
    m_site->tell = [this](const QString& text) { m_told << text; };
    m_site->askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
    m_site->resize(1400, 700);
    QVERIFY(QTest::qWaitForWindowExposed(m_site));
  }

  void cleanup() {
    m_told.clear();
    m_shown.reset();
  }

  void aPlanIsImportedScaledAndTwoCamerasArePlacedMovedAndTurned() {
    DrawingPane& pane = m_site->drawing();
    pane.askPlanPath = [] { return QStringLiteral(TARVISK_SAMPLE_PLAN); };
    pane.askText = [](const QString&, const QString&, const QString&) {
      return QStringLiteral("30");
    };
    m_site->findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    m_site->findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    trigger(pane, "CmdReplacePlan");
    QTRY_VERIFY(pane.planShown());
    QVERIFY(m_told.isEmpty());

    // The sample plan's 30 m line runs from (100, 490) to (700, 490) in its pixels.
    trigger(pane, "CmdSetScale");
    DrawingView& view = pane.view();
    QVERIFY(view.pickingScale());
    const double unit = pane.drawing().metresPerUnit();
    for (const QPointF pixel : {QPointF(100, 490), QPointF(700, 490)}) {
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(pixel * unit));
    }
    QVERIFY(!view.pickingScale());
    QVERIFY(pane.drawing().scaled());
    QVERIFY(qAbs(pane.drawing().metresPerUnit() - 0.05) < 0.05 * 0.02);

    // Both placed at the centre from the list of those not on the drawing.
    auto* off = pane.findChild<QListWidget*>(QStringLiteral("LstNotOnTheDrawing"));
    auto* placeAtCentre = pane.findChild<QPushButton*>(QStringLiteral("CmdPlaceAtCentre"));
    QCOMPARE(off->count(), 2);
    placeAtCentre->click();
    placeAtCentre->click();
    QCOMPARE(off->count(), 0);
    const SitePlan& plan = pane.drawing().plan();
    const DrawingPosition first = *plan.site().placements[0].position;
    QCOMPARE(plan.site().placements[1].position->x, first.x);

    // The second, chosen, goes 5 m to the right with Shift+Right and turns 15° with Shift+].
    QCOMPARE(pane.drawing().chosen(), std::optional<std::size_t>(1));
    view.setFocus();
    for (int i = 0; i < 5; ++i) QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_BracketRight, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ControlModifier);
    const DrawingPosition moved = *plan.site().placements[1].position;
    QCOMPARE(moved.x, std::round((first.x + 5) * 100) / 100);
    QCOMPARE(moved.heading, 16.0);
    QCOMPARE(m_site->selectedRow(), std::optional<std::size_t>(1));

    // Their footprints, read back from the model, stand where the cameras stand.
    for (std::size_t row : {std::size_t{0}, std::size_t{1}}) {
      const Footprint* footprint = pane.drawing().footprint(row);
      QVERIFY(footprint);
      const DrawingPosition at = *plan.site().placements[row].position;
      const auto local = localFootprint(plan.site().placements[row].plan, plan.site().edition);
      QVERIFY(local);
      const Footprint wanted = placedFootprint(*local, at);
      for (std::size_t corner = 0; corner < 4; ++corner) {
        QCOMPARE(footprint->outline[corner].x, wanted.outline[corner].x);
        QCOMPARE(footprint->outline[corner].y, wanted.outline[corner].y);
      }
      QVERIFY(!footprint->bands.empty());
    }
    QVERIFY(view.accessibleDescription().contains(QStringLiteral("looking 16°")));
    QCOMPARE(pane.view().picture(2).size(), view.viewport()->size() * 2);
    QVERIFY(m_told.isEmpty());
  }

  // The report's page of the sample's floor: its scale, and every camera's number and name.
  void theReportDrawsEachFloorAtAStatedScale() {
    QFile sample(QStringLiteral(TARVISK_SAMPLE_SITE));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const SiteReading reading = readSite(sample.readAll().toStdString());
    QVERIFY(reading.site);
    const ReportDocument report = siteReport(*reading.site, "2027-01-04", TARVISK_SAMPLE_SITE);
    QCOMPARE(report.drawings.size(), std::size_t{1});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write(reportPdf(report));
    pdf.close();
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(20000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    const QString page = text.section(QLatin1Char('\f'), 1, 1);
    QVERIFY2(page.contains(QStringLiteral("Drawing: Floor 1")), qPrintable(page));
    // The sample's 60 × 40 m plan fits an A4 page across at 1:500.
    QVERIFY(page.contains(QStringLiteral("Scale 1:500 on the page")));
    for (const char* camera : {"1 Front door", "2 Gate", "3 Car park", "4 Loading bay"}) {
      QVERIFY2(page.contains(QString::fromUtf8(camera)), camera);
    }
    QVERIFY(page.contains(QStringLiteral("20 m")));  // its scale bar
  }

  void aPlanThatIsGoneIsNamedOnceAndTheSiteOpensWithoutIt() {
    QTemporaryDir folder;
    Site site;
    site.name = "Depot";
    site.floors[0].planFile = "plans/ground.png";
    const QString path = folder.filePath(QStringLiteral("depot.tarvisk"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(writeSite(site)));
    file.close();
    QVERIFY(m_site->openFile(path));
    QTRY_COMPARE(m_told.size(), 1);
    QCOMPARE(m_told.front(),
             QStringLiteral("The plan of \"Floor 1\", %1, cannot be shown: there is no such file. "
                            "The site opens without it; \"Replace plan…\" points the floor at "
                            "another file.")
                 .arg(folder.filePath(QStringLiteral("plans/ground.png"))));
    QVERIFY(!m_site->drawing().planShown());
  }

 private:
  static void trigger(QWidget& pane, const char* name) {
    auto* action = pane.findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY(action);
    action->trigger();
  }

  std::unique_ptr<PlannedWindow> m_shown;
  SiteWindow* m_site = nullptr;
  QStringList m_told;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::SiteDrawingTest)
#include "SiteDrawingTest.moc"
