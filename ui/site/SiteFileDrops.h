#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace tarvisk {

// A site file dropped on any of the program's windows, the main window included, is opened (by
// `open`, which settles what the site holds unsaved first). It watches the whole application:
// each window that shows takes drops, and a drag that carries one .tarvisk file is taken before
// the widget under it sees it, so a box does not take the file's name as text. Other drags go on
// to the widgets as before. Nothing is taken while a modal dialog is up.
class SiteFileDrops : public QObject {
  Q_OBJECT

 public:
  SiteFileDrops(QWidget& mainWindow, std::function<void(const QString& path)> open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> m_open;
};

// The site file a drag carries: one local file named *.tarvisk (in any case); empty otherwise.
QString droppedSiteFile(const QMimeData& data);

}  // namespace tarvisk
