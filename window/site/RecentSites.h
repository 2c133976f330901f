#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarvisk {

// The sites opened or saved lately, newest first, as File > Open Recent lists them. The list is
// kept in the program's settings, which a person may edit: whatever it held comes back as a list
// of distinct, non-empty paths, at most RecentSitesKept of them.
inline constexpr std::size_t RecentSitesKept = 10;

std::vector<std::string> recentSites(std::vector<std::string> kept);
// `path` first, once; the oldest beyond the limit go.
std::vector<std::string> withRecentSite(std::vector<std::string> recent, std::string path);
std::vector<std::string> withoutRecentSite(std::vector<std::string> recent, std::string_view path);

// The menu entry of the site at `index` (from 0): "&1 harbour-office.tarvisk (/home/ana/sites)",
// the tenth "1&0 …", an '&' of the file's name doubled so that it is not taken for a key.
std::string recentSiteEntry(std::size_t index, std::string_view path);

}  // namespace tarvisk
