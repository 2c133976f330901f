/*
 * Makes an export on a thread of its own, shows its progress in a dialog and writes the bytes to
 * the file back on the window's thread. The work reports its counts through atomics, which a timer
 * copies to the dialog, and leaves its result under the m_handOver lock. The thread's finish leads
 * to end(), which writes, reports and has the job delete itself.
 */
#include "report/ExportJob.h"

#include <algorithm>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include "files/WholeFile.h"

namespace tarvisk {

namespace {

// How often the dialog follows the work, and how long a short export runs without one.
constexpr int ProgressInterval = 50;  // ms
constexpr int QuietStart = 400;       // ms

}  // namespace

ExportJob::ExportJob(QObject* parent, QWidget* window, Site site, QString path, SiteExport make,
                     std::function<void(const QString&)> tell)
    : QObject(parent),
      m_site(std::move(site)),
      m_path(std::move(path)),
      m_make(std::move(make)),
      m_tell(std::move(tell)),
      m_thread(QThread::create([this] {
        const WorkProgress progress{&m_cancelled, [this](std::size_t done, std::size_t total) {
                                      m_total.store(total, std::memory_order_relaxed);
                                      m_done.store(done, std::memory_order_relaxed);
                                    }};
        // Made outside the lock, which is held only for the move.
        ExportBytes made = m_make(m_site, progress);
        const std::lock_guard handOver(m_handOver);
        m_result = std::move(made);
      })),
      m_timer(new QTimer(this)) {
  // A range of 0 to 0 shows a busy bar until the work reports a total.
  m_dialog = new QProgressDialog(QStringLiteral("Writing %1…").arg(QFileInfo(m_path).fileName()),
                                 QStringLiteral("Cancel"), 0, 0, window);
  m_dialog->setObjectName(QStringLiteral("DlgExportProgress"));
  m_dialog->setWindowTitle(QStringLiteral("Export"));
  // The window stays in use: the export works on its own copy of the site.
  m_dialog->setWindowModality(Qt::NonModal);
  // Otherwise the dialog would reset and hide itself on reaching its maximum, before the job has
  // ended.
  m_dialog->setAutoClose(false);
  m_dialog->setAutoReset(false);
  m_dialog->setMinimumDuration(QuietStart);
  connect(m_dialog, &QProgressDialog::canceled, this, &ExportJob::cancel);
  connect(m_timer, &QTimer::timeout, this, &ExportJob::showProgress);
  // Emitted on the work's thread, taken on the window's.
  connect(m_thread, &QThread::finished, this, &ExportJob::end);
  m_timer->start(ProgressInterval);
  // Started last, once the connections stand, so that even the shortest work reaches end().
  m_thread->start();
}

ExportJob::~ExportJob() {
  // The flag goes first so that the work can stop early; the wait must follow, as the work uses
  // this object's members until it returns.
  m_cancelled = true;
  m_thread->wait();
  {
    // Whatever the work still held of the site or its bytes is let go after this.
    const std::lock_guard handOver(m_handOver);
    m_result = {};
  }
  delete m_thread;
  delete m_dialog;
}

void ExportJob::cancel() {
  m_cancelled = true;
  if (m_dialog) m_dialog->setLabelText(QStringLiteral("Cancelling…"));
}

void ExportJob::showProgress() {
  if (!m_dialog) return;
  const auto total = static_cast<int>(m_total.load(std::memory_order_relaxed));
  const auto done = static_cast<int>(m_done.load(std::memory_order_relaxed));
  if (total > 0 && m_dialog->maximum() != total) m_dialog->setMaximum(total);
  // The two counts are read separately, so `done` may belong to a later report than `total`; it is
  // held to the maximum.
  if (total > 0) m_dialog->setValue(std::min(done, total));
}

void ExportJob::end() {
  m_timer->stop();
  delete m_dialog;
  bool written = false;
  ExportBytes result;
  {
    const std::lock_guard handOver(m_handOver);
    result = std::move(m_result);
  }
  // A cancel counts until this point, even if the bytes are already made: nothing is written or
  // told, and finished(false) follows.
  if (!m_cancelled) {
    QString problem = result.problem;
    if (result.bytes) {
      if (const auto failed =
              writeWholeFile(QFile::encodeName(m_path).toStdString(), *result.bytes)) {
        problem = QString::fromStdString(*failed);
      } else {
        written = true;
      }
    }
    if (!written && m_tell)
      m_tell(QStringLiteral("%1 could not be written: %2.").arg(m_path, problem));
  }
  emit finished(written);
  // Deferred to the event loop, so the job outlives the signal's direct receivers and this call.
  deleteLater();
}

}  // namespace tarvisk
