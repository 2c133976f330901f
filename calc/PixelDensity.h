#pragma once

#include <optional>

#include "DensityEditions.h"

namespace tarvisk {

// Planning by pixel density: how many of a camera's horizontal pixels fall on one metre of the
// scene, judged against the levels of an edition of IEC 62676-4.

// Pixels per metre across a scene `sceneWidth` metres wide; none when either is not above 0.
std::optional<double> pixelDensity(int pixels, double sceneWidth);

// The highest level of the edition that the density reaches; null below the lowest.
const DensityLevel* levelReached(const DensityEdition& edition, double density);

// The level of the edition after `level`; null after the highest. The lowest level follows null.
const DensityLevel* nextLevel(const DensityEdition& edition, const DensityLevel* level);

// The farthest distance (m) at which `pixels` across a sensor `sensorWidth` mm wide behind a lens
// of `focalLength` mm still give the level's density; none when an input is not above 0.
std::optional<double> farthestDistance(double sensorWidth, int pixels, double focalLength,
                                       const DensityLevel& level);

}  // namespace tarvisk
