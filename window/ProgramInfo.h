#pragma once

#include <string_view>

namespace tarvisk {

// What the program says about itself: in its About window, at the head of its help and in its
// manual page.
namespace program {

inline constexpr std::string_view Name = "Tarvisk";
inline constexpr std::string_view Command = "tarvisk";
inline constexpr std::string_view Summary =
    "calculator for planning surveillance-camera installations";
// As the AppStream metadata states it (LicenseRef-proprietary).
inline constexpr std::string_view Licence = "Proprietary: all rights reserved";

// The project's version, as the build sets it.
std::string_view version();

}  // namespace program

}  // namespace tarvisk
