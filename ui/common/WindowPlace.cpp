/*
 * Remembers where secondary windows stood and works out how much screen a window may ask for.
 * keepWindowPlace hangs a PlaceKeeper on the window, which writes the geometry to the settings at
 * each hide, under the same key from which a later call restores it.
 */
#include "common/WindowPlace.h"

#include <optional>

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "common/ApplicationIdentity.h"

namespace tarvisk {

namespace {

// What a window manager's frame may take around a window.
constexpr QSize FrameAllowance(16, 48);

QString placeKey(const QString& key) {
  return QStringLiteral("windows/") + key + QStringLiteral("/geometry");
}

class PlaceKeeper : public QObject {
 public:
  // The window is the parent, so Qt deletes the keeper along with it.
  PlaceKeeper(QWidget& window, QString key) : QObject(&window), m_key(std::move(key)) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      if (auto settings = programSettings())
        settings->setValue(placeKey(m_key), static_cast<QWidget*>(watched)->saveGeometry());
    }
    // False lets the hide go on to the window itself.
    return false;
  }

 private:
  QString m_key;
};

}  // namespace

QSize screenRoom(const QWidget& window) {
  const QWidget* near = window.parentWidget() ? window.parentWidget() : &window;
  const QScreen* shownOn = near->screen();
  if (!shownOn) return window.size();
  // A free area of 1920 by 1040 leaves 1904 by 992.
  return shownOn->availableGeometry().size() - FrameAllowance;
}

bool keepWindowPlace(QWidget& window, const QString& key) {
  auto settings = programSettings();
  if (!settings) return false;
  new PlaceKeeper(window, key);
  const QByteArray kept = settings->value(placeKey(key)).toByteArray();
  // restoreGeometry() moves a place off every screen back onto one.
  return !kept.isEmpty() && window.restoreGeometry(kept);
}

}  // namespace tarvisk
