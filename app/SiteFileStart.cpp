#include "SiteFileStart.h"

#include <QString>

#include "site/SiteLauncher.h"

namespace tarvisk {

void openSiteFile(TarviskWindow& tarvisk, const std::string& path) {
  // Read off the window's thread, as Open reads it: a large site shows its progress while the
  // windows stay in use. A file that cannot be read says so in the site window, which stays
  // open and empty.
  tarvisk.siteLauncher().open().startOpening(QString::fromStdString(path));
}

}  // namespace tarvisk
