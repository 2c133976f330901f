/*
 * Runs the modal open and save dialogs and works out where they start. A caller can build the
 * start path with siteFolder() or suggestedSitePath() and pass it in. An empty string coming back
 * means there is no file to act on.
 */
#include "common/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "common/QtText.h"
#include "site/SuggestedFile.h"

namespace tarvisk {

QString askSavePath(QWidget* parent, const SaveQuestion& question) {
  QFileDialog dialog(parent, question.caption, question.suggested, question.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile accepts a name that does not exist yet, which a first save needs.
  dialog.setFileMode(QFileDialog::AnyFile);
  // The dialog adds the suffix before it asks whether to replace a file of that name.
  dialog.setDefaultSuffix(question.suffix.mid(1));
  dialog.selectFile(question.suggested);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // A platform's own dialog may leave it to the program.
  return toQString(
      withSuffix(dialog.selectedFiles().constFirst().toStdString(), question.suffix.toStdString()));
}

QString askOpenPath(QWidget* parent, const QString& caption, const QString& folder,
                    const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString siteFolder(std::string_view sitePath) {
  // absolutePath() drops the file name, so /a/b.x gives /a.
  if (!sitePath.empty()) return QFileInfo(toQString(sitePath)).absolutePath();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // writableLocation() can name a folder that was never created; the home folder then takes its
  // place.
  return QDir(documents).exists() ? documents : QDir::homePath();
}

QString suggestedSitePath(const Site& site, std::string_view sitePath, std::string_view suffix) {
  return QDir(siteFolder(sitePath)).filePath(toQString(suggestedFileName(site, sitePath, suffix)));
}

}  // namespace tarvisk
