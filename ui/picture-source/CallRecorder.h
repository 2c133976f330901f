#pragma once

#include <memory>

#include <QPaintDevice>
#include <QSize>
#include <QString>

class QPaintEngine;

namespace tarvisk::picturesource {

class SourceEngine;

// A paint device that writes every drawing call made on it as a C++ statement on a QPainter named
// `painter`, pen, brush, transform and hints included, so that the same calls can be made again
// by code that knows nothing of what made them. The statements take their transforms relative to
// a QTransform named `toTarget`. Calls the statements could not make exactly alike (text, images,
// clipping, gradients, dash patterns) are reported as a failure instead of being written.
class CallRecorder : public QPaintDevice {
 public:
  explicit CallRecorder(QSize size);
  CallRecorder(const CallRecorder&) = delete;
  CallRecorder& operator=(const CallRecorder&) = delete;
  ~CallRecorder() override;

  QPaintEngine* paintEngine() const override;
  QString statements() const;
  // Empty when every call could be written.
  QString failure() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize m_size;
  std::unique_ptr<SourceEngine> m_engine;
};

}  // namespace tarvisk::picturesource
