#pragma once

#include <QList>
#include <QString>
#include <QtMessageHandler>

namespace tarvisk {

// Watches the QApplication's construction for the platform it opens. When Qt opens none it would
// abort with advice to reinstall; instead the program ends with status 1 after one line on
// standard error: that it found no graphical display when the X11 or Wayland platform could reach
// none, otherwise Qt's own reason (a -platform that is not installed, say). What Qt says meanwhile
// is held back, and passed on once the platform is open. Qt's own options (-platform, -display)
// work as ever.
class PlatformStart {
 public:
  PlatformStart();
  PlatformStart(const PlatformStart&) = delete;
  PlatformStart& operator=(const PlatformStart&) = delete;
  ~PlatformStart();

  // The QApplication exists: passes the held messages on and stops watching.
  void opened();

 private:
  struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
  };

  // Whether a held message tells that the platform found no display to open.
  bool foundNoDisplay() const;

  static void watch(QtMsgType type, const QMessageLogContext& context, const QString& text);

  QtMessageHandler m_previous;
  QList<HeldMessage> m_held;
  bool m_watching = true;
};

}  // namespace tarvisk
