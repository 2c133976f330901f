#pragma once

// The library file: one JSON document in UTF-8, its format name and version first, as the site
// file is. A fault in the document as a whole (not JSON, not a library, a newer version) gives
// one message and no library; a fault in one camera or lens leaves that entry out and names it,
// so that one bad entry costs none of the others. The reader never throws.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/CameraLibrary.h"

namespace tarvisk {

inline constexpr std::string_view LibraryFormatName = "tarvisk-camera-library";
inline constexpr int LibraryFormatVersion = 1;
inline constexpr std::string_view LibraryFileName = "cameras.json";
// Some 50 000 cameras; a larger file is refused before it is read.
inline constexpr std::size_t LibraryFileLimit = 20'000'000;

struct LibraryReading {
  std::optional<CameraLibrary> library;  // none when the file cannot be read at all
  std::string problem;                   // why not, one sentence
  std::vector<std::string> leftOut;      // each entry left out and why, one sentence each
};

LibraryReading readLibrary(std::string_view bytes);

// Indented, the keys in a fixed order, ending in a newline; readLibrary reads it back as the same
// library.
std::string writeLibrary(const CameraLibrary& library);

std::string libraryOversizeProblem();

}  // namespace tarvisk
