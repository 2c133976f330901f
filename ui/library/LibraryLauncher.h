#pragma once

#include <functional>
#include <memory>

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include "library/CameraChoice.h"
#include "library/CamerasWindow.h"
#include "library/LibraryStore.h"

class QAction;
class QWidget;

namespace tarvisk {

// Opens the camera library's window, "Cameras…", from the planner's and the site window's menus.
// The library lives as long as the main window and is kept in the user's data folder
// (QStandardPaths::AppDataLocation); the window reads it again each time it opens, so a file
// changed meanwhile is what it shows. One window at a time, raised when asked again.
class LibraryLauncher : public QObject {
  Q_OBJECT

 public:
  static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L); }

  explicit LibraryLauncher(QWidget& mainWindow);
  LibraryLauncher(const LibraryLauncher&) = delete;
  LibraryLauncher& operator=(const LibraryLauncher&) = delete;
  ~LibraryLauncher() override;

  // Where the library is kept: cameras.json in the application's data folder.
  static QString libraryPath();

  QAction& camerasAction() { return *m_cameras; }
  LibraryStore& store() { return *m_store; }
  CamerasWindow& open();
  CamerasWindow* window() const { return m_shown; }
  // The library as it was last read or written; read first when nothing has read it yet.
  const CameraLibrary& library();

  // How the planner and the site window ask for a camera; a test puts in its answers.
  CameraQuestions questions = dialogQuestions();

  // Each new window is handed here before it reads the library; a test puts in its answers.
  std::function<void(CamerasWindow&)> windowMade;

 private:
  QWidget& m_mainWindow;
  std::unique_ptr<LibraryStore> m_store;
  QAction* m_cameras;
  QPointer<CamerasWindow> m_shown;
  bool m_read = false;
};

}  // namespace tarvisk
