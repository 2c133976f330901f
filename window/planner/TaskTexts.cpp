/*
 * Turns the planner's computed distances, densities, blur and frame counts into short display
 * texts. Rounding leans to the cautious side: a focal length needed, a nearest distance or a blur
 * is rounded up, while a reach, a density or a frame count is cut down. An absent optional gets
 * wording of its own instead of a number.
 */
#include "planner/TaskTexts.h"

#include <cmath>

#include "calculators/NumberText.h"
#include "planning/PlanningRounding.h"

namespace tarvisk {

// The verdict compares the uncut density, and only the shown figure is cut down. So 39.96 against
// a level of 40 reads "Not met: 39.9 of 40 px/m", where rounding to the nearest tenth would show
// 40.0 beside "Not met".
std::string levelMetText(const DensityLevel& level, double density) {
  const bool met = density >= level.pixelsPerMetre;
  return std::string(met ? "Met: " : "Not met: ") + cutDownTenths(density) + " of " +
         std::string(level.pixelsPerMetreText) + " px/m";
}

std::string focalLengthNeededText(double focalLength, const std::optional<FocalRange>& lens) {
  // The lens is compared with the rounded figure, the one the text shows, so the words cannot
  // contradict the number: 2.71 mm becomes 2.8 and counts as within a lens that starts at 2.8.
  const double needed = roundUpToTenth(focalLength);
  std::string text = roundedUpTenths(focalLength) + " mm";
  if (!lens) return text;
  const std::string shortest = lengthText(lens->shortest);
  if (hasOneFocalLength(*lens)) {
    const char* fits =
        needed <= lens->shortest ? ": the lens's fixed " : ": beyond the lens's fixed ";
    return text + fits + shortest + " mm";
  }
  const char* fits = needed > lens->longest    ? ": beyond the lens's "
                     : needed < lens->shortest ? ": shorter than the lens's "
                                               : ": within the lens's ";
  return text + fits + shortest + " to " + lengthText(lens->longest) + " mm";
}

std::string useFocalLengthCaption(double focalLength) {
  return "Use " + roundedUpTenths(focalLength) + " mm";
}

std::string farthestText(const std::optional<double>& distance) {
  if (!distance) return "nowhere: not even straight below";
  return cutDownTenths(*distance) + " m";
}

std::string viewWithTiltText(const ViewEdges& edges) {
  const std::string from = roundedUpTenths(edges.nearEdge);
  if (!edges.farEdge) return "from " + from + " m, the top of the view above the horizon";
  return from + " to " + cutDownTenths(*edges.farEdge) + " m";
}

std::string headToFeetText(const std::optional<GroundStretch>& stretch) {
  if (!stretch) return "nowhere";
  if (!stretch->to) return "from " + roundedUpTenths(stretch->from) + " m on";
  // Both ends are rounded inwards, so a short stretch can turn inside out: 3.42 to 3.47 gives 3.5
  // and 3.4. That happens only when both ends lie within the same tenth, hence "less than 0.1 m".
  const double from = roundUpToTenth(stretch->from);
  const double to = cutDownToTenth(*stretch->to);
  // Tenths that cross would promise a stretch that is not there.
  if (from > to)
    return "less than 0.1 m, at about " + formatPattern(stretch->from, Pattern::OneDecimal) + " m";
  return roundedUpTenths(stretch->from) + " to " + cutDownTenths(*stretch->to) + " m";
}

std::string blurText(double pixels) {
  return roundedUpTenths(pixels) + " px";
}

std::string longestShutterText(const std::optional<double>& divisor) {
  if (!divisor) return "any: the target stands still";
  // A larger divisor is a shorter exposure, so rounding up stays within the limit: 62.3 gives
  // "1/63 s".
  return "1/" + numberText(roundUpToWhole(*divisor)) + " s";
}

std::string framesText(const std::optional<double>& frames) {
  if (!frames) return "none: the target stands still";
  // Infinity has to be caught before the count is cut down and printed as a whole number.
  if (!std::isfinite(*frames)) return "no end in view";
  const double whole = cutDownToWhole(*frames);
  // Only the singular needs this line; 0.6 frames falls to the next one as "0 frames: fewer than
  // two".
  if (whole == 1) return "1 frame: fewer than two";
  if (whole < 2) return numberText(whole) + " frames: fewer than two";
  return numberText(whole) + " frames";
}

std::string offsetText(bool inside, double halfWidth) {
  return std::string(inside ? "in view" : "outside") + ": it reaches " + cutDownTenths(halfWidth) +
         " m to each side there";
}

std::string besideViewMessage(double offset, double halfWidth) {
  return "The target is " + numberText(offset) + " m to the side, beyond the view's " +
         cutDownTenths(halfWidth) + " m there";
}

std::string shutterLongerThanFrameMessage(std::string_view shutter, std::string_view frameRate) {
  return "The shutter of 1/" + std::string(shutter) + " s is longer than a frame at " +
         std::string(frameRate) + " fps";
}

}  // namespace tarvisk
