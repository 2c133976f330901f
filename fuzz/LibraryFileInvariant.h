#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {

// What the library file's reader promises for any bytes at all: either a message and no library,
// or a library (its bad entries named) that, written, reads again whole, as the same library, and
// writes the same bytes. Gives what broke the promise; none when it held.
std::optional<std::string> libraryFileFault(std::string_view bytes);

// What a maker's table promises: every row is a camera or a refused row with its line and why,
// and the cameras imported, exported and imported again, are the same cameras in either style.
std::optional<std::string> cameraTableFault(std::string_view bytes);

}  // namespace tarvisk
