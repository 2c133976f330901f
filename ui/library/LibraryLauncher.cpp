#include "library/LibraryLauncher.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QWidget>

#include "common/QtText.h"
#include "library/LibraryFile.h"

namespace tarvisk {

LibraryLauncher::LibraryLauncher(QWidget& mainWindow)
    : QObject(&mainWindow),
      m_mainWindow(mainWindow),
      m_store(std::make_unique<LibraryStore>(QFile::encodeName(libraryPath()).toStdString())),
      m_cameras(new QAction(toQString(CamerasCommand), &mainWindow)) {
  m_cameras->setObjectName(QStringLiteral("Cameras"));
  m_cameras->setShortcut(shortcut());
  m_cameras->setShortcutContext(Qt::WindowShortcut);
  m_cameras->setShortcutVisibleInContextMenu(true);
  connect(m_cameras, &QAction::triggered, this, [this] { open(); });
  // Added to the main window, the key opens the library wherever the focus is in it; the planner
  // and the site window that show the command in their menus have it too.
  mainWindow.addAction(m_cameras);
}

LibraryLauncher::~LibraryLauncher() {
  delete m_shown.data();
}

QString LibraryLauncher::libraryPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath(toQString(LibraryFileName));
}

const CameraLibrary& LibraryLauncher::library() {
  // What the window shows is what the planner and the site choose from; without it open, the
  // file is read once, its messages left for the window to tell.
  if (!m_read && !m_shown) {
    m_store->open();
    m_read = true;
  }
  return m_store->library();
}

CamerasWindow& LibraryLauncher::open() {
  if (m_shown && !m_shown->isVisible()) delete m_shown.data();
  if (!m_shown) {
    *m_store = LibraryStore(QFile::encodeName(libraryPath()).toStdString());
    const std::vector<std::string> told = m_store->open();
    m_read = true;
    m_shown = new CamerasWindow(*m_store, &m_mainWindow);
    if (windowMade) windowMade(*m_shown);
    m_shown->show();
    if (!told.empty()) {
      QString text;
      for (const std::string& line : told) text += toQString(line) + QLatin1Char('\n');
      m_shown->tell(text.trimmed());
    }
  }
  m_shown->show();
  m_shown->raise();
  m_shown->activateWindow();
  return *m_shown;
}

}  // namespace tarvisk
