#pragma once

#include "program/CommandLine.h"

namespace tarvisk {

// `tarvisk --export-report SITE REPORT`: writes the report of line.reportSite to line.reportFile
// without a display or a window, and gives the exit status: 0 when written, otherwise non-zero
// after one line on standard error. Gets main's arguments for the application it builds.
int exportSiteReport(int& argc, char** argv, const CommandLine& line);

}  // namespace tarvisk
