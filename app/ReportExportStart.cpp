#include "ReportExportStart.h"

#include <cstdio>
#include <cstdlib>

namespace tarvisk {

int exportSiteReport(int&, char**, const CommandLine& line) {
  std::fprintf(stderr, "tarvisk: %s: this version writes no reports\n", line.reportSite.c_str());
  return EXIT_FAILURE;
}

}  // namespace tarvisk
