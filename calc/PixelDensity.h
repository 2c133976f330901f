#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tarvisk {

// Planning by pixel density: how many of a camera's horizontal pixels fall on one metre of the
// scene, judged against the levels of EN 62676-4.

struct DensityLevel {
  std::string_view name;
  double pixelsPerMetre;
  std::string_view pixelsPerMetreText;  // as the standard writes it: "12.5", "25"
};

// The levels from the lowest up; a density reaches a level when it is at least the level's figure.
inline constexpr std::array<DensityLevel, 6> DensityLevels{{
    {"Monitor", 12.5, "12.5"},
    {"Detect", 25, "25"},
    {"Observe", 62.5, "62.5"},
    {"Recognise", 125, "125"},
    {"Identify", 250, "250"},
    {"Inspect", 1000, "1000"},
}};

// Pixels per metre across a scene `sceneWidth` metres wide; none when either is not above 0.
std::optional<double> pixelDensity(int pixels, double sceneWidth);

// The highest level the density reaches; null below the lowest.
const DensityLevel* levelReached(double density);

// The level after `level`; null after the highest. The lowest level follows null.
const DensityLevel* nextLevel(const DensityLevel* level);

// The farthest distance (m) at which `pixels` across a sensor `sensorWidth` mm wide behind a lens
// of `focalLength` mm still give the level's density; none when an input is not above 0.
std::optional<double> farthestDistance(double sensorWidth, int pixels, double focalLength,
                                       const DensityLevel& level);

}  // namespace tarvisk
