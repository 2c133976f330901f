#pragma once

#include <string>
#include <string_view>

#include "help/HelpDocument.h"

namespace tarvisk {

// The help as a manual page of section 1 in the man macros, with tables for tbl: the page the
// package installs as tarvisk.1. `date` goes into the page's header ("2026-12-31").
std::string manPage(const HelpDocument& help, std::string_view date);

// A text as one roff input line: backslashes, a leading control character, leading hyphens of
// words and every character beyond ASCII written so that groff reads them as text.
std::string roffText(std::string_view utf8);

}  // namespace tarvisk
