#include "site/SiteFileDrops.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "site/SiteFile.h"
#include "site/SuggestedFile.h"

namespace tarvisk {

SiteFileDrops::SiteFileDrops(QWidget& mainWindow, std::function<void(const QString&)> open)
    : QObject(&mainWindow), m_open(std::move(open)) {
  mainWindow.setAcceptDrops(true);
  QCoreApplication::instance()->installEventFilter(this);
}

QString droppedSiteFile(const QMimeData& data) {
  if (!data.hasUrls()) return {};
  const QList<QUrl> urls = data.urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
  const QString path = urls.front().toLocalFile();
  const std::string name = path.toStdString();
  return withSuffix(name, SiteFileSuffix) == name ? path : QString();
}

bool SiteFileDrops::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show: {
      // A window that is a document or a tool of the program; dialogs and menus take no files.
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->windowType() == Qt::Window && !widget->acceptDrops())
        widget->setAcceptDrops(true);
      return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (QApplication::activeModalWidget() || droppedSiteFile(*drag->mimeData()).isEmpty())
        return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = droppedSiteFile(*drop->mimeData());
      if (QApplication::activeModalWidget() || path.isEmpty()) return false;
      drop->acceptProposedAction();
      // Opened once the drag has ended: the question about unsaved changes is a dialog of its own.
      QTimer::singleShot(0, this, [this, path] { m_open(path); });
      return true;
    }
    default: return false;
  }
}

}  // namespace tarvisk
