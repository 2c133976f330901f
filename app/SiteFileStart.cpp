#include "SiteFileStart.h"

#include <cstdio>

namespace tarvisk {

void openSiteFile(TarviskWindow&, const std::string& path) {
  std::fprintf(stderr, "tarvisk: %s: this version opens no site plans\n", path.c_str());
}

}  // namespace tarvisk
