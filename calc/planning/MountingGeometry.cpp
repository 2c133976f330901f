#include "planning/MountingGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "calculators/Calculators.h"
#include "planning/PixelDensity.h"

namespace tarvisk {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

double degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

// Where the rays at `lower` and `upper` degrees below the horizontal meet a plane `drop` metres
// below the camera.
ViewEdges edgesAt(double drop, double lower, double upper) {
  const double nearEdge = lower >= 90 ? 0 : drop / std::tan(radians(lower));
  if (upper <= 0) return {nearEdge, std::nullopt};
  return {nearEdge, drop / std::tan(radians(upper))};
}

// The pixels times the focal length over the sensor width: a density times the depth at which
// it falls, in px.
double densityDepthProduct(const Mounting& m) {
  return m.pixels * m.focalLength / m.sensorWidth;
}

}  // namespace

ViewAngles anglesOfView(double sensorWidth, double sensorHeight, double focalLength) {
  // The angle calculator's angles depend on f alone; its working distance without L serves.
  const SceneView view =
      sceneView(SensorFormat{0, {}, sensorWidth, sensorHeight, 0}, focalLength, 2);
  return {view.angleW, view.angleH};
}

MountingView mountingView(const Mounting& m) {
  const double drop = m.cameraHeight - m.targetHeight;
  MountingView v{};
  const ViewAngles angles = anglesOfView(m.sensorWidth, m.sensorHeight, m.focalLength);
  v.angleW = angles.angleW;
  v.angleH = angles.angleH;
  v.verticalView = degrees(2 * std::atan(m.sensorHeight / (2 * m.focalLength)));
  v.lookDown = degrees(std::atan2(drop, m.targetDistance));
  v.tilt = m.tilt ? *m.tilt : v.lookDown;

  const double lower = v.tilt + v.verticalView / 2;
  const double upper = v.tilt - v.verticalView / 2;
  v.atTarget = edgesAt(drop, lower, upper);
  v.atGround = edgesAt(m.cameraHeight, lower, upper);

  const double t = radians(v.tilt);
  v.slantDistance = std::hypot(m.targetDistance, drop);
  v.depth = m.targetDistance * std::cos(t) + drop * std::sin(t);
  v.widthCovered = v.depth * m.sensorWidth / m.focalLength;
  v.density = densityAt(m.sensorWidth, m.pixels, m.focalLength, v.depth);
  v.targetInView = m.tilt ? v.lookDown <= lower && v.lookDown >= upper : true;
  return v;
}

LevelStretch levelStretch(const Mounting& m, const MountingView& v, double density) {
  const double drop = m.cameraHeight - m.targetHeight;
  const double depthOfLevel = densityDepthProduct(m) / density;
  const double t = radians(v.tilt);
  const double cosine = std::cos(t);
  double uncut;
  // Looking straight down, every point of the plane lies at the same depth: the level holds over
  // the whole view or nowhere.
  if (cosine < 1e-12) {
    uncut = depthOfLevel >= drop ? Infinity : -Infinity;
  } else {
    uncut = (depthOfLevel - drop * std::sin(t)) / cosine;
  }
  if (!(uncut >= v.atTarget.nearEdge)) return {LevelStretch::Reach::NotInView, uncut, uncut};
  if (v.atTarget.farEdge && uncut >= *v.atTarget.farEdge) {
    return {LevelStretch::Reach::ToFarEdge, *v.atTarget.farEdge, uncut};
  }
  return {LevelStretch::Reach::Ends, uncut, uncut};
}

std::vector<DensityBand> densityBands(const Mounting& m, const MountingView& v,
                                      const DensityEdition& edition) {
  std::vector<DensityBand> bands;
  double from = v.atTarget.nearEdge;
  for (auto level = edition.levels.rbegin(); level != edition.levels.rend(); ++level) {
    const LevelStretch stretch = levelStretch(m, v, level->pixelsPerMetre);
    if (stretch.reach == LevelStretch::Reach::NotInView || stretch.end <= from) continue;
    bands.push_back({&*level, from, stretch.end});
    from = stretch.end;
  }
  return bands;
}

double sideViewExtent(const Mounting& m, const MountingView& v) {
  // The top of the view is drawn down to the ground, so the ground's far edge is the one to fit;
  // one beyond the farthest edge shown is drawn as none.
  const std::optional<double> farEdge = v.atGround.farEdge;
  if (farEdge && *farEdge <= FarthestShownEdge) {
    return std::max({10.0, *farEdge, m.targetDistance});
  }
  // Without a far edge, room beyond the target and beyond where the seen ground begins.
  const double nearEdge = v.atGround.nearEdge <= FarthestShownEdge ? v.atGround.nearEdge : 0;
  return std::max({10.0, 1.5 * m.targetDistance, 1.5 * nearEdge});
}

SidePoint rayEnd(double cameraHeight, double degrees, double extent) {
  const double slope = std::tan(radians(degrees));
  const double reach = cameraHeight / slope;
  if (degrees >= 90 || (slope > 0 && reach <= extent)) return {reach, 0};
  return {extent, cameraHeight - extent * slope};
}

}  // namespace tarvisk
