#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace tarvisk {

// The room for a window on the screen `window` opens on (its parent's, once it has one), less
// what a window manager's frame may take: a window asked for larger opens partly off the screen.
QSize screenRoom(const QWidget& window);

// A window other than the main window opens where it was last closed, at that size, and each
// time it is hidden its place is kept in the program's settings under `key`. Places are kept
// only once the program has given itself its name (setApplicationIdentity), so a test or a tool
// that shows a window leaves no setting behind and meets none. A kept place that no longer fits the
// screen is brought onto it. False when there was no kept place and the window keeps the size it
// has.
bool keepWindowPlace(QWidget& window, const QString& key);

}  // namespace tarvisk
