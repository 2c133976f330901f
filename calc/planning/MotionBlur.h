#pragma once

#include <optional>

namespace tarvisk {

// A moving target in a camera's picture: how far it smears during one exposure, the longest
// exposure that keeps the smear within a limit, and how many frames it gives while it crosses a
// stretch. Speeds in m/s, times in seconds, densities in px/m. Full precision.

inline constexpr double KilometresPerHour = 1 / 3.6;  // in m/s

// The pixels a target moving at `speed` across the view crosses while the shutter is open for
// `exposure`, where `density` falls on it.
double blurPixels(double speed, double exposure, double density);

// The x of the longest shutter time 1/x s that keeps the blur within `blurLimit` px; none for a
// target that stands still, which any shutter keeps sharp.
std::optional<double> longestShutterDivisor(double speed, double density, double blurLimit);

// The frames taken at `framesPerSecond` while a target at `speed` covers `length` metres; none for
// a target that stands still.
std::optional<double> framesThrough(double length, double speed, double framesPerSecond);

}  // namespace tarvisk
