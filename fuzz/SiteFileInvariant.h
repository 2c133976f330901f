#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {

// What the site file's reader promises for any bytes at all: either a message and no site, or a
// site that, written, read again and written again, gives the same bytes both times; and what its
// zones' coverage promises: every share from 0 to 1, never more at a level than at the one below
// it, "met" only where the share at the zone's level is whole, and the same figures from the
// cached coverage as from a fresh one. Gives what broke the promise; none when it held.
std::optional<std::string> siteFileFault(std::string_view bytes);

}  // namespace tarvisk
