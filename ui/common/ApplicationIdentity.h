#pragma once

#include <optional>
#include <string_view>

#include <QSettings>

namespace tarvisk {

// How a desktop ties the program's window to its menu entry: on Wayland by the desktop file name,
// on X11 by the window's class, which the entry names as its StartupWMClass.
inline constexpr std::string_view DesktopFileName = "org.tarvisk.Tarvisk";
inline constexpr std::string_view WindowClass = "tarvisk";

// Gives the application both names. Call once the QApplication exists, before the window shows.
void setApplicationIdentity();

// The program's settings (~/.config/tarvisk/tarvisk.conf): window places, the recent sites. None
// until the program has given itself its name, so a test or a tool that shows a window leaves no
// setting behind and meets none; a test of the settings names the application itself and keeps
// them in a folder of its own.
std::optional<QSettings> programSettings();

}  // namespace tarvisk
