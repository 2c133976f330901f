#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QString>

#include "site/SitePlan.h"

class QProgressDialog;
class QThread;
class QTimer;
class QWidget;

namespace tarvisk {

// One site file opened off the window's thread, so that the window repaints and answers keys
// while a large file is read and its placements figured. The file is read (files/WholeFile) and
// figured (readSiteFigured) on a thread of its own, with a progress dialog whose Cancel stops it;
// the window's thread then hands what was read to `opened`, which replaces the open site, unless
// the work was cancelled. Nothing of the open site changes before then, so a cancelled or failed
// open leaves it as it was; a file that cannot be read is told through `tell`. The job deletes
// itself when done; deleted before (with its window), it cancels the work and waits for it.
class SiteOpenJob : public QObject {
  Q_OBJECT

 public:
  SiteOpenJob(QWidget* window, QString path, std::function<void(ReadSite)> opened,
              std::function<void(const QString&)> tell);
  ~SiteOpenJob() override;

  const QString& path() const { return m_path; }
  void cancel();

 signals:
  // Once, at the end: whether what was read went to `opened`.
  void finished(bool read);

 private:
  void showProgress();
  void end();

  const QString m_path;
  const std::function<void(ReadSite)> m_opened;
  const std::function<void(const QString&)> m_tell;
  std::atomic<bool> m_cancelled{false};
  std::atomic<std::size_t> m_done{0};
  std::atomic<std::size_t> m_total{0};
  // The work's outcome, read once its thread has finished, under m_handOver (see ExportJob).
  std::mutex m_handOver;
  std::optional<ReadSite> m_read;
  QString m_problem;
  QThread* m_thread;
  QTimer* m_timer;
  QPointer<QProgressDialog> m_dialog;
};

}  // namespace tarvisk
