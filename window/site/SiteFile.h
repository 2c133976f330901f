#pragma once

// The site file: one JSON document in UTF-8, its format name and version first, lengths in
// metres and millimetres named in its keys ("camera_height_m", "focal_length_mm"), cameras and
// lenses by model with their sensor sizes and pixels kept. The reader either gives a whole site or
// one message saying what is wrong, and never throws; what it had to read differently (a model
// the catalogue does not hold becomes an own camera) it tells in notes.
//
// The version rule: `version` rises only when a reader of the version before would misread the
// file or lose part of it on saving. Keys added later read as their defaults when a file has
// none. Keys a reader does not know, at every level of the document, are kept and written back
// unchanged after its own, and the reading's notes name them. A file of an older version is
// brought up to this one through the reader's table of steps, one from each version to the
// next. Version 1 knew no drawing and dropped unknown keys; version 2 brought the floors, their
// plans and the placements' numbers and positions, and the camera's lens projection
// ("projection": "equisolid"; none for a rectilinear lens) with, for a fitted one, the
// datasheet's angles across, down and over the diagonal ("datasheet_angles_deg": [80, 58, 106]),
// and each floor's walls, obstacles and zones (keys added: a reader without them keeps them
// unknown and writes them back).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "site/Site.h"

namespace tarvisk {

inline constexpr std::string_view SiteFormatName = "tarvisk-site";
inline constexpr int SiteFormatVersion = 2;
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
