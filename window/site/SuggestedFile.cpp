/*
 * Builds the file names offered for a site by trying the site's name, then its path, then a fixed
 * name, cleaning the first two with the same helper; a separate check adds a suffix to a name that
 * lacks it.
 */
#include "site/SuggestedFile.h"

#include <algorithm>
#include <filesystem>

#include "site/SiteFile.h"

namespace tarvisk {

namespace {

constexpr std::string_view UntitledName = "Untitled site";
constexpr std::string_view NotInFileNames = "/\\:*?\"<>|";

std::string keepable(std::string_view name) {
  std::string kept;
  for (const char c : name) {
    // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from counting as
    // controls.
    const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    kept += control || NotInFileNames.find(c) != std::string_view::npos ? ' ' : c;
  }
  const auto first = kept.find_first_not_of(" .");
  // Nothing but spaces and dots is left: substr would throw on npos, and the empty result lets the
  // caller try its next source.
  if (first == std::string::npos) return {};
  return kept.substr(first, kept.find_last_not_of(" .") - first + 1);
}

// Changes ASCII letters only, whatever the locale.
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string suggestedFileName(const Site& site, std::string_view sitePath,
                              std::string_view suffix) {
  std::string name = keepable(site.name);
  if (name.empty() && !sitePath.empty()) {
    std::string fileName = std::filesystem::path(sitePath).filename().string();
    // Taken off so that an export's suffix replaces the site file's own instead of following it.
    if (fileName.ends_with(SiteFileSuffix))
      fileName.resize(fileName.size() - SiteFileSuffix.size());
    name = keepable(fileName);
  }
  if (name.empty()) name = UntitledName;
  return name + std::string(suffix);
}

std::string withSuffix(std::string_view name, std::string_view suffix) {
  // The size check comes first, as the subtraction below would otherwise step before the name's
  // start.
  const bool has = name.size() >= suffix.size() &&
                   std::equal(suffix.begin(), suffix.end(),
                              name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                              [](char a, char b) { return lower(a) == lower(b); });
  return has ? std::string(name) : std::string(name) + std::string(suffix);
}

}  // namespace tarvisk
