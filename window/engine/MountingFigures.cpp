/*
 * Turns the geometry of a mounting into the texts and numbers that windows show. Each function
 * picks the rounding that suits its quantity, or falls back to fixed words when there is no number
 * to give. Words carry no entries in `numbers`, and code here uses that to tell the two apart. The
 * stretch functions share `beyondShownEdge` and `shownStretch`, so the text of a stretch and the
 * question whether it runs to an end rest on the same tests.
 */
#include "engine/MountingFigures.h"

#include "calculators/NumberText.h"
#include "planning/PixelDensity.h"
#include "planning/PlanningRounding.h"

namespace tarvisk {

namespace {

Figure oneNumber(FigureNumber number) {
  Figure figure;
  // The text is built before `number` is moved away. The degree sign follows its digits directly,
  // "33.4°", while other units take a space, "3.5 m".
  figure.text = number.digits + (number.unit == "°" ? "" : " ") + std::string(number.unit);
  figure.numbers.push_back(std::move(number));
  return figure;
}

}  // namespace

bool beyondShownEdge(double metres) {
  // Written as a negated comparison so that a NaN counts as beyond. A distance of exactly
  // FarthestShownEdge is still shown.
  return !(metres <= FarthestShownEdge);
}

Figure shownStretchFigure(double start, double end) {
  const ShownStretch shown = shownStretch(start, end);
  // Too short for two different ends, so the place is given in words and the figure has no
  // numbers.
  if (shown.kind == ShownStretch::Kind::Short) {
    return wordsFigure("less than 0.02 m, at about " + formatPattern(start, Pattern::OneDecimal) +
                       " m");
  }
  Figure figure;
  figure.numbers = {fixedNumber(shown.from, shown.decimals, "m", "from"),
                    fixedNumber(shown.to, shown.decimals, "m", "to")};
  figure.text = figure.numbers[0].digits + " to " + figure.numbers[1].digits + " m";
  return figure;
}

Figure anglesFigure(double angleW, double angleH) {
  Figure figure;
  figure.numbers = {tenths(angleW, Rounding::Nearest, "°", "horizontal"),
                    tenths(angleH, Rounding::Nearest, "°", "vertical")};
  figure.text = figure.numbers[0].digits + "° × " + figure.numbers[1].digits + "°";
  return figure;
}

Figure angleFigure(double degrees) {
  return oneNumber(tenths(degrees, Rounding::Nearest, "°"));
}

Figure distanceFigure(double metres) {
  return oneNumber(tenths(metres, Rounding::Nearest, "m"));
}

Figure nearEdgeFigure(const ViewEdges& edges) {
  if (beyondShownEdge(edges.nearEdge)) return wordsFigure(BeyondShownEdge);
  return oneNumber(tenths(edges.nearEdge, Rounding::RoundUp, "m"));
}

Figure farEdgeFigure(const ViewEdges& edges) {
  // The missing edge must be ruled out first, since the next lines read its value.
  if (!edges.farEdge) return wordsFigure(NoFarEdge);
  if (beyondShownEdge(*edges.farEdge)) return wordsFigure(BeyondShownEdge);
  return oneNumber(tenths(*edges.farEdge, Rounding::CutDown, "m"));
}

Figure densityFigure(const std::optional<double>& density) {
  if (!density) return wordsFigure(NoFigure);
  Figure figure;
  figure.numbers = {tenths(*density, Rounding::CutDown, "px/m"),
                    tenths(pixelsPerFoot(*density), Rounding::CutDown, "px/ft")};
  figure.text = figure.numbers[0].digits + " px/m, " + figure.numbers[1].digits + " px/ft";
  return figure;
}

Figure levelFigure(const DensityEdition& edition, const std::optional<double>& density) {
  if (!density) return wordsFigure(NoFigure);
  if (const DensityLevel* level = levelReached(edition, *density)) return wordsFigure(level->name);
  // Reached when the density is under every level of the edition. `front()` needs an edition with
  // at least one level.
  return wordsFigure("below " + std::string(edition.levels.front().name));
}

Figure pixelsOnFigure(const std::optional<double>& density, double width) {
  if (!density) return wordsFigure(NoFigure);
  return oneNumber(countNumber(pixelsAcross(*density, width), "px"));
}

std::string levelHeading(const DensityLevel& level) {
  return std::string(level.name) + " (" + std::string(level.pixelsPerMetreText) + " px/m)";
}

Figure stretchFigure(const ViewEdges& edges, const LevelStretch& stretch) {
  if (stretch.reach == LevelStretch::Reach::NotInView) return wordsFigure(NotReachedInView);
  // These tests come before the call to `shownStretchFigure`, which needs both ends within
  // FarthestShownEdge.
  if (beyondShownEdge(edges.nearEdge) || beyondShownEdge(stretch.start)) {
    return wordsFigure(BeyondShownEdge);
  }
  if (beyondShownEdge(stretch.end)) {
    return wordsFigure(roundedUpTenths(stretch.start) + " m to " + std::string(BeyondShownEdge));
  }
  Figure shown = shownStretchFigure(stretch.start, stretch.end);
  // A stretch shown with numbers also gets the remark; `substr(2)` drops the comma and space,
  // leaving "the far edge". A stretch too short for numbers gets only the longer text.
  if (stretch.reach == LevelStretch::Reach::ToFarEdge && !shown.numbers.empty()) {
    shown.text += ToTheFarEdge;
    shown.remark = ToTheFarEdge.substr(2);
  } else if (stretch.reach == LevelStretch::Reach::ToFarEdge) {
    shown.text += ToTheFarEdge;
  }
  return shown;
}

// Follows the branches of `stretchFigure` and must change with them: a far end beyond the shown
// edge still counts as an end, while a stretch too short to show does not.
bool stretchRunsToAnEnd(const ViewEdges& edges, const LevelStretch& stretch) {
  if (stretch.reach == LevelStretch::Reach::NotInView || beyondShownEdge(edges.nearEdge) ||
      beyondShownEdge(stretch.start))
    return false;
  return beyondShownEdge(stretch.end) ||
         shownStretch(stretch.start, stretch.end).kind == ShownStretch::Kind::Shown;
}

std::string wideLensNote(double angleW) {
  // Exactly 120° gives no note.
  if (angleW <= 120) return {};
  return "The view is wider than 120°: the figures assume a rectilinear lens, which such wide "
         "lenses seldom are";
}

std::string focalRangeWarning(const FocalRange& range, double focalLength) {
  // Both ends of the range count as inside. The fixed lens is told apart only after this test, so
  // it warns just when the length differs from its own.
  if (focalLength >= range.shortest && focalLength <= range.longest) return {};
  const std::string shortest = lengthText(range.shortest);
  if (hasOneFocalLength(range)) return "The lens has a fixed focal length of " + shortest + " mm";
  return "The focal length is outside the lens's " + shortest + " to " + lengthText(range.longest) +
         " mm";
}

}  // namespace tarvisk
