#pragma once

#include <string>
#include <string_view>

#include "calculators/FocalRange.h"
#include "calculators/SensorFormats.h"
#include "planning/DensityEditions.h"

namespace tarvisk {

// The texts of the planning tips, each judged by one edition of the density levels and naming it
// once. Every density, distance and pixel count is cut down and every focal length needed is
// rounded up, so that no tip claims a level that its figure misses. Each gives the empty text
// when an input is not above 0.

// On a scene width: "752 px over 12.6 m: 59.5 px/m (18.1 px/ft), Outline (Discern needs 80),
// IEC 62676-4:2025", then a line with what a face and a number plate get across that width.
std::string sceneWidthTip(const DensityEdition& edition, int pixels, double sceneWidth);

// On a focal length that makes an object `objectWidth` m wide fill the picture at `distance` m:
// the density there at the focal length shown, then the focal length the next level needs.
std::string focalLengthTip(const DensityEdition& edition, int pixels, double sensorWidth,
                           double objectWidth, double shownFocalLength, double distance);

// On a distance at which an object `objectWidth` m wide fills the picture taken with
// `focalLength` mm: the density at the distance shown, then how far the next level holds.
std::string distanceTip(const DensityEdition& edition, int pixels, double sensorWidth,
                        double objectWidth, double shownDistance, double focalLength);

// On the focal-length label: the edition, then one line a level with the farthest distance at
// which it holds at the shortest and, unless the lens has one focal length, the longest focal
// length, each with a decimal at least, as the catalogue writes it. Empty when the shortest is
// not above 0.
std::string reachTip(const DensityEdition& edition, const SensorFormat& format, int pixels,
                     const FocalRange& range);

}  // namespace tarvisk
