#include "tips/PlanningTipTexts.h"

#include <optional>
#include <utility>

#include "calculators/NumberText.h"
#include "planning/PixelDensity.h"
#include "planning/PlanningRounding.h"

namespace tarvisk {

namespace {

std::string tenths(double value) {
  return formatCutDown(value, Pattern::OneDecimal);
}

std::string wholePixels(double density, double width) {
  return numberText(pixelsAcross(density, width));
}

// A density judged by an edition, and the level above the one it reaches.
struct Judged {
  std::string text;  // "Outline (Discern needs 80), IEC 62676-4:2025"
  const DensityLevel* next;
};

// The density is judged as the tip shows it, cut down to a tenth: every level is a whole number
// of tenths, so a density that reads as a level's reaches it even when its double lies a last bit
// below, and a tip never shows a level's figure beside the level below.
Judged judge(const DensityEdition& edition, double density) {
  const DensityLevel* reached = levelReached(edition, cutDownToTenth(density));
  const DensityLevel* next = nextLevel(edition, reached);
  std::string text(reached ? reached->name : "no level");
  if (next) {
    text.append(" (").append(next->name).append(" needs ").append(next->pixelsPerMetreText);
    text += ')';
  }
  text.append(", ").append(edition.name);
  return {std::move(text), next};
}

// "752 px across the 4 m object: 188.0 px/m, " and the judgement, then the line that `nextLine`
// writes about the level above the one reached, if there is one.
template <typename NextLine>
std::string objectTip(const DensityEdition& edition, int pixels, double objectWidth,
                      std::optional<double> density, NextLine nextLine) {
  if (!density || !(objectWidth > 0)) return {};
  const Judged judged = judge(edition, *density);
  std::string tip = std::to_string(pixels) + " px across the " + numberText(objectWidth) +
                    " m object: " + tenths(*density) + " px/m, " + judged.text;
  if (judged.next) {
    if (const std::string line = nextLine(*judged.next); !line.empty()) tip += "\n" + line;
  }
  return tip;
}

// "up to 2.3 m at 3.8 mm": the distance cut down, so that the level holds at the distance shown.
std::string reachAt(const SensorFormat& format, int pixels, double focalLength,
                    const DensityLevel& level) {
  const std::optional<double> distance = farthestDistance(format.Width, pixels, focalLength, level);
  if (!distance) return {};
  return tenths(*distance) + " m at " + lengthText(focalLength) + " mm";
}

}  // namespace

std::string sceneWidthTip(const DensityEdition& edition, int pixels, double sceneWidth) {
  const std::optional<double> density = pixelDensity(pixels, sceneWidth);
  if (!density) return {};
  return std::to_string(pixels) + " px over " + formatPattern(sceneWidth, Pattern::OneDecimal) +
         " m: " + tenths(*density) + " px/m (" + tenths(pixelsPerFoot(*density)) + " px/ft), " +
         judge(edition, *density).text + "\na face (16 cm) spans " +
         wholePixels(*density, FaceWidth) + " px, a number plate " +
         wholePixels(*density, EuPlateWidth) + " px (52 cm EU) or " +
         wholePixels(*density, UsPlateWidth) + " px (30.5 cm US)";
}

std::string focalLengthTip(const DensityEdition& edition, int pixels, double sensorWidth,
                           double objectWidth, double shownFocalLength, double distance) {
  return objectTip(edition, pixels, objectWidth,
                   densityAt(sensorWidth, pixels, shownFocalLength, distance),
                   [&](const DensityLevel& next) -> std::string {
                     // A shorter focal length than the one rounded up would miss the level.
                     const auto needed = focalLengthNeeded(sensorWidth, pixels, distance, next);
                     if (!needed) return {};
                     return std::string(next.name) + " at " + numberText(distance) + " m needs " +
                            formatRoundUp(*needed, Pattern::OneDecimal) + " mm";
                   });
}

std::string distanceTip(const DensityEdition& edition, int pixels, double sensorWidth,
                        double objectWidth, double shownDistance, double focalLength) {
  return objectTip(edition, pixels, objectWidth,
                   densityAt(sensorWidth, pixels, focalLength, shownDistance),
                   [&](const DensityLevel& next) -> std::string {
                     const auto holds = farthestDistance(sensorWidth, pixels, focalLength, next);
                     if (!holds) return {};
                     return std::string(next.name) + " holds up to " + tenths(*holds) + " m at " +
                            numberText(focalLength) + " mm";
                   });
}

std::string reachTip(const DensityEdition& edition, const SensorFormat& format, int pixels,
                     const FocalRange& range) {
  std::string tip(edition.name);
  for (const DensityLevel& level : edition.levels) {
    const std::string atShortest = reachAt(format, pixels, range.shortest, level);
    if (atShortest.empty()) return {};
    tip.append("\n").append(level.name).append(" ").append(level.pixelsPerMetreText);
    tip.append(" px/m: up to ").append(atShortest);
    if (hasOneFocalLength(range)) continue;
    if (const std::string atLongest = reachAt(format, pixels, range.longest, level);
        !atLongest.empty())
      tip.append(", ").append(atLongest);
  }
  return tip;
}

}  // namespace tarvisk
