#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "RecordedWindow.h"
#include "ShownPlannedWindow.h"
#include "common/Fonts.h"
#include "coverage/DrawingCoverage.h"
#include "drawing/DrawingPane.h"
#include "drawing/DrawingShapes.h"
#include "report/ReportPages.h"
#include "report/SiteReport.h"
#include "report/SiteReportMenu.h"
#include "site/SiteFile.h"
#include "site/SiteLauncher.h"
#include "site/SiteWindow.h"

namespace tarvisk {

// Walls and zones drawn on the sample site's plan through the drawing's widgets, by the mouse and
// by the keys, and the zone list read back as a screen reader reads it. No dialog opens.
class DrawingCoverageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { installFontSubstitutions(); }

  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    QVERIFY(shownAndActive(*m_shown));
    m_site = siteWindowShown(*m_shown, m_told, QSize(1400, 900));
    QVERIFY(m_site);
    QVERIFY(m_site->openFile(QStringLiteral(TARVISK_SAMPLE_SITE)));
    DrawingPane& pane = m_site->drawing();
    pane.tell = [this](const QString& text) { m_told << text; };
    QTRY_VERIFY(pane.planShown());
    pane.view().zoomTo(20);
    pane.view().centerOn(24, 32);
  }

  void cleanup() {
    m_told.clear();
    m_shown.reset();
  }

  // The sample's Entrance lies ahead of its Front door camera (at 24, 30.3, looking down the
  // plan). A zone clicked inside it is seen as the Entrance is; a wall clicked across in front of
  // the camera hides both from it, and the zone list says so.
  void aWallAndAZoneDrawnWithTheMouseChangeTheZoneList() {
    DrawingPane& pane = m_site->drawing();
    DrawingView& view = pane.view();
    QTableWidget& table = pane.zones().table();
    QCOMPARE(table.rowCount(), 2);
    QCOMPARE(table.item(0, ZoneList::NameColumn)->text(), QStringLiteral("Entrance"));
    const double entrance = shareAt(0, 0);
    QVERIFY2(entrance > 0.1, qPrintable(QString::number(entrance)));

    trigger(pane, "CmdDrawZone");
    for (const QPointF metres : {QPointF(22, 32), QPointF(26, 32), QPointF(26, 34)})
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(metres));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(22, 34)));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(22, 34)));
    QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join('\n')));
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.item(2, ZoneList::NameColumn)->text(), QStringLiteral("Zone 3"));
    const auto floor = [&pane]() -> const Floor& { return pane.drawing().plan().site().floors[0]; };
    QCOMPARE(floor().zones[2].outline.size(), std::size_t{4});
    QVERIFY(qAbs(floor().zones[2].outline[1].x - 26) < 0.05);
    QVERIFY2(shareAt(2, 0) > 0.05, qPrintable(QString::number(shareAt(2, 0))));
    // What the reader is told in a cell is the whole sentence the figures make.
    const ZoneRow& row = pane.drawing().coverage().zones()[2];
    const DensityEdition& edition = densityEdition(pane.drawing().plan().site().edition);
    QCOMPARE(table.item(2, ZoneList::FirstLevelColumn)->data(Qt::AccessibleTextRole).toString(),
             QString::fromStdString(coverageText(row, edition, 0)));

    trigger(pane, "CmdDrawWall");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(19, 30.8)));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(29, 30.8)));
    QTest::keyClick(&view, Qt::Key_Return);
    QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join('\n')));
    QCOMPARE(floor().walls.size(), std::size_t{3});
    QVERIFY(shareAt(2, 0) < shareOfFrontDoorAlone(2));
    QCOMPARE(table.item(2, ZoneList::MetColumn)->text().startsWith(QStringLiteral("met")),
             shareAt(2, floorLevel(2)) > 0);
    QVERIFY2(view.accessibleDescription().contains(QStringLiteral("Wall 3 hides ")),
             qPrintable(view.accessibleDescription().right(900)));
    QVERIFY(view.accessibleDescription().contains(QStringLiteral("camera 1 Front door")));

    // Undone with the site's Ctrl+Z, the wall is gone and the zone is seen again.
    const double behind = shareAt(2, 0);
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(floor().walls.size(), std::size_t{2});
    QVERIFY(shareAt(2, 0) > behind);
    QCOMPARE(
        table.item(2, ZoneList::FirstLevelColumn)->data(Qt::AccessibleTextRole).toString(),
        QString::fromStdString(coverageText(pane.drawing().coverage().zones()[2], edition, 0)));
  }

  // The keys alone: Z starts a zone, the arrows move the cross, Space puts each point, Enter ends
  // it; S chooses it among the shapes, Delete removes it; the level is chosen in the list.
  void aZoneIsDrawnChosenAndRemovedWithTheKeys() {
    DrawingPane& pane = m_site->drawing();
    DrawingView& view = pane.view();
    QTableWidget& table = pane.zones().table();
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Z);
    QVERIFY(pane.drawing().shapes().drawing() == ShapeKind::Zone);
    QTest::keyClick(&view, Qt::Key_Space);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Space);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Space);
    QTest::keyClick(&view, Qt::Key_Enter);
    QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join('\n')));
    QCOMPARE(table.rowCount(), 3);
    const FloorZone& drawn = pane.drawing().plan().site().floors[0].zones[2];
    QCOMPARE(drawn.outline.size(), std::size_t{3});
    QVERIFY(qAbs(drawn.outline[1].x - drawn.outline[0].x - 2) < 1e-9);
    // The new zone is chosen in the list too.
    QCOMPARE(table.currentRow(), 2);

    auto* level = qobject_cast<QComboBox*>(table.cellWidget(2, ZoneList::LevelColumn));
    QVERIFY(level);
    level->setCurrentIndex(3);
    emit level->activated(3);
    QCOMPARE(QString::fromStdString(pane.drawing().plan().site().floors[0].zones[2].level),
             level->itemText(3));

    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(table.rowCount(), 2);
    QTest::keyClick(&view, Qt::Key_S);
    QCOMPARE(pane.drawing().shapes().chosen(), (ShapeRef{ShapeKind::Wall, 0}));
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(!pane.drawing().shapes().chosen());
    QVERIFY(m_told.isEmpty());
  }

  // A zone's edges may not cross: the drawing says why and keeps the points to be mended.
  void aZoneThatCrossesItselfIsRefusedWithWhy() {
    DrawingPane& pane = m_site->drawing();
    DrawingView& view = pane.view();
    trigger(pane, "CmdDrawZone");
    for (const QPointF metres :
         {QPointF(22, 32), QPointF(26, 34), QPointF(26, 32), QPointF(22, 34)})
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(metres));
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(m_told.size(), 1);
    QVERIFY(m_told.front().contains(QStringLiteral("cross")));
    QCOMPARE(pane.drawing().shapes().draft().size(), std::size_t{4});
    QTest::keyClick(&view, Qt::Key_Escape);
    QVERIFY(!pane.drawing().shapes().drawing());
    QCOMPARE(pane.zones().table().rowCount(), 2);
  }

  // The report's drawing page outlines each zone with the share it gets at the level it needs,
  // the same words as the zone list's.
  void theReportsDrawingOutlinesEachZoneWithItsShare() {
    QFile sample(QStringLiteral(TARVISK_SAMPLE_SITE));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    const SiteReading reading = readSite(sample.readAll().toStdString());
    QVERIFY(reading.site);
    const ReportDocument report = siteReport(*reading.site, "2027-01-04", TARVISK_SAMPLE_SITE);
    QCOMPARE(report.drawings.size(), std::size_t{1});
    QCOMPARE(report.drawings[0].walls.size(), std::size_t{2});
    QVERIFY(report.drawings[0].cameras[0].seen);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write(reportPdf(report));
    pdf.close();
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(20000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    const QString page = text.section(QLatin1Char('\f'), 1, 1);
    QVERIFY2(page.contains(QStringLiteral("Drawing: Floor 1")), qPrintable(page));
    const QString list = m_site->drawing().zones().table().item(0, ZoneList::MetColumn)->text();
    QVERIFY2(page.contains(QStringLiteral("Entrance: Characterise ") + list), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("Gate: Perceive met on")), qPrintable(page));
  }

  // "Export zones (CSV)…" of the site window's File menu writes the zones' table as
  // --export-zones does.
  void exportZonesWritesTheZonesTable() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("zones.csv"));
    QMenu menu;
    const Site& site = m_site->drawing().drawing().plan().site();
    addSiteReportEntries(
        menu, m_site, [&site]() -> const Site& { return site; },
        [&path](const SaveQuestion& question) {
          return question.caption == QStringLiteral("Export zones (CSV)") ? path : QString();
        },
        [this](const QString& text) { m_told << text; });
    auto* entry = menu.findChild<QAction*>(QStringLiteral("CmdExportZones"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Export &zones (CSV)…"));
    QVERIFY(m_site->findChild<QAction*>(QStringLiteral("CmdExportZones")));
    entry->trigger();
    QTRY_VERIFY(QFile::exists(path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll().toStdString(),
             csvText(zonesTable(site, siteCoverage(site)), CsvStyle::Rfc4180));
    QVERIFY(m_told.isEmpty());
  }

 private:
  static void trigger(QWidget& pane, const char* name) {
    auto* action = pane.findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY(action);
    action->trigger();
  }

  double shareAt(std::size_t zone, std::size_t rank) const {
    return m_site->drawing().drawing().coverage().zones().at(zone).coverage.levels.at(rank).share;
  }

  std::size_t floorLevel(std::size_t zone) const {
    const Site& site = m_site->drawing().drawing().plan().site();
    const DensityEdition& edition = densityEdition(site.edition);
    const DensityLevel* level = levelNamed(edition, site.floors[0].zones.at(zone).level);
    return static_cast<std::size_t>(level - edition.levels.data());
  }

  // The zone's share before the wall, as the sample's cameras give it without the new wall.
  double shareOfFrontDoorAlone(std::size_t zone) const {
    Site site = m_site->drawing().drawing().plan().site();
    site.floors[0].walls.pop_back();
    return siteCoverage(site).at(zone).coverage.levels.at(0).share;
  }

  std::unique_ptr<PlannedWindow> m_shown;
  SiteWindow* m_site = nullptr;
  QStringList m_told;
};

}  // namespace tarvisk

QTEST_MAIN(tarvisk::DrawingCoverageTest)
#include "DrawingCoverageTest.moc"
