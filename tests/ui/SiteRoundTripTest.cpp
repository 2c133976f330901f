/*
 * Drives the site window through its real dialogs, table cells and actions, then checks what comes
 * out in the saved file, the PDF report and the CSV table. The free helpers find widgets by object
 * name and read results, while the test class holds the steps that type and the checks that
 * compare. A fresh window is built before each test, and what it tells the user is gathered in a
 * list that the tests read as the sign of success or refusal. In the round trip, saving, clearing,
 * opening and exporting must follow in that order, for each step feeds on the one before. The
 * refusal test instead compares the site and its undo name with copies taken at its start.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include "RecordedWindow.h"
#include "common/Fonts.h"
#include "common/QtText.h"
#include "library/LibraryCsv.h"
#include "report/ExportJob.h"
#include "site/SiteDialogs.h"
#include "site/SiteLauncher.h"
#include "site/SiteOpenJob.h"
#include "site/SiteTableModel.h"
#include "site/SiteWindow.h"

namespace tarvisk {

namespace {

// Gives an empty string when the program can't be started, runs past 20 seconds or exits with a
// code other than 0, so a caller has to treat empty text as a failure.
QString output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A file that can't be opened reads as empty bytes, the same as an empty file; the checks that
// follow fail on either when they parse it.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches children at any depth and gives null when no child has both the name and the type W,
// which lets typeInto and boxText probe for one box type after the other.
template <typename W>
W* named(const QObject& parent, const char* name) {
  return parent.findChild<W*>(QString::fromLatin1(name));
}

// Types into a dialog's box, a line or a text of several lines.
void typeInto(QWidget& dialog, const char* box, const QString& text) {
  // The line edit is tried first and the plain text box second, so callers needn't know which kind
  // a box is.
  if (auto* line = named<QLineEdit>(dialog, box)) {
    line->setText(text);
  } else if (auto* lines = named<QPlainTextEdit>(dialog, box)) {
    lines->setPlainText(text);
  } else {
    // QFAIL marks the test as failed but returns only from this helper, so the calling test runs
    // on.
    QFAIL(box);
  }
}

// Reads back what typeInto wrote. The name must belong to one of the two box kinds, as the second
// lookup is used without a test for null.
QString boxText(QWidget& dialog, const char* box) {
  if (auto* line = named<QLineEdit>(dialog, box)) return line->text();
  return named<QPlainTextEdit>(dialog, box)->toPlainText();
}

// A cell of the table's row under its heading.
QString csvCell(const CsvGrid& grid, std::size_t row, std::string_view heading) {
  // Headings and cells share their index, so the heading's position picks the cell. A lookup by
  // heading keeps the checks independent of the order of the columns.
  for (std::size_t i = 0; i < grid.headings.size(); ++i) {
    if (grid.headings[i] == heading) return toQString(grid.rows.at(row).at(i));
  }
  // A missing column comes back as a text naming it, so the caller's comparison fails with the
  // heading in its message.
  return QStringLiteral("(no column %1)").arg(toQString(heading));
}

// One bad entry for a dialog: the object name of the box, the text typed into it, and the whole
// message expected. The last two are read as UTF-8.
struct Refusal {
  const char* box;
  const char* typed;
  const char* told;
};

}  // namespace

// A site made from nothing through the window as an installer makes one: its details and
// recorder in their dialog, two placements named in place, one recorded by estimate and one with
// its bitrate typed in the table; saved, opened again and exported. Every field is read back from
// the file, the report (its text and its properties) and the table. Each value the new fields
// refuse is told, and changes nothing.
class SiteRoundTripTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests. The fonts are set here, ahead of the first window, and the
  // directory is shared by the tests of this object.
  void initTestCase() {
    installFontSubstitutions();
    QVERIFY(m_dir.isValid());
  }

  // Builds a new window for each test, so no site, history or dialog carries over. The main window
  // has to be active before the site window is asked to be, since the latter counts as active only
  // with its parent.
  void init() {
    m_shown = std::make_unique<PlannedWindow>();
    m_shown->window.show();
    QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));
    m_site = &m_shown->window.siteLauncher()->open();
    activateSite();
    // Messages go into m_told in place of the window's own way of telling, so the tests can
    // compare them word for word.
    m_site->tell = [this](const QString& text) { m_told << text; };
    // Unsaved changes are given up without a question that would need a person to answer.
    m_site->askUnsaved = [] { return SiteWindow::Unsaved::Discard; };
  }

  // The window goes first and the list is cleared after it, so a message told during teardown
  // doesn't reach the next test. From here until the next init, m_site points at nothing usable.
  void cleanup() {
    m_shown.reset();
    m_told.clear();
  }

  void aSiteMadeInTheWindowReadsBackFromItsFileReportAndTable() {
    // The reference is kept across New and Open below, so the launcher has to go on using this one
    // plan object and change its contents.
    SitePlan& plan = m_shown->window.siteLauncher()->plan();
    setSiteDetails();
    QVERIFY(m_told.isEmpty());

    // Two placements, named in place.
    auto* add = named<QPushButton>(*m_site, "CmdAdd");
    add->click();
    nameInPlace(QStringLiteral("Gate"));
    add->click();
    nameInPlace(QStringLiteral("Dock door"));
    QCOMPARE(plan.site().placements.size(), 2u);

    // The gate's bitrate estimated for H.265 in a complex scene with a smart codec, 12 h a day.
    m_site->selectRow(0);
    named<QAction>(*m_site, "CmdRecording")->trigger();
    auto* recording = named<RecordingDialog>(*m_site, "RecordingDialog");
    QVERIFY(recording);
    // The enum's value is used as the index in the list, here and for the codec, scene and RAID
    // boxes, so the entries must stand in the order of their enums.
    named<QComboBox>(*recording, "CboBitrateSource")
        ->setCurrentIndex(static_cast<int>(BitrateSource::Estimated));
    named<QComboBox>(*recording, "CboCodec")->setCurrentIndex(static_cast<int>(Codec::H265));
    named<QComboBox>(*recording, "CboScene")->setCurrentIndex(static_cast<int>(Scene::Complex));
    named<QCheckBox>(*recording, "ChkSmartCodec")->setChecked(true);
    typeInto(*recording, "TxtHoursADay", QStringLiteral("12"));
    typeInto(*recording, "TxtPlacementNotes", QStringLiteral("Faces at the barrier"));
    recording->accept();
    // A dialog that refuses its input stays open, so being hidden is the proof that the values
    // were taken.
    QVERIFY(!recording->isVisible());
    const Placement& gate = plan.site().placements[0];
    QCOMPARE(gate.recording.source, BitrateSource::Estimated);
    // Copied as a number because the estimate is looked for in the report much later, after the
    // plan has been emptied and filled again.
    const double gateBitrate = plan.figures()[0].bitrate;
    QVERIFY(gateBitrate > 0);

    // The dock door's bitrate and hours typed in the table.
    typeCell(1, SiteColumn::Bitrate, QStringLiteral("6.5"));
    typeCell(1, SiteColumn::Hours, QStringLiteral("18"));
    QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join('\n')));
    QCOMPARE(plan.site().placements[1].bitrate, 6.5);
    QCOMPARE(plan.site().placements[1].recording.source, BitrateSource::Typed);
    QCOMPARE(plan.site().placements[1].hoursADay, 18.0);

    // Saved, closed and opened again, the site is the one made.
    const QString sitePath = m_dir.filePath(QStringLiteral("depot.tarvisk"));
    m_site->askSavePath = [&] { return sitePath; };
    m_site->askOpenPath = [&] { return sitePath; };
    named<QAction>(*m_site, "CmdSave")->trigger();
    // A leading asterisk in the title is read as the mark of unsaved changes, so its absence shows
    // that the save went through.
    QVERIFY(!m_site->windowTitle().startsWith(QLatin1Char('*')));
    // A copy, not a reference, for New empties the plan on the next line.
    const Site made = plan.site();
    // Emptying the plan first means that the equality checked after Open can come only from the
    // file, not from a site left in place.
    named<QAction>(*m_site, "CmdNew")->trigger();
    QCOMPARE(plan.site().placements.size(), 0u);
    named<QAction>(*m_site, "CmdOpen")->trigger();
    // Open reads the file off the window's thread.
    QTRY_VERIFY(!m_site->findChild<SiteOpenJob*>());
    QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join('\n')));
    QVERIFY(plan.site() == made);

    checkFile(sitePath);

    // The report and the table, as the File menu writes them.
    QString exported;
    // The path is captured by reference, so this one callback answers with the PDF's path first
    // and with the CSV's once the variable is set again.
    m_site->askExportPath = [&exported](const SaveQuestion&) { return exported; };
    exported = m_dir.filePath(QStringLiteral("depot.pdf"));
    named<QAction>(*m_site, "CmdExportReport")->trigger();
    // The export must have ended before the path is changed and the next one started. Up to 30
    // seconds are allowed.
    QTRY_VERIFY_WITH_TIMEOUT(m_site->findChildren<ExportJob*>().isEmpty(), 30000);
    exported = m_dir.filePath(QStringLiteral("depot.csv"));
    named<QAction>(*m_site, "CmdExportTable")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_site->findChildren<ExportJob*>().isEmpty(), 30000);
    QVERIFY2(m_told.isEmpty(), qPrintable(m_told.join('\n')));
    checkReport(m_dir.filePath(QStringLiteral("depot.pdf")), gateBitrate);
    checkTable(m_dir.filePath(QStringLiteral("depot.csv")));
  }

  // Negative, zero, not a number, beyond the bounds, and the RAID level's own rule: each told in
  // its own words while the dialog stays as typed, and the site and its history stay as they were.
  void theNewFieldsRefuseBadValuesAndChangeNothing() {
    SitePlan& plan = m_shown->window.siteLauncher()->plan();
    named<QPushButton>(*m_site, "CmdAdd")->click();
    // Taken after the add, so the site to be kept has one placement, which the recording dialog
    // and the table cells need to work on.
    const Site before = plan.site();
    const std::string undoBefore = plan.undoName();

    named<QAction>(*m_site, "CmdSiteDetails")->trigger();
    auto* details = named<SiteDetailsDialog>(*m_site, "SiteDetailsDialog");
    QVERIFY(details);
    // The recorder is switched on with RAID 5 and 4 disks, a valid pair, so each row below has
    // just its own value to be refused for.
    named<QGroupBox>(*details, "GrpRecorder")->setChecked(true);
    named<QComboBox>(*details, "CboRaid")->setCurrentIndex(static_cast<int>(RaidLevel::Raid5));
    typeInto(*details, "TxtDisks", QStringLiteral("4"));
    const Refusal detailsRefused[] = {
        {"TxtRetention", "0", "The retention goes from 1 up to 3650 days."},
        {"TxtRetention", "-7", "The retention goes from 1 up to 3650 days."},
        {"TxtRetention", "two weeks",
         "\"two weeks\" is not a number. The retention goes from 1 up to 3650 days."},
        {"TxtRetention", "3651", "The retention goes from 1 up to 3650 days."},
        {"TxtRetention", "14.5", "The retention is a whole number."},
        {"TxtRetention", "", "Type the retention."},
        {"TxtDateIssued", "2027-02-30",
         "The date issued \"2027-02-30\" is no date: write it as 2027-01-04."},
        {"TxtDisks", "0", "The number of disks goes from 1 up to 64."},
        {"TxtDisks", "65", "The number of disks goes from 1 up to 64."},
        {"TxtDisks", "2", "RAID 5 takes at least 3 disks."},
        {"TxtDiskSize", "-1", "A disk's size goes from above 0 up to 100 TB."},
        {"TxtDiskSize", "0", "A disk's size goes from above 0 up to 100 TB."},
        {"TxtDiskSize", "8 TB",
         "\"8 TB\" is not a number. A disk's size goes from above 0 up to "
         "100 TB."},
        {"TxtFillLimit", "101", "The fill limit goes from above 0 up to 100 %."},
        {"TxtChannels", "1025", "The number of channels goes from 1 up to 1024."},
        {"TxtBandwidth", "0", "The recorder's bandwidth goes from above 0 up to 100000 Mbit/s."},
        {"TxtClient", "Hafen\tGmbH",
         "The client may not hold a control character: \"Hafen\\u0009GmbH\"."},
    };
    checkRefusals(*details, detailsRefused, before, undoBefore);
    // Rejecting closes the dialog without applying its boxes, so the site is still the one in
    // before when the recording dialog opens.
    details->reject();

    m_site->selectRow(0);
    named<QAction>(*m_site, "CmdRecording")->trigger();
    auto* recording = named<RecordingDialog>(*m_site, "RecordingDialog");
    QVERIFY(recording);
    // The lower bounds are open and the upper ones closed: 0 is refused for both boxes, while 1000
    // Mbit/s and 24 hours would be the last values inside.
    const Refusal recordingRefused[] = {
        {"TxtBitrate", "-1", "The bitrate goes from above 0 up to 1000 Mbit/s."},
        {"TxtBitrate", "0", "The bitrate goes from above 0 up to 1000 Mbit/s."},
        {"TxtBitrate", "1001", "The bitrate goes from above 0 up to 1000 Mbit/s."},
        {"TxtBitrate", "fast",
         "\"fast\" is not a number. The bitrate goes from above 0 up to 1000 "
         "Mbit/s."},
        {"TxtHoursADay", "0", "The recording goes from above 0 up to 24 h a day."},
        {"TxtHoursADay", "25", "The recording goes from above 0 up to 24 h a day."},
        {"TxtHoursADay", "all day",
         "\"all day\" is not a number. The recording goes from above 0 "
         "up to 24 h a day."},
    };
    checkRefusals(*recording, recordingRefused, before, undoBefore);
    recording->reject();

    // The table's cells hold to the same bounds; the cell opens again on what was typed.
    const struct {
      SiteColumn column;
      const char* typed;
      const char* told;
    } cellsRefused[] = {
        {SiteColumn::Bitrate, "-2", "The bitrate goes from above 0 up to 1000 Mbit/s."},
        {SiteColumn::Bitrate, "many",
         "\"many\" is not a number. The bitrate goes from above 0 up "
         "to 1000 Mbit/s."},
        {SiteColumn::Hours, "0", "The recording goes from above 0 up to 24 h a day."},
        {SiteColumn::Hours, "48", "The recording goes from above 0 up to 24 h a day."},
        {SiteColumn::Name, "", "A placement needs a name."},
    };
    for (const auto& bad : cellsRefused) {
      m_told.clear();
      typeCell(0, bad.column, QString::fromUtf8(bad.typed));
      // The refusal can arrive from the event loop after the key, so the list is polled until it
      // holds exactly this one message.
      QTRY_COMPARE(m_told, QStringList{QString::fromUtf8(bad.told)});
      // The editor that typeCell used may be gone by now, so the focus is asked again for the one
      // that is open.
      auto* reopened = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      QVERIFY2(reopened, bad.typed);
      QCOMPARE(reopened->text(), QString::fromUtf8(bad.typed));
      // Escape drops the refused text and closes the editor, so the next row starts from the
      // cell's stored value.
      QTest::keyClick(reopened, Qt::Key_Escape);
      QVERIFY(plan.site() == before);
      QCOMPARE(plan.undoName(), undoBefore);
    }
  }

 private:
  // Keys go to the site window once it is active itself: Qt counts it active while its parent, the
  // main window, is, and a dialog closed hands the activation on as the platform chooses.
  void activateSite() {
    m_site->activateWindow();
    // The platform activates windows in its own time, so the state is polled and not read once.
    QTRY_COMPARE(QApplication::activeWindow(), m_site);
  }

  // Fills the boxes from m_details, then sets the two controls that take no text: the recorder's
  // group and its RAID level. The action returns with the dialog still open, which is why it can
  // be found and filled on the following lines.
  void setSiteDetails() {
    named<QAction>(*m_site, "CmdSiteDetails")->trigger();
    auto* details = named<SiteDetailsDialog>(*m_site, "SiteDetailsDialog");
    QVERIFY(details);
    for (const auto& [box, text] : m_details) typeInto(*details, box, text);
    named<QGroupBox>(*details, "GrpRecorder")->setChecked(true);
    named<QComboBox>(*details, "CboRaid")->setCurrentIndex(static_cast<int>(RaidLevel::Raid5));
    details->accept();
    QVERIFY(!details->isVisible());
  }

  // F2 on the selected placement, the name typed over and Return, as a person renames one.
  void nameInPlace(const QString& name) {
    activateSite();
    auto* table = named<QTableView>(*m_site, "TblPlacements");
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F2);
    // The view gives the focus to the editor it opens, so the focus widget is the editor. The cast
    // gives null if F2 opened none.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits after the key, from the event loop.
    QCoreApplication::processEvents();
  }

  // Works like nameInPlace but chooses the cell itself, with columnOf turning the enum into the
  // model's column.
  void typeCell(int row, SiteColumn column, const QString& text) {
    activateSite();
    auto* table = named<QTableView>(*m_site, "TblPlacements");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, SiteTableModel::columnOf(column)));
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    // The Backspace matters when the text is empty: no key would be typed then, and the selected
    // old value would be committed again unchanged.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  // Taking the array by reference lets the compiler find its length N, so a row added to a table
  // is checked with no count to keep in step.
  template <std::size_t N>
  void checkRefusals(QWidget& dialog, const Refusal (&refusals)[N], const Site& before,
                     const std::string& undoBefore) {
    const SitePlan& plan = m_shown->window.siteLauncher()->plan();
    for (const Refusal& bad : refusals) {
      // The valid text is put back at the end of each round, so one bad box never hides the next.
      // Disks go from 4 to 65 and back to 4 before 2 is tried.
      const QString kept = boxText(dialog, bad.box);
      typeInto(dialog, bad.box, QString::fromUtf8(bad.typed));
      m_told.clear();
      // Called by name because dialog is a plain QWidget here, which lets both dialogs share this
      // helper. In the same thread the call is direct, so the message is there when it returns.
      QMetaObject::invokeMethod(&dialog, "accept");
      // Comparing with a list of one also fails when a second message is told.
      QCOMPARE(m_told, QStringList{QString::fromUtf8(bad.told)});
      QVERIFY2(dialog.isVisible(), bad.typed);
      QCOMPARE(boxText(dialog, bad.box), QString::fromUtf8(bad.typed));
      QVERIFY2(plan.site() == before, bad.typed);
      QCOMPARE(plan.undoName(), undoBefore);
      typeInto(dialog, bad.box, kept);
    }
    m_told.clear();
  }

  void checkFile(const QString& path) {
    // With exceptions off, text that isn't JSON gives a discarded value, and is_object is false
    // for it, so an unreadable or empty file fails on the next line.
    const auto file = nlohmann::json::parse(fileBytes(path).toStdString(), nullptr, false);
    QVERIFY(file.is_object());
    // The same values as in m_details under the file's own keys, so a change to one has to be made
    // in both. The address must keep its line break.
    const struct {
      const char* key;
      const char* value;
    } texts[] = {{"name", "Straße – Tür Ø depot"},
                 {"client", "Hafen GmbH"},
                 {"address", "12 Quay Road\nNorth Harbour"},
                 {"designer", "Ana Ruiz"},
                 {"designer_company", "Ruiz Security"},
                 {"revision", "B"},
                 {"date_issued", "2027-01-04"},
                 {"notes", "Night shift from 22:00"}};
    for (const auto& [key, value] : texts) {
      // Looked for first, as operator[] on a const object has no defined result for a key that
      // isn't there.
      QVERIFY2(file.contains(key), key);
      QCOMPARE(toQString(file[key].get<std::string>()), QString::fromUtf8(value));
    }
    QCOMPARE(file["retention_days"].get<int>(), 14);
    const auto& recorder = file["recorder"];
    QCOMPARE(recorder["disks"].get<int>(), 4);
    QCOMPARE(recorder["disk_size_tb"].get<double>(), 8.0);
    // Choices are stored as words and not as enum numbers, as with the codec and the scene below.
    QCOMPARE(toQString(recorder["raid"].get<std::string>()), QStringLiteral("RAID 5"));
    QCOMPARE(recorder["fill_limit_percent"].get<double>(), 75.0);
    QCOMPARE(recorder["channels"].get<int>(), 16);
    QCOMPARE(recorder["bandwidth_mbit_s"].get<double>(), 200.0);
    const auto& placements = file["placements"];
    QCOMPARE(placements.size(), 2u);
    // The array keeps the order in which the placements were added: the gate is 0 and the dock
    // door 1.
    const auto& gate = placements[0];
    QCOMPARE(toQString(gate["name"].get<std::string>()), QStringLiteral("Gate"));
    QCOMPARE(toQString(gate["bitrate_source"].get<std::string>()), QStringLiteral("estimated"));
    QCOMPARE(toQString(gate["codec"].get<std::string>()), QStringLiteral("H.265"));
    QCOMPARE(toQString(gate["scene"].get<std::string>()), QStringLiteral("complex"));
    QCOMPARE(gate["smart_codec"].get<bool>(), true);
    QCOMPARE(gate["hours_a_day"].get<double>(), 12.0);
    QCOMPARE(toQString(gate["notes"].get<std::string>()), QStringLiteral("Faces at the barrier"));
    const auto& dock = placements[1];
    QCOMPARE(toQString(dock["name"].get<std::string>()), QStringLiteral("Dock door"));
    QCOMPARE(toQString(dock["bitrate_source"].get<std::string>()), QStringLiteral("typed"));
    QCOMPARE(dock["bitrate_mbit_s"].get<double>(), 6.5);
    QCOMPARE(dock["hours_a_day"].get<double>(), 18.0);
  }

  void checkReport(const QString& path, double gateBitrate) {
    // The last "-" sends pdftotext's result to standard output, where output() collects it. Both
    // this tool and pdfinfo must be on the path, or the text is empty and the check fails.
    const QString text =
        output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    QVERIFY(!text.isEmpty());
    // The report gives the bitrate with one decimal, so the figure is rounded alike before it is
    // looked for.
    const QString gate = QString::number(gateBitrate, 'f', 1);
    // The two lines of the address are searched for apart, because they stand on separate lines in
    // the text.
    for (const QString& expected :
         {QStringLiteral("Straße – Tür Ø depot"), QStringLiteral("Hafen GmbH"),
          QStringLiteral("12 Quay Road"), QStringLiteral("North Harbour"),
          QStringLiteral("Ana Ruiz, Ruiz Security"), QStringLiteral("2027-01-04"),
          QStringLiteral("Night shift from 22:00"), QStringLiteral("14 days"),
          QStringLiteral("4 × 8 TB in RAID 5"), QStringLiteral("Gate"), QStringLiteral("Dock door"),
          QStringLiteral("Faces at the barrier"), QStringLiteral("6.5 Mbit/s typed"),
          gate + QStringLiteral(" Mbit/s estimated"), QStringLiteral("H.265"),
          QStringLiteral("complex")}) {
      QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    }
    const QString info = output(QStringLiteral("pdfinfo"), {path});
    // The run of spaces is pdfinfo's own padding after the label, so this check depends on how
    // that tool lays out its lines.
    QVERIFY2(info.contains(QStringLiteral("Title:           Straße – Tür Ø depot")),
             qPrintable(info));
    // With -meta the tool prints the XMP metadata, which is held apart from the title checked
    // above.
    const QString xmp = output(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
    QVERIFY2(xmp.contains(QStringLiteral("Ana Ruiz, Ruiz Security")), qPrintable(xmp));
    QVERIFY2(xmp.contains(QStringLiteral("for Hafen GmbH at 12 Quay Road")), qPrintable(xmp));
  }

  void checkTable(const QString& path) {
    const CsvParsing parsing = parseCsv(fileBytes(path).toStdString());
    // The grid is there only if the parsing succeeded; if not, the parser's own words become the
    // failure message.
    QVERIFY2(parsing.grid, parsing.problem.c_str());
    const CsvGrid& grid = *parsing.grid;
    QCOMPARE(grid.rows.size(), 2u);
    QCOMPARE(csvCell(grid, 0, "Name"), QStringLiteral("Gate"));
    QCOMPARE(csvCell(grid, 0, "Bitrate source"), QStringLiteral("estimated"));
    QCOMPARE(csvCell(grid, 0, "Recording [h a day]"), QStringLiteral("12"));
    QCOMPARE(csvCell(grid, 0, "Notes"), QStringLiteral("Faces at the barrier"));
    QCOMPARE(csvCell(grid, 1, "Name"), QStringLiteral("Dock door"));
    QCOMPARE(csvCell(grid, 1, "Bitrate [Mbit/s]"), QStringLiteral("6.5"));
    QCOMPARE(csvCell(grid, 1, "Bitrate source"), QStringLiteral("typed"));
    QCOMPARE(csvCell(grid, 1, "Recording [h a day]"), QStringLiteral("18"));
  }

  // Box names with the text typed into each. Disks 4 and size 8 come back in the report as "4 × 8
  // TB in RAID 5", so the expectations in checkFile and checkReport change along with these.
  const std::vector<std::pair<const char*, QString>> m_details{
      {"TxtSiteName", QStringLiteral("Straße – Tür Ø depot")},
      {"TxtClient", QStringLiteral("Hafen GmbH")},
      {"TxtAddress", QStringLiteral("12 Quay Road\nNorth Harbour")},
      {"TxtDesigner", QStringLiteral("Ana Ruiz")},
      {"TxtCompany", QStringLiteral("Ruiz Security")},
      {"TxtRevision", QStringLiteral("B")},
      {"TxtDateIssued", QStringLiteral("2027-01-04")},
      {"TxtSiteNotes", QStringLiteral("Night shift from 22:00")},
      {"TxtRetention", QStringLiteral("14")},
      {"TxtDisks", QStringLiteral("4")},
      {"TxtDiskSize", QStringLiteral("8")},
      {"TxtFillLimit", QStringLiteral("75")},
      {"TxtChannels", QStringLiteral("16")},
      {"TxtBandwidth", QStringLiteral("200")},
  };
  QTemporaryDir m_dir;
  std::unique_ptr<PlannedWindow> m_shown;
  // Borrowed from the launcher, not owned, and good only between init and cleanup.
  SiteWindow* m_site = nullptr;
  QStringList m_told;
};

}  // namespace tarvisk

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(tarvisk::SiteRoundTripTest)
#include "SiteRoundTripTest.moc"
