#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>

#include <QObject>
#include <QPointer>
#include <QString>

#include "report/SiteExports.h"
#include "site/Site.h"

class QProgressDialog;
class QThread;
class QTimer;
class QWidget;

namespace tarvisk {

// One export of a site, off the window's thread, so that the window repaints and answers keys
// while a large site's report is made. The site is copied when the export starts; `make` turns
// the copy into bytes on a thread of its own, with a progress dialog whose Cancel stops it; the
// window's thread then writes the bytes (files/WholeFile) unless the export was cancelled, so a
// cancelled export leaves no file. A failure is told through `tell`. The job deletes itself when
// done; deleted before (with its parent), it cancels the work and waits for its thread.
class ExportJob : public QObject {
  Q_OBJECT

 public:
  ExportJob(QObject* parent, QWidget* window, Site site, QString path, SiteExport make,
            std::function<void(const QString&)> tell);
  ~ExportJob() override;

  const QString& path() const { return m_path; }
  void cancel();

 signals:
  // Once, at the end: whether the file was written.
  void finished(bool written);

 private:
  void showProgress();
  void end();

  const Site m_site;
  const QString m_path;
  const SiteExport m_make;
  const std::function<void(const QString&)> m_tell;
  std::atomic<bool> m_cancelled{false};
  std::atomic<std::size_t> m_done{0};
  std::atomic<std::size_t> m_total{0};
  // The work's result, read once its thread has finished. It passes between the threads under
  // m_handOver: Qt orders a finished thread before its wait too, but through locks of its own that
  // a race detector does not see, and the lock costs nothing beside a whole report.
  std::mutex m_handOver;
  ExportBytes m_result;
  QThread* m_thread;
  QTimer* m_timer;
  QPointer<QProgressDialog> m_dialog;
};

}  // namespace tarvisk
