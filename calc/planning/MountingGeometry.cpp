#include "planning/MountingGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "calculators/Calculators.h"
#include "calculators/Rounding.h"
#include "planning/PixelDensity.h"
#include "planning/ViewFootprint.h"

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

bool isRectilinear(const Mounting& m) {
  return m.projection.kind == ProjectionKind::Rectilinear;
}

// The lower density a point of the view's vertical plane gets, seen `below` degrees below the
// horizontal on a plane `drop` metres under the camera; 0 beyond what the lens maps.
double densityBelow(const Mounting& m, double tilt, double drop, double below) {
  const double theta = radians(std::abs(below - tilt));
  if (theta > largestAngleOffAxis(m.projection)) return 0;
  const double distance = drop / std::sin(radians(below));
  return offAxisDensity(m.projection, m.sensorWidth, m.pixels, m.focalLength, theta, distance)
      .lower();
}

// Where along the plane a level's density first falls below `density`, walking out from the
// near edge (seen `from` degrees below the horizontal) to `to` degrees: the ray's angle off the
// axis and its distance change together, and the lower density need not fall steadily, so the
// walk goes in small steps and the step that crosses is halved down to the last bits. None when
// the density holds all the way.
std::optional<double> fallsBelow(const Mounting& m, double tilt, double drop, double from,
                                 double to, double density) {
  constexpr int Steps = 2048;
  double inside = from;
  for (int i = 1; i <= Steps; ++i) {
    const double below = from + (to - from) * i / Steps;
    if (densityBelow(m, tilt, drop, below) < density) {
      double low = inside;
      double high = below;
      for (int k = 0; k < 100 && std::abs(high - low) > 1e-13; ++k) {
        const double mid = (low + high) / 2;
        (densityBelow(m, tilt, drop, mid) < density ? high : low) = mid;
      }
      return drop / std::tan(radians((low + high) / 2));
    }
    inside = below;
  }
  return std::nullopt;
}

// The ray, in degrees below the horizontal, where the lower density first reaches `density`
// walking out from `from` to `to` degrees, in the same steps as fallsBelow; none when it never
// does.
std::optional<double> firstReaches(const Mounting& m, double tilt, double drop, double from,
                                   double to, double density) {
  constexpr int Steps = 2048;
  double outside = from;
  for (int i = 1; i <= Steps; ++i) {
    const double below = from + (to - from) * i / Steps;
    if (densityBelow(m, tilt, drop, below) >= density) {
      double low = outside;
      double high = below;
      for (int k = 0; k < 100 && std::abs(high - low) > 1e-13; ++k) {
        const double mid = (low + high) / 2;
        (densityBelow(m, tilt, drop, mid) >= density ? high : low) = mid;
      }
      return high;
    }
    outside = below;
  }
  return std::nullopt;
}

// The flattest ray a walk along the plane goes to when the view has no far edge: where the plane
// lies this far out, no level holds.
constexpr double FarthestWalked = 1e6;

}  // namespace

ViewAngles anglesOfView(double sensorWidth, double sensorHeight, double focalLength,
                        const LensProjection& projection) {
  if (projection.kind == ProjectionKind::Rectilinear) {
    return anglesOfView(sensorWidth, sensorHeight, focalLength);
  }
  const FrameAngles angles = frameAngles(projection, sensorWidth, sensorHeight, focalLength);
  return {RoundTo(angles.across.degrees, 2), RoundTo(angles.down.degrees, 2)};
}

ViewAngles anglesOfView(double sensorWidth, double sensorHeight, double focalLength) {
  // The angle calculator's angles depend on f alone; its working distance without L serves.
  const SceneView view =
      sceneView(SensorFormat{0, {}, sensorWidth, sensorHeight, 0}, focalLength, 2);
  return {view.angleW, view.angleH};
}

MountingView mountingView(const Mounting& m) {
  const double drop = m.cameraHeight - m.targetHeight;
  MountingView v{};
  const ViewAngles angles =
      anglesOfView(m.sensorWidth, m.sensorHeight, m.focalLength, m.projection);
  v.angleW = angles.angleW;
  v.angleH = angles.angleH;
  v.verticalView = isRectilinear(m)
                       ? degrees(2 * std::atan(m.sensorHeight / (2 * m.focalLength)))
                       : angleOfView(m.projection, m.focalLength, m.sensorHeight).degrees;
  v.lookDown = degrees(std::atan2(drop, m.targetDistance));
  v.tilt = m.tilt ? *m.tilt : v.lookDown;

  const double lower = v.tilt + v.verticalView / 2;
  const double upper = v.tilt - v.verticalView / 2;
  v.atTarget = edgesAt(drop, lower, upper);
  v.atGround = edgesAt(m.cameraHeight, lower, upper);

  const double t = radians(v.tilt);
  v.slantDistance = std::hypot(m.targetDistance, drop);
  v.depth = m.targetDistance * std::cos(t) + drop * std::sin(t);
  v.targetInView = m.tilt ? v.lookDown <= lower && v.lookDown >= upper : true;
  v.edgeDensity =
      edgeAndCentreDensity(m.projection, m.sensorWidth, m.pixels, m.focalLength, v.slantDistance)
          .edge;
  if (isRectilinear(m)) {
    v.widthCovered = v.depth * m.sensorWidth / m.focalLength;
    v.density = densityAt(m.sensorWidth, m.pixels, m.focalLength, v.depth);
    return v;
  }
  v.widthCovered = 2 * footprintHalfWidth(m, v, m.targetDistance);
  // The target lies in the view's vertical plane, as far off the axis as it is below or above
  // it; on the axis this is the pinhole's density at the depth.
  const double theta = radians(std::abs(v.lookDown - v.tilt));
  if (v.slantDistance > 0 && theta <= largestAngleOffAxis(m.projection)) {
    v.density =
        offAxisDensity(m.projection, m.sensorWidth, m.pixels, m.focalLength, theta, v.slantDistance)
            .lower();
  }
  return v;
}

