#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

class QWidget;

namespace tarvisk {

class FrmMain;

// One random session on the window's real widgets: picks what a person does next (keys, clicks,
// pastes, committed text), does it, and judges what the widgets then show against the model.
// The same seed gives the same session.
class RandomSession {
 public:
  RandomSession(const FrmMain& form, QWidget& window, std::uint32_t seed);
  RandomSession(const RandomSession&) = delete;
  RandomSession& operator=(const RandomSession&) = delete;
  ~RandomSession();

  // The controls the window has no widget for, by name.
  const QStringList& missing() const;
  // Does one random thing a person can do and tells what it was.
  QString act();
  // The first place where a widget does not show what the model holds, or shows what the window
  // must never show.
  std::optional<QString> fault() const;

 private:
  class Driver;
  std::unique_ptr<Driver> m_driver;
};

}  // namespace tarvisk
