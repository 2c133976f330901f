#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

namespace tarvisk {

// Tells a screen reader a text that no focused control shows: a screen reader speaks the keys
// typed into a box and nothing of the figures they change elsewhere, and Qt 6.4 has no
// announcement of its own. The text goes to a notification of the window, an empty widget no one
// sees, which is shown anew with the text as its name each time there is something to say; a
// screen reader speaks a notification as it is shown. Once typing in a watched box pauses, what
// `afterTyping` gives is told, unless it was the last thing told.
class Announcer : public QObject {
  Q_OBJECT

 public:
  static constexpr int PauseMilliseconds = 600;

  Announcer(QWidget& window, std::function<QString()> afterTyping);

  // A key pressed in `box` starts the pause again.
  void watch(QWidget& box);
  // Told at once, even when it was told before.
  void announce(const QString& text);
  // What was told last.
  const QString& told() const { return m_told; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_notification;
  std::function<QString()> m_afterTyping;
  QTimer m_pause;
  QString m_told;
};

}  // namespace tarvisk
