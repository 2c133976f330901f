#pragma once

#include <QIcon>

namespace tarvisk {

// The window icon, from the pictures the build drew at the sizes a window manager is given.
QIcon compiledWindowIcon();

}  // namespace tarvisk
