#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvisk {

// What the program says about itself: in its About window, at the head of its help and in its
// manual page.
namespace program {

inline constexpr std::string_view Name = "Tarvisk";
inline constexpr std::string_view Command = "tarvisk";
inline constexpr std::string_view Summary =
    "calculator for planning surveillance-camera installations";
// As the AppStream metadata states it (LicenseRef-proprietary).
inline constexpr std::string_view Licence = "proprietary, all rights reserved";

// The project's version, as the build sets it.
std::string_view version();

// "Tarvisk 1.0.0.32": the About window's first line, the help's title and what --version prints.
std::string nameAndVersion();

}  // namespace program

// The menu command that shows the About window, and its caption.
inline constexpr std::string_view AboutCommand = "About Tarvisk";

// The About window's lines: the name and version first, then what the program is, its licence
// and the version of Qt it runs on.
std::vector<std::string> aboutLines(std::string_view qtVersion);

}  // namespace tarvisk
