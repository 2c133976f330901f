#include "planner/SidePicture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/MountingFigures.h"
#include "optics/LensFigures.h"

namespace tarvisk {

namespace {

// Room above the camera, so that its mark and the top edge of the view read.
constexpr double HeadRoom = 1.15;
constexpr double MostHeightScale = 1e6;
constexpr double ShortestDrawnBand = 0.02;  // metres

// Where a ray from the camera `degrees` below the horizontal leaves the picture: on the ground,
// at the extent, under the top, or, past straight down, at the foot of the pole (behind the pole
// is not drawn).
SidePoint clippedRayEnd(double cameraHeight, double degrees, double extent, double topUp) {
  if (degrees >= 90) return {0, 0};
  const SidePoint end = rayEnd(cameraHeight, degrees, extent);
  if (end.up <= topUp) return end;
  const double slope = std::tan(degrees * std::numbers::pi / 180);
  return {(cameraHeight - topUp) / slope, topUp};
}

std::string metresText(const std::string& label, double metres) {
  return label + " " + distanceFigure(metres).text;
}

}  // namespace

PicturePoint SidePicture::at(double along, double up) const {
  return {left + along * pixelsPerMetre, ground - up * pixelsPerMetre * heightScale};
}

std::optional<SidePicture> layOutSidePicture(const SideViewPlan& plan, double width, double height,
                                             const PictureMargins& margins) {
  const Mounting& m = plan.mounting;
  const MountingView& v = plan.view;
  SidePicture p{};
  p.left = margins.left;
  p.right = width - margins.right;
  p.top = margins.top;
  p.ground = height - margins.bottom;
  const double across = p.right - p.left;
  const double up = p.ground - p.top;
  if (!(across > 0 && up > 0)) return std::nullopt;

  p.extent = plan.extent;
  p.pixelsPerMetre = std::min(across / p.extent, up / (m.cameraHeight * HeadRoom));
  const double pole = m.cameraHeight * p.pixelsPerMetre;
  // A pole of a few millimetres over kilometres would need more than any picture can show.
  p.heightScale =
      pole >= up * PoleShareOfHeight
          ? 1
          : static_cast<int>(std::min(std::ceil(up * PoleShareOfHeight / pole), MostHeightScale));
  if (p.heightScale > 1) {
    p.heightNote = "heights × " + std::to_string(p.heightScale) + ": angles drawn steeper";
  }
  const double topUp = up / (p.pixelsPerMetre * p.heightScale);

  p.camera = p.at(0, m.cameraHeight);
  p.poleFoot = p.at(0, 0);
  const double lower = v.tilt + v.verticalView / 2;
  const double upper = v.tilt - v.verticalView / 2;
  const SidePoint lowerEnd = clippedRayEnd(m.cameraHeight, lower, p.extent, topUp);
  p.lowerEnd = p.at(lowerEnd.along, lowerEnd.up);
  const SidePoint upperEnd = clippedRayEnd(m.cameraHeight, upper, p.extent, topUp);
  p.upperEnd = p.at(upperEnd.along, upperEnd.up);
  const SidePoint axisEnd = clippedRayEnd(m.cameraHeight, v.tilt, p.extent, topUp);
  p.axisEnd = p.at(axisEnd.along, axisEnd.up);

  // Everything under the lower edge, down to the ground and out to the picture's end.
  if (lowerEnd.along > 0) {
    p.blindZone = {p.poleFoot, p.camera, p.lowerEnd};
    if (lowerEnd.up > 0) p.blindZone.push_back(p.at(p.extent, 0));
  }

  p.bandThickness = std::clamp(up / 30, 6.0, 18.0);
  const double bandBottom = std::min(p.ground, p.at(0, m.targetHeight).y + p.bandThickness / 2);
  for (const DensityBand& band : plan.bands) {
    const double from = std::max(0.0, band.from);
    const double to = std::min(band.to, p.extent);
    // A stretch of a level shorter than the shown edges' hundredths is no band anyone can see.
    if (!(to - from >= ShortestDrawnBand)) continue;
    p.bands.push_back(
        {band.level, p.at(from, 0).x, p.at(to, 0).x, bandBottom - p.bandThickness, bandBottom});
    p.legend.push_back(band.level);
  }

  for (const LevelRing& ring : plan.rings) {
    if (ring.radius > p.extent) continue;
    p.ringMarks.push_back({{p.at(ring.radius, 0).x, bandBottom - p.bandThickness},
                           "ring " + ringFigure(ring).numbers.front().digits + " m"});
  }

  p.targetFoot = p.at(m.targetDistance, 0);
  p.targetTop = p.at(m.targetDistance, m.targetHeight);
  auto markOnGround = [&p](const std::string& text, double along) {
    if (along >= 0 && along <= p.extent) p.groundMarks.push_back({p.at(along, 0), text});
  };
  if (v.atTarget.nearEdge <= FarthestShownEdge) {
    markOnGround("near " + nearEdgeFigure(v.atTarget).text, v.atTarget.nearEdge);
  }
  if (v.atTarget.farEdge && *v.atTarget.farEdge <= FarthestShownEdge) {
    markOnGround("far " + farEdgeFigure(v.atTarget).text, *v.atTarget.farEdge);
  }
  markOnGround(metresText("target", m.targetDistance), m.targetDistance);
  std::sort(p.groundMarks.begin(), p.groundMarks.end(),
            [](const PictureMark& a, const PictureMark& b) { return a.at.x < b.at.x; });
  p.cameraMark = {p.camera, distanceFigure(m.cameraHeight).text};
  p.targetMark = {p.targetTop, distanceFigure(m.targetHeight).text};
  return p;
}

}  // namespace tarvisk
