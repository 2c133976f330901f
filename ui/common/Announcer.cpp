/*
 * Speaks through an empty widget that a custom accessibility factory presents as a notification.
 * Key presses in watched boxes pass through eventFilter, which restarts a single-shot timer; when
 * it runs out, the callback's text goes to announce, unless it is empty or equals m_told. A direct
 * call of announce sets m_told too, so a later pause with the same text stays silent.
 */
#include "common/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace tarvisk {

namespace {

constexpr const char* NotificationName = "Announcement";

QAccessibleInterface* notificationInterface(const QString& className, QObject* object) {
  // Null leaves other objects to Qt's remaining factories.
  if (className != QLatin1StringView("QWidget") ||
      object->objectName() != QLatin1StringView(NotificationName))
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

Announcer::Announcer(QWidget& window, std::function<QString()> afterTyping)
    : QObject(&window),
      m_notification(new QWidget(&window)),
      m_afterTyping(std::move(afterTyping)) {
  static const bool installed = [] {
    QAccessible::installFactory(notificationInterface);
    return true;
  }();
  (void)installed;
  m_notification->setObjectName(QString::fromLatin1(NotificationName));
  // Outside every layout and of no size: it takes no room and draws nothing.
  m_notification->setGeometry(0, 0, 0, 0);
  m_notification->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_notification->hide();
  m_pause.setSingleShot(true);
  m_pause.setInterval(PauseMilliseconds);
  connect(&m_pause, &QTimer::timeout, this, [this] {
    const QString text = m_afterTyping();
    if (!text.isEmpty() && text != m_told) announce(text);
  });
}

void Announcer::watch(QWidget& box) {
  box.installEventFilter(this);
}

void Announcer::announce(const QString& text) {
  m_told = text;
  // Hidden first, because showing a widget that is already visible raises no new show event.
  m_notification->hide();
  m_notification->setAccessibleName(text);
  // Shown, it reaches AT-SPI as "showing" on a notification, which Orca speaks with its name.
  m_notification->show();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  // Starting a running timer begins its 600 ms again: keys at 0 and 400 ms lead to one timeout, at
  // 1000 ms.
  if (event->type() == QEvent::KeyPress) m_pause.start();
  return QObject::eventFilter(watched, event);
}

}  // namespace tarvisk
