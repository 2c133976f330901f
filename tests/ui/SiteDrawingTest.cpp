#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownPlannedWindow.h"
#include "common/Fonts.h"
#include "drawing/DrawingPane.h"
#include "drawing/PlanPicture.h"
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
    QVERIFY(shownAndActive(*m_shown));
    m_site = siteWindowShown(*m_shown, m_told, QSize(1400, 700));
    QVERIFY(m_site);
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

  // The hand-over copy: the site and its plan side by side, the plan named by its file alone;
  // files already in the folder are replaced only when the person says so.
  void aCopyWithItsPlansIsSavedSideBySide() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("plans")));
    const QString planPath = folder.filePath(QStringLiteral("plans/ground.png"));
    QVERIFY(QFile::copy(QStringLiteral(TARVISK_SAMPLE_PLAN), planPath));
    Site site;
    site.name = "Depot";
    site.floors[0].planFile = "plans/ground.png";
    const QString sitePath = folder.filePath(QStringLiteral("depot.tarvisk"));
    writeFile(sitePath, QByteArray::fromStdString(writeSite(site)));
    QVERIFY(m_site->openFile(sitePath));
    DrawingPane& pane = m_site->drawing();
    QTRY_VERIFY(pane.planShown());

    QTemporaryDir handOver;
    pane.askFolder = [&handOver] { return handOver.path(); };
    QStringList asked;
    bool replace = false;
    pane.askReplace = [&](const QStringList& names) {
      asked = names;
      return replace;
    };
    trigger(pane, "CmdSaveCopyWithPlans");
    QVERIFY(asked.isEmpty());
    QVERIFY(m_told.isEmpty());
    QCOMPARE(readFile(handOver.filePath(QStringLiteral("ground.png"))), readFile(planPath));
    const SiteReading copy =
        readSite(readFile(handOver.filePath(QStringLiteral("depot.tarvisk"))).toStdString());
    QVERIFY(copy.site);
    QCOMPARE(copy.site->floors[0].planFile, std::string("ground.png"));
    QCOMPARE(copy.site->name, std::string("Depot"));

    // Saved again into the same folder, over a site file changed there since: refused, kept.
    writeFile(handOver.filePath(QStringLiteral("depot.tarvisk")), "changed by hand");
    trigger(pane, "CmdSaveCopyWithPlans");
    QCOMPARE(asked, QStringList({QStringLiteral("ground.png"), QStringLiteral("depot.tarvisk")}));
    QCOMPARE(readFile(handOver.filePath(QStringLiteral("depot.tarvisk"))),
             QByteArray("changed by hand"));
    replace = true;
    trigger(pane, "CmdSaveCopyWithPlans");
    QVERIFY(
        readSite(readFile(handOver.filePath(QStringLiteral("depot.tarvisk"))).toStdString()).site);
    QVERIFY(m_told.isEmpty());
  }

  // "Replace plan…" points the floor at a page of a PDF, named from the site's folder, with the
  // old file's scale dropped, as one step of the undo; a page that is not a number changes
  // nothing; a page the PDF does not have is named in the floor's message.
  void replacePlanPointsTheFloorAtAPageOfAPdf() {
    if (!readsPdfPlans()) QSKIP("this build has no PDF plans");
    QTemporaryDir folder;
    Site site;
    site.floors[0].planFile = "old.png";
    site.floors[0].scale = PlanScale{{0, 0}, {100, 0}, 10, {}};
    const QString sitePath = folder.filePath(QStringLiteral("depot.tarvisk"));
    writeFile(sitePath, QByteArray::fromStdString(writeSite(site)));
    QVERIFY(QFile::copy(QStringLiteral(TARVISK_SAMPLE_PLAN), folder.filePath("old.png")));
    QVERIFY(m_site->openFile(sitePath));
    DrawingPane& pane = m_site->drawing();
    QTRY_VERIFY(pane.planShown());
    const QString pdf = folder.filePath(QStringLiteral("levels.pdf"));
    writeTwoPagePdf(pdf);
    pane.askPlanPath = [&pdf] { return pdf; };
    QString page;
    QStringList pageQuestions;
    pane.askText = [&](const QString&, const QString& label, const QString&) {
      pageQuestions << label;
      return page;
    };
    const auto floor = [&pane] { return pane.drawing().plan().site().floors[0]; };

    page = QStringLiteral("two");
    trigger(pane, "CmdReplacePlan");
    QCOMPARE(m_told, QStringList{QStringLiteral("Type the page as a whole number from 1.")});
    QCOMPARE(floor().planFile, std::string("old.png"));
    QVERIFY(floor().scale);

    m_told.clear();
    page = QStringLiteral("2");
    trigger(pane, "CmdReplacePlan");
    QCOMPARE(pageQuestions.back(), QStringLiteral("Page of the PDF:"));
    QCOMPARE(floor().planFile, std::string("levels.pdf"));
    QCOMPARE(floor().planPage, 2);
    QVERIFY(!floor().scale);
    QTRY_VERIFY(pane.planShown());
    // The second page is 600 × 400 points, the first 400 × 300.
    QCOMPARE(pane.view().image().size(), QSize(3600, 2400));
    QVERIFY(m_told.isEmpty());

    page = QStringLiteral("3");
    trigger(pane, "CmdReplacePlan");
    QTRY_COMPARE(m_told.size(), 1);
    QVERIFY2(m_told.front().contains(QStringLiteral("it has no page 3 (it has 2)")),
             qPrintable(m_told.front()));

    QTest::keyClick(m_site, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(floor().planPage, 2);
    QTest::keyClick(m_site, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(floor().planFile, std::string("old.png"));
    QVERIFY(floor().scale);
  }

  // Zoomed in past the PDF page's whole picture, the part in view is drawn again at the screen's
  // resolution, in its place to the pixel.
  void aPdfPlanZoomedInIsDrawnAgainFiner() {
    if (!readsPdfPlans()) QSKIP("this build has no PDF plans");
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("levels.pdf"));
    writeTwoPagePdf(pdf);
    // The first page's square stands at 300 to 310 pt across, 100 to 110 pt down: drawn at
    // 10 px/pt from 295 pt, its edges are 50 and 150 pixels in.
    const PlanDetailPicture part = readPlanDetail(pdf, 1, {{295, 95, 20, 20}, 10});
    QCOMPARE(part.image.size(), QSize(200, 200));
    for (const auto& [x, red] : {std::pair{45, false}, {55, true}, {145, true}, {155, false}}) {
      QCOMPARE(part.image.pixelColor(x, 100) == QColor(Qt::red), red);
      QCOMPARE(part.image.pixelColor(100, x) == QColor(Qt::red), red);
    }

    DrawingPane& pane = m_site->drawing();
    pane.askPlanPath = [&pdf] { return pdf; };
    pane.askText = [](const QString&, const QString&, const QString&) {
      return QStringLiteral("1");
    };
    trigger(pane, "CmdReplacePlan");
    QTRY_VERIFY(pane.planShown());
    QVERIFY(!pane.drawing().setScale({0, 0}, {400, 0}, "100"));  // 0.25 m a point
    DrawingView& view = pane.view();
    view.zoomTo(40);  // 10 px a point, where the page was drawn at 6
    view.centerOn(305 * 0.25, 105 * 0.25);
    QTRY_VERIFY(view.detail());
    QCOMPARE(view.detail()->pixelsPerUnit, 10.0);
    const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
    const PlanRect& detailed = view.detail()->part;
    QVERIFY(detailed.left * 0.25 <= shown.left() && detailed.top * 0.25 <= shown.top());
    const QImage screen = view.viewport()->grab().toImage();
    const QPoint corner = view.mapFromScene(QPointF(300 * 0.25, 100 * 0.25));
    QCOMPARE(screen.pixelColor(corner + QPoint(3, 3)), QColor(Qt::red));
    QVERIFY(screen.pixelColor(corner - QPoint(3, 3)) != QColor(Qt::red));
    // A new plan drops it.
    pane.askPlanPath = [] { return QStringLiteral(TARVISK_SAMPLE_PLAN); };
    trigger(pane, "CmdReplacePlan");
    QVERIFY(!view.detail());
  }

  // What the mouse does on the drawing, the keys do: Page Down chooses the next camera, which the
  // table follows, Enter opens it in the planner, Escape chooses none and the arrows move the view.
  void theKeysChooseOpenAndLetGo() {
    // A new site's grid is fitted to the view once the view has its size.
    QVERIFY(m_site->drawing().view().pixelsPerMetre() >= 10);
    for (int i = 0; i < 2; ++i) m_site->findChild<QPushButton*>(QStringLiteral("CmdAdd"))->click();
    DrawingPane& pane = m_site->drawing();
    auto* placeAtCentre = pane.findChild<QPushButton*>(QStringLiteral("CmdPlaceAtCentre"));
    placeAtCentre->click();
    placeAtCentre->click();
    DrawingView& view = pane.view();
    view.setFocus();
    QCOMPARE(pane.drawing().chosen(), std::optional<std::size_t>(1));
    QTest::keyClick(&view, Qt::Key_PageDown);
    QCOMPARE(pane.drawing().chosen(), std::optional<std::size_t>(0));
    QCOMPARE(m_site->selectedRow(), std::optional<std::size_t>(0));
    std::optional<std::size_t> opened;
    m_site->openInPlanner = [&opened](std::size_t row) { opened = row; };
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(opened, std::optional<std::size_t>(0));
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(!pane.drawing().chosen());
    const DrawingPosition before = *pane.drawing().position(0);
    const int across = view.horizontalScrollBar()->value();
    QTest::keyClick(&view, Qt::Key_Right);
    QCOMPARE(*pane.drawing().position(0), before);
    QVERIFY(view.horizontalScrollBar()->value() > across);
  }

  // The scale's two points taken with the keys: Enter at the cross in the middle, the arrows
  // moving the plan under it.
  void theScalesPointsAreTakenWithTheKeys() {
    DrawingPane& pane = m_site->drawing();
    pane.askPlanPath = [] { return QStringLiteral(TARVISK_SAMPLE_PLAN); };
    QString typed;
    pane.askText = [&typed](const QString&, const QString& label, const QString&) {
      typed = label;
      return QStringLiteral("12");
    };
    trigger(pane, "CmdReplacePlan");
    QTRY_VERIFY(pane.planShown());
    DrawingView& view = pane.view();
    trigger(pane, "CmdSetScale");
    QVERIFY(view.pickingScale());
    const DrawingPoint first = view.centre();
    QTest::keyClick(&view, Qt::Key_Return);
    for (int i = 0; i < 5; ++i) QTest::keyClick(&view, Qt::Key_Right);
    const DrawingPoint second = view.centre();
    QVERIFY(second.x > first.x);
    QTest::keyClick(&view, Qt::Key_Return);
    QVERIFY(!view.pickingScale());
    QCOMPARE(typed, QStringLiteral("Distance between the two points [m]:"));
    const auto& scale = pane.drawing().plan().site().floors[0].scale;
    QVERIFY(scale);
    QCOMPARE(scale->distance, 12.0);
    QVERIFY(scale->to.x > scale->from.x);
    QCOMPARE(scale->to.y, scale->from.y);
  }

 private:
  // A page of 400 × 300 pt with a red square at (300, 100), 10 pt wide, and one of 600 × 400.
  static void writeTwoPagePdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(400, 300), QPageSize::Point));
    writer.setPageMargins({0, 0, 0, 0});
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.fillRect(QRectF(300, 100, 10, 10), Qt::red);
    writer.setPageSize(QPageSize(QSizeF(600, 400), QPageSize::Point));
    writer.newPage();
    painter.drawLine(QPointF(10, 10), QPointF(590, 390));
  }

  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  static QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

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
