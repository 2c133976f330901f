#include "common/PlatformStart.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace tarvisk {

namespace {

// Qt ends with this when no platform plugin could open, after warnings of each plugin it tried.
constexpr QLatin1StringView NoPlatformOpened("no Qt platform plugin could be initialized");

// What the X11 and the Wayland platform say, before that, when there is no display to open. Any
// other reason (a platform that is not installed, a broken plugin) is Qt's to tell.
constexpr std::array<QLatin1StringView, 2> NoDisplaySigns{
    QLatin1StringView("could not connect to display"),
    QLatin1StringView("Failed to create wl_display")};

constexpr const char* NoDisplayLine =
    "tarvisk: no graphical display found; Tarvisk is a desktop program and needs an X11 or "
    "Wayland display\n";

// Qt's message handler is a plain function: it finds the watch through this while the
// application is being built, and only then.
PlatformStart* currentWatch = nullptr;

}  // namespace

PlatformStart::PlatformStart() : m_previous(qInstallMessageHandler(&PlatformStart::watch)) {
  currentWatch = this;
}

PlatformStart::~PlatformStart() {
  if (m_watching) opened();
}

void PlatformStart::opened() {
  qInstallMessageHandler(m_previous);
  currentWatch = nullptr;
  m_watching = false;
  for (const HeldMessage& message : m_held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    m_previous(message.type, context, message.text);
  }
  m_held.clear();
}

bool PlatformStart::foundNoDisplay() const {
  return std::any_of(m_held.begin(), m_held.end(), [](const HeldMessage& message) {
    return std::any_of(NoDisplaySigns.begin(), NoDisplaySigns.end(),
                       [&message](QLatin1StringView sign) { return message.text.contains(sign); });
  });
}

void PlatformStart::watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  PlatformStart& start = *currentWatch;
  if (type == QtFatalMsg && text.contains(NoPlatformOpened)) {
    if (start.foundNoDisplay()) {
      // The held warnings only tell which plugins failed; the one line says what to do.
      std::fputs(NoDisplayLine, stderr);
    } else {
      // Qt's own reason, without the abort that would follow it.
      start.opened();
      start.m_previous(QtCriticalMsg, context, text);
    }
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }
  if (type == QtFatalMsg) {
    // Any other fatal error ends the program as Qt would, after what was said before it.
    start.opened();
    start.m_previous(type, context, text);
    return;
  }
  start.m_held.append({type, QByteArray(context.category), text});
}

}  // namespace tarvisk
