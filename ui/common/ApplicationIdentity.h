#pragma once

#include <string_view>

namespace tarvisk {

// How a desktop ties the program's window to its menu entry: on Wayland by the desktop file name,
// on X11 by the window's class, which the entry names as its StartupWMClass.
inline constexpr std::string_view DesktopFileName = "org.tarvisk.Tarvisk";
inline constexpr std::string_view WindowClass = "tarvisk";

// Gives the application both names. Call once the QApplication exists, before the window shows.
void setApplicationIdentity();

}  // namespace tarvisk
