/*
 * Two modal-style forms that edit a site plan: one for the site's details and its recorder, one
 * for how a single placement is recorded. Each constructor fills its fields from an entry the plan
 * gives, and each accept() gathers the fields into a fresh entry and offers it back. The plan
 * decides whether the entry is valid; a refusal is told to the user and the form stays open.
 * Numbers travel as text in both directions, so nothing is parsed here.
 */
#include "site/SiteDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/QtText.h"
#include "site/SiteFields.h"

namespace tarvisk {

namespace {

// The object name is the widget's fixed identifier for lookups, separate from the label the user
// sees. The parent owns the widget.
QLineEdit* lineEdit(QWidget* parent, const char* name, const std::string& text) {
  auto* edit = new QLineEdit(toQString(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

QPlainTextEdit* textEdit(QWidget* parent, const char* name, const std::string& text) {
  auto* edit = new QPlainTextEdit(toQString(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  // Tab moves on to the next field, as in every other box of the dialog.
  edit->setTabChangesFocus(true);
  // The height is four line spacings with the frame included: a font with 17 pixels a line gives a
  // box of 68. Longer text scrolls.
  edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 4);
  return edit;
}

std::string text(const QLineEdit* edit) {
  return edit->text().toStdString();
}

std::string text(const QPlainTextEdit* edit) {
  return edit->toPlainText().toStdString();
}

// accept() is a virtual slot, so connecting QDialog::accept still runs the override of the dialog
// passed in, and OK therefore goes through its checks. Cancel leaves by reject() and never reaches
// the plan.
QDialogButtonBox* okCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

SiteDetailsDialog::SiteDetailsDialog(SitePlan& plan, std::function<void(const QString&)> tell,
                                     QWidget* parent)
    : QDialog(parent), m_plan(plan), m_tell(std::move(tell)) {
  setObjectName(QStringLiteral("SiteDetailsDialog"));
  setWindowTitle(QStringLiteral("Site details"));
  const SiteEntry entry = plan.siteEntry();
  m_name = lineEdit(this, "TxtSiteName", entry.name);
  m_client = lineEdit(this, "TxtClient", entry.details.client);
  m_address = textEdit(this, "TxtAddress", entry.details.address);
  m_designer = lineEdit(this, "TxtDesigner", entry.details.designer);
  m_company = lineEdit(this, "TxtCompany", entry.details.company);
  m_revision = lineEdit(this, "TxtRevision", entry.details.revision);
  m_dateIssued = lineEdit(this, "TxtDateIssued", entry.details.dateIssued);
  // The placeholder only shows the form of a date while the field is empty. It is not a value: an
  // untouched field is read back as empty text.
  m_dateIssued->setPlaceholderText(QStringLiteral("2027-01-04"));
  m_notes = textEdit(this, "TxtSiteNotes", entry.details.notes);
  m_retention = lineEdit(this, "TxtRetention", entry.retentionDays);

  m_recorder = new QGroupBox(QStringLiteral("Re&corder"), this);
  m_recorder->setObjectName(QStringLiteral("GrpRecorder"));
  // Unchecking the group disables the fields inside it but does not clear them, so switching the
  // recorder off and on again keeps what was typed.
  m_recorder->setCheckable(true);
  m_recorder->setChecked(entry.hasRecorder);
  m_disks = lineEdit(m_recorder, "TxtDisks", entry.disks);
  m_diskSize = lineEdit(m_recorder, "TxtDiskSize", entry.diskTerabytes);
  m_raid = new QComboBox(m_recorder);
  m_raid->setObjectName(QStringLiteral("CboRaid"));
  for (RaidLevel level : RaidLevels) {
    m_raid->addItem(toQString(raidName(level)), static_cast<int>(level));
  }
  // The level's value is used as the row number, so RaidLevels has to list the levels in the order
  // of their values, starting at 0. Reading back goes by the item's data instead and does not
  // depend on the order.
  m_raid->setCurrentIndex(static_cast<int>(entry.raid));
  m_fillLimit = lineEdit(m_recorder, "TxtFillLimit", entry.fillLimit);
  m_channels = lineEdit(m_recorder, "TxtChannels", entry.channels);
  m_bandwidth = lineEdit(m_recorder, "TxtBandwidth", entry.bandwidth);
  // An ampersand in a row's label makes the letter after it jump to that row's field. The letters
  // share one dialog with the form below and the group's title, and no two are the same; a new row
  // needs a letter still free.
  auto* recorder = new QFormLayout(m_recorder);
  recorder->addRow(QStringLiteral("D&isks:"), m_disks);
  recorder->addRow(QStringLiteral("Disk si&ze [TB]:"), m_diskSize);
  recorder->addRow(QStringLiteral("R&AID:"), m_raid);
  recorder->addRow(QStringLiteral("&Fill limit [%]:"), m_fillLimit);
  recorder->addRow(QStringLiteral("C&hannels:"), m_channels);
  recorder->addRow(QStringLiteral("&Bandwidth [Mbit/s]:"), m_bandwidth);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Name:"), m_name);
  form->addRow(QStringLiteral("C&lient:"), m_client);
  form->addRow(QStringLiteral("A&ddress:"), m_address);
  form->addRow(QStringLiteral("Desi&gner:"), m_designer);
  form->addRow(QStringLiteral("Co&mpany:"), m_company);
  form->addRow(QStringLiteral("Re&vision:"), m_revision);
  form->addRow(QStringLiteral("Da&te issued:"), m_dateIssued);
  form->addRow(QStringLiteral("N&otes:"), m_notes);
  form->addRow(QStringLiteral("&Retention [days]:"), m_retention);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(m_recorder);
  layout->addWidget(okCancel(this));
}

void SiteDetailsDialog::accept() {
  SiteEntry entry;
  entry.name = text(m_name);
  // The details are filled by position, and all seven values are strings, so two in the wrong
  // order would still compile and land in each other's fields.
  entry.details = {text(m_client),   text(m_address),    text(m_designer), text(m_company),
                   text(m_revision), text(m_dateIssued), text(m_notes)};
  entry.retentionDays = text(m_retention);
  // The recorder's fields are sent along even when the box is unchecked; `hasRecorder` tells the
  // plan which case it is.
  entry.hasRecorder = m_recorder->isChecked();
  entry.disks = text(m_disks);
  entry.diskTerabytes = text(m_diskSize);
  entry.raid = static_cast<RaidLevel>(m_raid->currentData().toInt());
  entry.fillLimit = text(m_fillLimit);
  entry.channels = text(m_channels);
  entry.bandwidth = text(m_bandwidth);
  // setSite gives a reason when it refuses. Returning before QDialog::accept() keeps the dialog
  // open with everything typed, so the user can correct one field and press OK again.
  if (const auto refused = m_plan.setSite(entry)) {
    m_tell(toQString(*refused));
    return;
  }
  QDialog::accept();
}

// `row` must be the index of an existing placement. It is kept and used again in accept(), so it
// has to mean the same placement for as long as the dialog is open.
RecordingDialog::RecordingDialog(SitePlan& plan, std::size_t row,
                                 std::function<void(const QString&)> tell, QWidget* parent)
    : QDialog(parent), m_plan(plan), m_row(row), m_tell(std::move(tell)) {
  setObjectName(QStringLiteral("RecordingDialog"));
  setWindowTitle(QStringLiteral("Recording of ") + toQString(plan.site().placements[row].name));
  const RecordingEntry entry = plan.recordingEntry(row);
  m_source = new QComboBox(this);
  m_source->setObjectName(QStringLiteral("CboBitrateSource"));
  for (BitrateSource source :
       {BitrateSource::Typed, BitrateSource::Measured, BitrateSource::Estimated}) {
    m_source->addItem(toQString(bitrateSourceName(source)), static_cast<int>(source));
  }
  // As with the RAID levels, the value serves as the row number: the list above, Codecs and Scenes
  // must each follow the order of their enum's values from 0, or the box would open on the wrong
  // choice.
  m_source->setCurrentIndex(static_cast<int>(entry.source));
  m_bitrate = lineEdit(this, "TxtBitrate", entry.bitrate);
  m_hours = lineEdit(this, "TxtHoursADay", entry.hoursADay);
  m_codec = new QComboBox(this);
  m_codec->setObjectName(QStringLiteral("CboCodec"));
  for (Codec codec : Codecs) m_codec->addItem(toQString(codecName(codec)), static_cast<int>(codec));
  m_codec->setCurrentIndex(static_cast<int>(entry.codec));
  m_scene = new QComboBox(this);
  m_scene->setObjectName(QStringLiteral("CboScene"));
  for (Scene scene : Scenes) m_scene->addItem(toQString(sceneName(scene)), static_cast<int>(scene));
  m_scene->setCurrentIndex(static_cast<int>(entry.scene));
  m_smart = new QCheckBox(QStringLiteral("S&mart codec"), this);
  m_smart->setObjectName(QStringLiteral("ChkSmartCodec"));
  m_smart->setChecked(entry.smartCodec);
  m_notes = textEdit(this, "TxtPlacementNotes", entry.notes);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Bitrate is:"), m_source);
  form->addRow(QStringLiteral("Bi&trate [Mbit/s]:"), m_bitrate);
  form->addRow(QStringLiteral("&Codec:"), m_codec);
  form->addRow(QStringLiteral("&Scene:"), m_scene);
  form->addRow(QString(), m_smart);
  form->addRow(QStringLiteral("&Hours a day:"), m_hours);
  form->addRow(QStringLiteral("&Notes:"), m_notes);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(okCancel(this));
  // Connected only now because filling an empty combo box already changes its current index. An
  // earlier connection would run showSource() before the fields it enables and disables exist. The
  // direct call that follows then sets the state for the source the dialog opens with.
  connect(m_source, &QComboBox::currentIndexChanged, this, [this] { showSource(); });
  showSource();
}

// An estimate takes no bitrate; a typed or measured bitrate takes no encoding settings, except
// a measured one, whose settings the estimates of its camera are scaled against.
void RecordingDialog::showSource() {
  const auto source = static_cast<BitrateSource>(m_source->currentData().toInt());
  // Typed enables the bitrate alone, Estimated the codec, scene and smart codec alone, and
  // Measured all four.
  m_bitrate->setEnabled(source != BitrateSource::Estimated);
  const bool settings = source != BitrateSource::Typed;
  m_codec->setEnabled(settings);
  m_scene->setEnabled(settings);
  m_smart->setEnabled(settings);
}

// Disabled fields are read like the others, so an estimate still carries the bitrate text and a
// typed bitrate still carries the codec and scene. The `source` sent with them says which of them
// apply.
void RecordingDialog::accept() {
  RecordingEntry entry;
  entry.source = static_cast<BitrateSource>(m_source->currentData().toInt());
  entry.bitrate = text(m_bitrate);
  entry.hoursADay = text(m_hours);
  entry.codec = static_cast<Codec>(m_codec->currentData().toInt());
  entry.scene = static_cast<Scene>(m_scene->currentData().toInt());
  entry.smartCodec = m_smart->isChecked();
  entry.notes = text(m_notes);
  // A refusal leaves the dialog open with its fields untouched, and only an entry the plan took
  // closes it.
  if (const auto refused = m_plan.setRecording(m_row, entry)) {
    m_tell(toQString(*refused));
    return;
  }
  QDialog::accept();
}

}  // namespace tarvisk
