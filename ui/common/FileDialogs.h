#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "site/Site.h"

class QWidget;

namespace tarvisk {

// What a save dialog asks and offers.
struct SaveQuestion {
  QString caption;    // "Save site", "Export report (PDF)"
  QString filter;     // "PDF (*.pdf)"
  QString suffix;     // ".pdf": added to a name typed without it
  QString suggested;  // the folder the dialog opens in and the name it offers, as one path
};

// Asks where to save. The path chosen, with the suffix added when it was typed without one;
// empty when the person cancels.
QString askSavePath(QWidget* parent, const SaveQuestion& question);
// Asks which file to open, in `folder`; empty when the person cancels.
QString askOpenPath(QWidget* parent, const QString& caption, const QString& folder,
                    const QString& filter);

// The folder a dialog about the site at `sitePath` opens in: the file's own folder; for a site
// never saved, the person's documents folder.
QString siteFolder(std::string_view sitePath);
// The site's suggested file (suggestedFileName) in siteFolder.
QString suggestedSitePath(const Site& site, std::string_view sitePath, std::string_view suffix);

}  // namespace tarvisk
