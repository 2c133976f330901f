#pragma once

// The site file: one JSON document in UTF-8, its format name and version first, lengths in
// metres and millimetres named in its keys ("camera_height_m", "focal_length_mm"), cameras and
// lenses by model with their sensor sizes and pixels kept. The reader either gives a whole site or
// one message saying what is wrong, and never throws; what it had to read differently (a model
// the catalogue does not hold becomes an own camera) it tells in notes. Keys added after the first
// version read as their defaults when a file has none.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "site/Site.h"

namespace tarvisk {

inline constexpr std::string_view SiteFormatName = "tarvisk-site";
inline constexpr int SiteFormatVersion = 1;
inline constexpr std::string_view SiteFileSuffix = ".tarvisk";
// No site comes near it; a larger file is refused before it is read.
inline constexpr std::size_t SiteFileLimit = 10'000'000;

struct SiteReading {
  std::optional<Site> site;        // none when the file cannot be read
  std::string problem;             // why not, one sentence
  std::vector<std::string> notes;  // what was read differently, one sentence each
};

// Reads a whole file's bytes. The catalogue tables must be loaded.
SiteReading readSite(std::string_view bytes);

// The file's bytes: indented, the keys in a fixed order, ending in a newline. What it writes,
// readSite reads back as the same site.
std::string writeSite(const Site& site);

// The message for a file over SiteFileLimit, for a caller that checks the size before reading.
std::string oversizeProblem();

}  // namespace tarvisk
