#pragma once

#include <optional>

#include "planning/DensityEditions.h"

namespace tarvisk {

// Planning by pixel density: how many of a camera's horizontal pixels fall on one metre of the
// scene, judged against the levels of an edition of IEC 62676-4.

// Pixels per metre across a scene `sceneWidth` metres wide; none when either is not above 0.
std::optional<double> pixelDensity(int pixels, double sceneWidth);

// The highest level of the edition that the density reaches; null below the lowest.
const DensityLevel* levelReached(const DensityEdition& edition, double density);

// The level of the edition after `level`; null after the highest. The lowest level follows null.
const DensityLevel* nextLevel(const DensityEdition& edition, const DensityLevel* level);

// The density (px/m) on an object at `distance` metres, with `pixels` across a sensor `sensorWidth`
// mm wide behind a lens of `focalLength` mm: the picture there is sensorWidth × distance ÷
// focalLength metres wide. None when an input is not above 0.
std::optional<double> densityAt(double sensorWidth, int pixels, double focalLength,
                                double distance);

// The shortest focal length (mm) that gives the level's density at `distance` metres; none when an
// input is not above 0.
std::optional<double> focalLengthNeeded(double sensorWidth, int pixels, double distance,
                                        const DensityLevel& level);

// The farthest distance (m) at which `pixels` across a sensor `sensorWidth` mm wide behind a lens
// of `focalLength` mm still give the level's density; none when an input is not above 0.
std::optional<double> farthestDistance(double sensorWidth, int pixels, double focalLength,
                                       const DensityLevel& level);

// Pixels per foot from pixels per metre.
constexpr double pixelsPerFoot(double pixelsPerMetre) {
  return pixelsPerMetre * 0.3048;
}

// Widths (m) of what a plan is most often asked to show in enough pixels: a face, and a number
// plate of the EU (520 mm) and of the US (12 in).
inline constexpr double FaceWidth = 0.16;
inline constexpr double EuPlateWidth = 0.52;
inline constexpr double UsPlateWidth = 0.305;

// The whole pixels that `density` gives across `width` metres, cut down: a face of 9.5 px
// spans 9.
double pixelsAcross(double density, double width);

}  // namespace tarvisk
