#pragma once

#include <memory>

#include <QIconEngine>
#include <QPixmap>
#include <QString>

class QSvgRenderer;

namespace tarvisk {

// An icon drawn from an SVG picture at whatever size it is asked for, read only once it is first
// asked for: the window starts without loading the icon plug-in or reading the picture, and the
// window manager still gets a crisp icon at every size.
class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(QString file);
  SvgIconEngine(const SvgIconEngine&) = delete;
  SvgIconEngine& operator=(const SvgIconEngine&) = delete;
  ~SvgIconEngine() override;

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QIconEngine* clone() const override;
  QString key() const override;

 private:
  QString m_file;
  std::unique_ptr<QSvgRenderer> m_picture;
};

}  // namespace tarvisk
