/*
 * Keeps the list of recent sites as a plain vector of paths and words its menu entries. Adding and
 * removing both end in recentSites, which drops empty paths and repeats and cuts the list to its
 * limit, so a damaged list is put right on the way. Paths are compared as exact text: two
 * spellings of one file stay two entries.
 */
#include "site/RecentSites.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace tarvisk {

namespace {

std::string withAmpersandsDoubled(std::string_view text) {
  std::string doubled;
  for (const char c : text) {
    doubled += c;
    if (c == '&') doubled += '&';
  }
  return doubled;
}

}  // namespace

std::vector<std::string> recentSites(std::vector<std::string> kept) {
  std::vector<std::string> recent;
  for (std::string& path : kept) {
    if (path.empty() || std::find(recent.begin(), recent.end(), path) != recent.end()) continue;
    recent.push_back(std::move(path));
    if (recent.size() == RecentSitesKept) break;
  }
  return recent;
}

std::vector<std::string> withRecentSite(std::vector<std::string> recent, std::string path) {
  if (path.empty()) return recentSites(std::move(recent));
  // The path goes in front before the clean-up, which keeps the first of two equal paths, so a
  // site opened again moves to the top.
  recent.insert(recent.begin(), std::move(path));
  return recentSites(std::move(recent));
}

std::vector<std::string> withoutRecentSite(std::vector<std::string> recent, std::string_view path) {
  std::erase(recent, path);
  return recentSites(std::move(recent));
}

std::string recentSiteEntry(std::size_t index, std::string_view path) {
  const std::string number = std::to_string(index + 1);
  // The last digit is the key: 1 to 9, then 0 for the tenth.
  const std::string key = number.substr(0, number.size() - 1) + '&' + number.back();
  const std::filesystem::path file(path);
  std::string entry = key + ' ' + withAmpersandsDoubled(file.filename().string());
  const std::string folder = file.parent_path().string();
  if (!folder.empty()) entry += " (" + withAmpersandsDoubled(folder) + ')';
  return entry;
}

}  // namespace tarvisk
