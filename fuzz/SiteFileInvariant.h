#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {

// What the site file's reader promises for any bytes at all: either a message and no site, or a
// site that, written, read again and written again, gives the same bytes both times. Gives what
// broke the promise; none when it held.
std::optional<std::string> siteFileFault(std::string_view bytes);

}  // namespace tarvisk
