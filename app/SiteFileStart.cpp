#include "SiteFileStart.h"

#include <QString>

#include "site/SiteLauncher.h"

namespace tarvisk {

void openSiteFile(TarviskWindow& tarvisk, const std::string& path) {
  // A file that cannot be read says so in the site window, which stays open and empty.
  tarvisk.siteLauncher().openFile(QString::fromStdString(path));
}

}  // namespace tarvisk
