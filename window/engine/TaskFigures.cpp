/*
 * Turns the planner's computed results into the words and numbers that are shown. Each Figure
 * carries a finished text, and where a result is a plain number or span it also carries the
 * numbers themselves; the other cases go out as words alone through wordsFigure. An empty optional
 * stands for a result that does not exist, and what that means (nowhere, no far edge, standing
 * still) is decided in each function. Empty and beyond-range cases are tested first, so the
 * formatting at the end of a function meets ordinary numbers. The functions keep no state and can
 * be called in any order.
 */
#include "engine/TaskFigures.h"

#include <cmath>

#include "calculators/NumberText.h"
#include "engine/MountingFigures.h"
#include "planning/PlanningRounding.h"

namespace tarvisk {

namespace {

Figure numberFigure(FigureNumber number, std::string remark = {}) {
  Figure figure;
  // The text is put together before number and remark are moved into the figure; moved first, they
  // would leave it empty.
  figure.text = number.digits + " " + std::string(number.unit);
  if (!remark.empty()) figure.text += ": " + remark;
  figure.numbers.push_back(std::move(number));
  figure.remark = std::move(remark);
  return figure;
}

Figure spanFigure(FigureNumber from, FigureNumber to) {
  Figure figure;
  // The unit is written once, from the upper number, so both ends must be in the same unit.
  figure.text = from.digits + " to " + to.digits + " " + std::string(to.unit);
  figure.numbers = {std::move(from), std::move(to)};
  return figure;
}

}  // namespace

Figure levelMetFigure(const DensityLevel& level, double density) {
  // The exact density is compared, not the shown one: 249.96 against 250 reads "Not met: 249.9 of
  // 250 px/m".
  const bool met = density >= level.pixelsPerMetre;
  return wordsFigure(std::string(met ? "Met: " : "Not met: ") + cutDownTenths(density) + " of " +
                     std::string(level.pixelsPerMetreText) + " px/m");
}

Figure focalLengthNeededFigure(double focalLength, const std::optional<FocalRange>& lens) {
  FigureNumber needed = tenths(focalLength, Rounding::RoundUp, "mm");
  if (!lens) return numberFigure(std::move(needed));
  const std::string shortest = lengthText(lens->shortest);
  // With one focal length there is no "shorter than" case: a fixed 8.0 mm lens passes for 6.3 mm
  // needed, since a longer focal length only adds density.
  if (hasOneFocalLength(*lens)) {
    const char* fits =
        needed.value <= lens->shortest ? "the lens's fixed " : "beyond the lens's fixed ";
    return numberFigure(std::move(needed), fits + shortest + " mm");
  }
  const char* fits = needed.value > lens->longest    ? "beyond the lens's "
                     : needed.value < lens->shortest ? "shorter than the lens's "
                                                     : "within the lens's ";
  return numberFigure(std::move(needed),
                      fits + shortest + " to " + lengthText(lens->longest) + " mm");
}

std::string useFocalLengthCaption(double focalLength) {
  return "Use " + roundedUpTenths(focalLength) + " mm";
}

Figure farthestFigure(const std::optional<double>& distance) {
  if (!distance) return wordsFigure("nowhere: not even straight below");
  if (beyondShownEdge(*distance)) return wordsFigure(BeyondShownEdge);
  return numberFigure(tenths(*distance, Rounding::CutDown, "m"));
}

Figure viewWithTiltFigure(const ViewEdges& edges) {
  // The near edge is tested first, since a view that starts beyond the shown range has no far edge
  // worth naming.
  if (beyondShownEdge(edges.nearEdge)) return wordsFigure(BeyondShownEdge);
  const std::string from = roundedUpTenths(edges.nearEdge);
  if (!edges.farEdge)
    return wordsFigure("from " + from + " m, the top of the view above the horizon");
  if (beyondShownEdge(*edges.farEdge))
    return wordsFigure(from + " m to " + std::string(BeyondShownEdge));
  return spanFigure(tenths(edges.nearEdge, Rounding::RoundUp, "m", "from"),
                    tenths(*edges.farEdge, Rounding::CutDown, "m", "to"));
}

// On the step the level rows follow, so that a short stretch is never shown as "2.0 to 2.0 m".
Figure headToFeetFigure(const std::optional<GroundStretch>& stretch) {
  if (!stretch) return wordsFigure("nowhere");
  if (beyondShownEdge(stretch->from)) return wordsFigure(BeyondShownEdge);
  const std::string from = roundedUpTenths(stretch->from);
  if (!stretch->to) return wordsFigure("from " + from + " m on");
  if (beyondShownEdge(*stretch->to))
    return wordsFigure(from + " m to " + std::string(BeyondShownEdge));
  return shownStretchFigure(stretch->from, *stretch->to);
}

Figure blurFigure(double pixels) {
  return numberFigure(tenths(pixels, Rounding::RoundUp, "px"));
}

Figure longestShutterFigure(const std::optional<double>& divisor) {
  if (!divisor) return wordsFigure("any: the target stands still");
  // Rounding the divisor up shortens the exposure: 290.85 gives 1/291 s, which stays within the
  // blur accepted.
  return wordsFigure("1/" + numberText(roundUpToWhole(*divisor)) + " s");
}

Figure framesFigure(const std::optional<double>& frames) {
  if (!frames) return wordsFigure("none: the target stands still");
  // Tested before cutting to whole frames, since an endless stretch has no whole count.
  if (!std::isfinite(*frames)) return wordsFigure("no end in view");
  const double whole = cutDownToWhole(*frames);
  if (whole == 1) return numberFigure(countNumber(whole, "frame"), "fewer than two");
  // Zero ends here, as "0 frames: fewer than two"; one was taken above for its singular.
  if (whole < 2) return numberFigure(countNumber(whole, "frames"), "fewer than two");
  return numberFigure(countNumber(whole, "frames"));
}

Figure offsetFigure(bool inside, double halfWidth) {
  return wordsFigure(std::string(inside ? "in view" : "outside") + ": it reaches " +
                     cutDownTenths(halfWidth) + " m to each side there");
}

std::string besideViewMessage(double offset, double halfWidth) {
  return "The target is " + numberText(offset) + " m to the side, beyond the view's " +
         cutDownTenths(halfWidth) + " m there";
}

std::string shutterLongerThanFrameMessage(double shutter, double frameRate) {
  return "The shutter of 1/" + numberText(shutter) + " s is longer than a frame at " +
         numberText(frameRate) + " fps";
}

}  // namespace tarvisk