LevelStretch levelStretch(const Mounting& m, const MountingView& v, double density) {
  const double drop = m.cameraHeight - m.targetHeight;
  if (!isRectilinear(m)) {
    // From the near edge (the point under the camera when the view reaches past straight down)
    // out to the far edge, and on beyond it for where the level would end.
    double lower = std::min(90.0, v.tilt + v.verticalView / 2);
    const double upper = v.tilt - v.verticalView / 2;
    const double nearEdge = v.atTarget.nearEdge;
    double start = nearEdge;
    if (densityBelow(m, v.tilt, drop, lower) < density) {
      // Off the axis the density may rise towards it: the level then starts further out, where
      // the lower density first reaches it inside the view.
      const double last = v.atTarget.farEdge ? upper : degrees(std::atan(drop / FarthestWalked));
      const auto reaches = firstReaches(m, v.tilt, drop, lower, last, density);
      if (!reaches) return {LevelStretch::Reach::NotInView, nearEdge, nearEdge, nearEdge};
      lower = *reaches;
      start = lower >= 90 ? 0 : drop / std::tan(radians(lower));
    }
    const double flattest = degrees(std::atan(drop / FarthestWalked));
    if (v.atTarget.farEdge) {
      if (const auto end = fallsBelow(m, v.tilt, drop, lower, upper, density)) {
        return {LevelStretch::Reach::Ends, *end, *end, start};
      }
      const auto beyond = fallsBelow(m, v.tilt, drop, upper, flattest, density);
      return {LevelStretch::Reach::ToFarEdge, *v.atTarget.farEdge, beyond.value_or(Infinity),
              start};
    }
    const double end = fallsBelow(m, v.tilt, drop, lower, flattest, density).value_or(Infinity);
    return {LevelStretch::Reach::Ends, end, end, start};
  }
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
  const double nearEdge = v.atTarget.nearEdge;
  if (!(uncut >= nearEdge)) return {LevelStretch::Reach::NotInView, uncut, uncut, nearEdge};
  if (v.atTarget.farEdge && uncut >= *v.atTarget.farEdge) {
    return {LevelStretch::Reach::ToFarEdge, *v.atTarget.farEdge, uncut, nearEdge};
  }
  return {LevelStretch::Reach::Ends, uncut, uncut, nearEdge};
}

std::vector<DensityBand> densityBands(const Mounting& m, const MountingView& v,
                                      const DensityEdition& edition) {
  std::vector<DensityBand> bands;
  // The ground the higher levels hold, from `from` to `to`: a lower level's stretch holds it and
  // more, on its near side where it starts sooner and on its far side where it ends later.
  double from = v.atTarget.nearEdge;
  double to = v.atTarget.nearEdge;
  bool held = false;
  for (auto level = edition.levels.rbegin(); level != edition.levels.rend(); ++level) {
    const LevelStretch stretch = levelStretch(m, v, level->pixelsPerMetre);
    if (stretch.reach == LevelStretch::Reach::NotInView) continue;
    if (!held) {
      from = stretch.start;
      to = stretch.start;
      held = true;
    }
    if (stretch.start < from) {
      bands.push_back({&*level, stretch.start, from});
      from = stretch.start;
    }
    if (stretch.end > to) {
      bands.push_back({&*level, to, stretch.end});
      to = stretch.end;
    }
  }
  return bands;
}

bool isCeilingFisheye(const Mounting& m, const MountingView& v) {
  return !isRectilinear(m) && v.tilt >= 90 &&
         angleOfView(m.projection, m.focalLength, m.sensorWidth).degrees >= 180;
}

std::vector<GroundRing> levelRings(const Mounting& m, const DensityEdition& edition) {
  std::vector<double> levels;
  for (const DensityLevel& level : edition.levels) levels.push_back(level.pixelsPerMetre);
  // The whole plane lies within 90° of a lens looking straight down, so the angle across bounds
  // only a lens that sees less than that.
  const double halfAcross =
      radians(angleOfView(m.projection, m.focalLength, m.sensorWidth).degrees) / 2;
  return groundRings(m.projection, m.sensorWidth, m.pixels, m.focalLength,
                     m.cameraHeight - m.targetHeight, halfAcross, levels);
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
