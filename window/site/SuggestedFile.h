#pragma once

#include <string>
#include <string_view>

#include "site/Site.h"

namespace tarvisk {

// The file name a save or an export offers for a site: the site's name, else the name of the
// file it came from, else "Untitled site", then `suffix` (".tarvisk", ".pdf", ".csv"). Characters
// a file name cannot hold on common desktops (/ \ : * ? " < > | and controls) become spaces, and
// leading and trailing spaces and dots go, so the name offered is always one a person can keep.
std::string suggestedFileName(const Site& site, std::string_view sitePath, std::string_view suffix);

// `name` with `suffix` added unless it already ends with it, in any case: "site-report" and
// "notes.txt" gain ".pdf", "Report.PDF" stays.
std::string withSuffix(std::string_view name, std::string_view suffix);

}  // namespace tarvisk
