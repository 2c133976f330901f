#include "planner/MountingFigures.h"

#include "calculators/NumberText.h"
#include "planning/PixelDensity.h"

namespace tarvisk {

namespace {

std::string cutDownMetres(double metres) {
  return formatCutDown(metres, Pattern::OneDecimal);
}

std::string roundedUpMetres(double metres) {
  return formatRoundUp(metres, Pattern::OneDecimal);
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
  return roundedUpMetres(edges.nearEdge) + " m";
}

std::string farEdgeText(const ViewEdges& edges) {
  if (!edges.farEdge) return "none: the top of the view is above the horizon";
  return cutDownMetres(*edges.farEdge) + " m";
}

std::string densityText(const std::optional<double>& density) {
  if (!density) return std::string(NoFigure);
  return formatCutDown(*density, Pattern::OneDecimal) + " px/m, " +
         formatCutDown(pixelsPerFoot(*density), Pattern::OneDecimal) + " px/ft";
}

std::string levelText(const DensityEdition& edition, const std::optional<double>& density) {
  if (!density) return std::string(NoFigure);
  if (const DensityLevel* level = levelReached(edition, *density)) return std::string(level->name);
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
  switch (stretch.reach) {
    case LevelStretch::Reach::NotInView: return "not reached in view";
    case LevelStretch::Reach::Ends:
      return roundedUpMetres(edges.nearEdge) + " to " + cutDownMetres(stretch.end) + " m";
    case LevelStretch::Reach::ToFarEdge:
      return roundedUpMetres(edges.nearEdge) + " to " + cutDownMetres(stretch.end) +
             " m, the far edge";
  }
  return {};
}

std::string focalRangeWarning(const FocalRange& range, double focalLength) {
  if (focalLength >= range.shortest && focalLength <= range.longest) return {};
  const std::string shortest = lengthText(range.shortest);
  if (hasOneFocalLength(range)) return "The lens has a fixed focal length of " + shortest + " mm";
  return "The focal length is outside the lens's " + shortest + " to " + lengthText(range.longest) +
         " mm";
}

}  // namespace tarvisk
