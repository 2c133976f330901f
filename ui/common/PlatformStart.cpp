#include "common/PlatformStart.h"

#include <cstdio>
#include <cstdlib>

namespace tarvisk {

namespace {

// Qt ends with this when no platform plugin could open, after warnings of each plugin it tried.
constexpr QLatin1StringView NoPlatformOpened("no Qt platform plugin could be initialized");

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

void PlatformStart::watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  PlatformStart& start = *currentWatch;
  if (type == QtFatalMsg && text.contains(NoPlatformOpened)) {
    // The held warnings only tell which plugins failed; the one line says what to do.
    std::fputs(NoDisplayLine, stderr);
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
