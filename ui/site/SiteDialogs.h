#pragma once

#include <cstddef>
#include <functional>

#include <QDialog>

#include "site/SitePlan.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace tarvisk {

// The site's own fields in one dialog. OK hands them to the model as one command; a value the
// model refuses is told and the dialog stays open with everything as typed.
class SiteDetailsDialog : public QDialog {
  Q_OBJECT

 public:
  SiteDetailsDialog(SitePlan& plan, std::function<void(const QString&)> tell, QWidget* parent);
  void accept() override;

 private:
  SitePlan& m_plan;
  std::function<void(const QString&)> m_tell;
  QLineEdit* m_name;
  QLineEdit* m_client;
  QPlainTextEdit* m_address;
  QLineEdit* m_designer;
  QLineEdit* m_company;
  QLineEdit* m_revision;
  QLineEdit* m_dateIssued;
  QPlainTextEdit* m_notes;
  QLineEdit* m_retention;
  QGroupBox* m_recorder;
  QLineEdit* m_disks;
  QLineEdit* m_diskSize;
  QComboBox* m_raid;
  QLineEdit* m_fillLimit;
  QLineEdit* m_channels;
  QLineEdit* m_bandwidth;
};

// One placement's recording and notes, handed to the model as one command on OK.
class RecordingDialog : public QDialog {
  Q_OBJECT

 public:
  RecordingDialog(SitePlan& plan, std::size_t row, std::function<void(const QString&)> tell,
                  QWidget* parent);
  void accept() override;

 private:
  void showSource();

  SitePlan& m_plan;
  std::size_t m_row;
  std::function<void(const QString&)> m_tell;
  QComboBox* m_source;
  QLineEdit* m_bitrate;
  QLineEdit* m_hours;
  QComboBox* m_codec;
  QComboBox* m_scene;
  QCheckBox* m_smart;
  QPlainTextEdit* m_notes;
};

}  // namespace tarvisk
