#pragma once

#include <functional>

#include <QString>

#include "site/Site.h"

class QMenu;
class QWidget;

namespace tarvisk {

// The site window's report commands: "Export report (PDF)…", "Print…", "Export table (CSV)…"
// and the table with semicolons and the decimal comma. `askPath` asks where to write a file
// (a caption and a file filter; empty: cancelled) and `tell` says why one could not be written.
QMenu* siteReportMenu(QWidget* parent, std::function<const Site&()> site,
                      std::function<QString(const QString&, const QString&)> askPath,
                      std::function<void(const QString&)> tell);

}  // namespace tarvisk
