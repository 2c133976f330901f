/*
 * Reads and figures a site file on a worker thread and passes the result back to the window's
 * thread. The worker writes two progress counts, which a timer on the window's thread copies to
 * the dialog, and leaves its outcome in m_read or m_problem under a mutex. The thread's finished
 * signal leads to end(), which takes the outcome, calls back and schedules the job's deletion.
 */
#include "site/SiteOpenJob.h"

#include <algorithm>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include "common/QtText.h"
#include "files/WholeFile.h"
#include "site/SiteFile.h"

namespace tarvisk {

namespace {

// How often the dialog follows the work, and how long a short open runs without one.
constexpr int ProgressInterval = 50;  // ms
constexpr int QuietStart = 400;       // ms

}  // namespace

SiteOpenJob::SiteOpenJob(QWidget* window, QString path, std::function<void(ReadSite)> opened,
                         std::function<void(const QString&)> tell)
    : QObject(window),
      m_path(std::move(path)),
      m_opened(std::move(opened)),
      m_tell(std::move(tell)),
      m_thread(QThread::create([this] {
        const WorkProgress progress{&m_cancelled, [this](std::size_t done, std::size_t total) {
                                      // Relaxed order is enough: the counts feed only the progress
                                      // bar and guard no other data.
                                      m_total.store(total, std::memory_order_relaxed);
                                      m_done.store(done, std::memory_order_relaxed);
                                    }};
        std::optional<ReadSite> read;
        QString problem;
        const FileReading file =
            readWholeFile(QFile::encodeName(m_path).toStdString(), SiteFileLimit);
        if (!file.bytes) {
          problem = file.overLimit ? toQString(oversizeProblem())
                                   : QStringLiteral("The file %1 cannot be read: %2.")
                                         .arg(m_path, toQString(file.problem));
        } else {
          read = readSiteFigured(*file.bytes, progress);
        }
        const std::lock_guard handOver(m_handOver);
        m_read = std::move(read);
        m_problem = std::move(problem);
      })),
      m_timer(new QTimer(this)) {
  // A range of 0 to 0 shows a busy bar until the work reports a total.
  m_dialog = new QProgressDialog(QStringLiteral("Opening %1…").arg(QFileInfo(m_path).fileName()),
                                 QStringLiteral("Cancel"), 0, 0, window);
  m_dialog->setObjectName(QStringLiteral("DlgOpenProgress"));
  m_dialog->setWindowTitle(QStringLiteral("Open"));
  m_dialog->setWindowModality(Qt::NonModal);
  // With these two on, the dialog would reset and hide at its maximum, though the work may not
  // have ended yet.
  m_dialog->setAutoClose(false);
  m_dialog->setAutoReset(false);
  m_dialog->setMinimumDuration(QuietStart);
  connect(m_dialog, &QProgressDialog::canceled, this, &SiteOpenJob::cancel);
  connect(m_timer, &QTimer::timeout, this, &SiteOpenJob::showProgress);
  // Emitted on the work's thread, taken on the window's.
  connect(m_thread, &QThread::finished, this, &SiteOpenJob::end);
  m_timer->start(ProgressInterval);
  // Started last, so that finished is connected before the work can end.
  m_thread->start();
}

SiteOpenJob::~SiteOpenJob() {
  m_cancelled = true;
  // The work uses this object's members, so they must outlive it, and a QThread may not be deleted
  // while it runs.
  m_thread->wait();
  {
    const std::lock_guard handOver(m_handOver);
    m_read.reset();
  }
  delete m_thread;
  delete m_dialog;
}

void SiteOpenJob::cancel() {
  // Only a request: the job ends through end() once the work has returned, and the flag is never
  // cleared.
  m_cancelled = true;
  if (m_dialog) m_dialog->setLabelText(QStringLiteral("Cancelling…"));
}

void SiteOpenJob::showProgress() {
  if (!m_dialog) return;
  const auto total = static_cast<int>(m_total.load(std::memory_order_relaxed));
  const auto done = static_cast<int>(m_done.load(std::memory_order_relaxed));
  if (total > 0 && m_dialog->maximum() != total) m_dialog->setMaximum(total);
  // The counts are loaded separately and may not match: done 12 with total 10 shows as 10.
  if (total > 0) m_dialog->setValue(std::min(done, total));
}

void SiteOpenJob::end() {
  m_timer->stop();
  // Gone before the callbacks, which may show dialogs of their own. The QPointer turns null, so
  // the destructor's delete does nothing.
  delete m_dialog;
  std::optional<ReadSite> read;
  QString problem;
  {
    const std::lock_guard handOver(m_handOver);
    read = std::move(m_read);
    problem = std::move(m_problem);
  }
  const bool handed = !m_cancelled && read;
  if (!m_cancelled && !problem.isEmpty() && m_tell) m_tell(problem);
  if (handed && m_opened) m_opened(std::move(*read));
  emit finished(handed);
  deleteLater();
}

}  // namespace tarvisk
