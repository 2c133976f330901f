/*
 * Turns computed distances, angles, densities and level stretches into the text the planner shows.
 * The functions depend on their arguments alone, and an absent figure or an edge past
 * FarthestShownEdge becomes a fixed phrase before a number is formatted. Near edges are rounded
 * up, far edges and densities cut down, so the text does not promise more than was computed.
 */
#include "planner/MountingFigures.h"

#include <array>
#include <charconv>

#include "calculators/NumberText.h"
#include "planning/PixelDensity.h"
#include "planning/PlanningRounding.h"

namespace tarvisk {

namespace {

// The negated `<=` makes NaN count as beyond the edge, as infinity does; `metres >
// FarthestShownEdge` would let NaN through to the formatting.
bool beyondShownEdge(double metres) {
  return !(metres <= FarthestShownEdge);
}

// A value already on a step of `decimals`, in plain fixed-point digits; a zero rounded up from
// below shows without a sign.
std::string fixedText(double value, int decimals) {
  std::array<char, 32> buffer{};
  // Adding 0.0 turns -0.0 into +0.0 and leaves other values unchanged.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0,
                                     std::chars_format::fixed, decimals);
  return std::string(buffer.data(), written.ptr);
}

// Ends at or before FarthestShownEdge.
std::string shownStretchText(double start, double end) {
  const ShownStretch shown = shownStretch(start, end);
  if (shown.kind == ShownStretch::Kind::Short) {
    return "less than 0.02 m, at about " + formatPattern(start, Pattern::OneDecimal) + " m";
  }
  // Both ends share the number of decimals that shownStretch chose.
  return fixedText(shown.from, shown.decimals) + " to " + fixedText(shown.to, shown.decimals) +
         " m";
}

}  // namespace

std::string anglesText(double angleW, double angleH) {
  return angleText(angleW) + " × " + angleText(angleH);
}

std::string angleText(double degrees) {
  return formatPattern(degrees, Pattern::OneDecimal) + "°";
}

std::string distanceText(double metres) {
  return formatPattern(metres, Pattern::OneDecimal) + " m";
}

std::string nearEdgeText(const ViewEdges& edges) {
  if (beyondShownEdge(edges.nearEdge)) return std::string(BeyondShownEdge);
  return roundedUpTenths(edges.nearEdge) + " m";
}

std::string farEdgeText(const ViewEdges& edges) {
  if (!edges.farEdge) return std::string(NoFarEdge);
  if (beyondShownEdge(*edges.farEdge)) return std::string(BeyondShownEdge);
  return cutDownTenths(*edges.farEdge) + " m";
}

std::string densityText(const std::optional<double>& density) {
  if (!density) return std::string(NoFigure);
  // The figure per foot comes from the uncut density, so it is cut only once: 100.09 px/m gives
  // 30.507 and shows 30.5, while starting from the cut 100.0 would show 30.4.
  return cutDownTenths(*density) + " px/m, " + cutDownTenths(pixelsPerFoot(*density)) + " px/ft";
}

std::string levelText(const DensityEdition& edition, const std::optional<double>& density) {
  if (!density) return std::string(NoFigure);
  if (const DensityLevel* level = levelReached(edition, *density)) return std::string(level->name);
  // No level reached means the density is under the lowest one, so the edition's list has to start
  // with its lowest level.
  return "below " + std::string(edition.levels.front().name);
}

std::string pixelsOnText(const std::optional<double>& density, double width) {
  if (!density) return std::string(NoFigure);
  return numberText(pixelsAcross(*density, width)) + " px";
}

std::string levelHeading(const DensityLevel& level) {
  return std::string(level.name) + " (" + std::string(level.pixelsPerMetreText) + " px/m)";
}

std::string stretchText(const ViewEdges& edges, const LevelStretch& stretch) {
  if (stretch.reach == LevelStretch::Reach::NotInView) return std::string(NotReachedInView);
  // The order of the checks matters: a level out of view has no stretch to show, and both ends
  // must lie within FarthestShownEdge before `shownStretchText` may format them. The stretch is
  // shown from the near edge, whatever the level.
  if (beyondShownEdge(edges.nearEdge)) return std::string(BeyondShownEdge);
  if (beyondShownEdge(stretch.end)) {
    return roundedUpTenths(edges.nearEdge) + " m to " + std::string(BeyondShownEdge);
  }
  const std::string shown = shownStretchText(edges.nearEdge, stretch.end);
  return stretch.reach == LevelStretch::Reach::ToFarEdge ? shown + std::string(ToTheFarEdge)
                                                         : shown;
}

std::string wideLensNote(double angleW) {
  if (angleW <= 120) return {};
  return "The view is wider than 120°: the figures assume a rectilinear lens, which such wide "
         "lenses seldom are";
}

std::string focalRangeWarning(const FocalRange& range, double focalLength) {
  // Both ends of the range are allowed: with 3.8 to 8.0 mm, 8.0 gives no warning and 8.1 does. For
  // a fixed lens the two ends meet, and one length is named.
  if (focalLength >= range.shortest && focalLength <= range.longest) return {};
  const std::string shortest = lengthText(range.shortest);
  if (hasOneFocalLength(range)) return "The lens has a fixed focal length of " + shortest + " mm";
  return "The focal length is outside the lens's " + shortest + " to " + lengthText(range.longest) +
         " mm";
}

}  // namespace tarvisk
