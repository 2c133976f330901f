/*
 * Ties pixel count, sensor width, focal length and distance to density through one relation,
 * density = pixels × focal length ÷ (sensor width × distance), solved for whichever quantity is
 * asked. Each of these solutions checks its sizes first and its quotient last, so it yields a
 * finite number or none. The level lookups work on the edition's own order, which must ascend by
 * density, and nextLevel steps on from a pointer such as levelReached returns.
 */
#include "planning/PixelDensity.h"

#include <algorithm>
#include <cmath>

#include "planning/PlanningRounding.h"

namespace tarvisk {

namespace {

// The comparison alone turns away NaN; isfinite is needed for infinity.
bool isPositive(double value) {
  return std::isfinite(value) && value > 0;
}

}  // namespace

std::optional<double> pixelDensity(int pixels, double sceneWidth) {
  if (pixels <= 0 || !isPositive(sceneWidth)) return std::nullopt;
  const double density = pixels / sceneWidth;
  if (!std::isfinite(density)) return std::nullopt;
  return density;
}

const DensityLevel* levelReached(const DensityEdition& edition, double density) {
  const auto levels = edition.levels;
  // The first level the density falls short of ends the search, and the one before it is the
  // answer. With levels of 25, 50 and 100, a density of 50 reaches the second, since equality
  // counts.
  const auto above = std::find_if(levels.begin(), levels.end(), [&](const DensityLevel& l) {
    return density < l.pixelsPerMetre;
  });
  return above == levels.begin() ? nullptr : &*(above - 1);
}

const DensityLevel* nextLevel(const DensityEdition& edition, const DensityLevel* level) {
  if (level == nullptr) return edition.levels.data();
  // Stepping by address means `level` must point into this same edition's levels.
  const DensityLevel* next = level + 1;
  return next == edition.levels.data() + edition.levels.size() ? nullptr : next;
}

std::optional<double> densityAt(double sensorWidth, int pixels, double focalLength,
                                double distance) {
  if (!isPositive(sensorWidth) || pixels <= 0 || !isPositive(focalLength) || !isPositive(distance))
    return std::nullopt;
  // The millimetres cancel: 1920 pixels behind 4 mm on a 5.568 mm sensor at 10 m give 7680 ÷
  // 55.68, about 137.9 px/m.
  const double density = pixels * focalLength / (sensorWidth * distance);
  if (!std::isfinite(density)) return std::nullopt;
  return density;
}

std::optional<double> focalLengthNeeded(double sensorWidth, int pixels, double distance,
                                        const DensityLevel& level) {
  if (!isPositive(sensorWidth) || pixels <= 0 || !isPositive(distance)) return std::nullopt;
  const double focalLength = level.pixelsPerMetre * sensorWidth * distance / pixels;
  if (!std::isfinite(focalLength)) return std::nullopt;
  return focalLength;
}

std::optional<double> farthestDistance(double sensorWidth, int pixels, double focalLength,
                                       const DensityLevel& level) {
  if (!isPositive(sensorWidth) || pixels <= 0 || !isPositive(focalLength)) return std::nullopt;
  // The scene at distance L is sensorWidth × L / f metres wide; the density is pixels over that.
  const double distance = focalLength * pixels / (sensorWidth * level.pixelsPerMetre);
  // A level of 0 px/m would divide to infinity and so ends as none too.
  if (!std::isfinite(distance)) return std::nullopt;
  return distance;
}

double pixelsAcross(double density, double width) {
  return cutDownToWhole(density * width);
}

}  // namespace tarvisk
