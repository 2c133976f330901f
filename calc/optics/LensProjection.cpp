#include "optics/LensProjection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tarvisk {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double HalfPi = Pi / 2;

double degrees(double radians) {
  return radians * 180 / Pi;
}

double radians(double degrees) {
  return degrees * Pi / 180;
}

bool isPositive(double value) {
  return std::isfinite(value) && value > 0;
}

// r/f, the projection's shape at unit focal length.
double unitHeight(const LensProjection& p, double theta) {
  switch (p.kind) {
    case ProjectionKind::Rectilinear: return std::tan(theta);
    case ProjectionKind::Equidistant: return theta;
    case ProjectionKind::Equisolid: return 2 * std::sin(theta / 2);
    case ProjectionKind::Stereographic: return 2 * std::tan(theta / 2);
    case ProjectionKind::Orthographic: return std::sin(theta);
    case ProjectionKind::Fitted: return theta + p.cubic * theta * theta * theta;
  }
  return std::tan(theta);
}

// The largest image height at unit focal length; infinite where the projection reaches every
// radius (rectilinear and stereographic tend to infinity at the end of their domain).
double unitReach(const LensProjection& p) {
  switch (p.kind) {
    case ProjectionKind::Rectilinear:
    case ProjectionKind::Stereographic: return std::numeric_limits<double>::infinity();
    case ProjectionKind::Equidistant: return Pi;
    case ProjectionKind::Equisolid: return 2;
    case ProjectionKind::Orthographic: return 1;
    case ProjectionKind::Fitted: return unitHeight(p, largestAngleOffAxis(p));
  }
  return std::numeric_limits<double>::infinity();
}

bool inDomain(const LensProjection& p, double theta) {
  if (!(theta >= 0)) return false;
  if (p.kind == ProjectionKind::Rectilinear) return theta < HalfPi;
  return theta <= largestAngleOffAxis(p);
}

}  // namespace

double largestAngleOffAxis(const LensProjection& p) {
  switch (p.kind) {
    case ProjectionKind::Rectilinear:
    case ProjectionKind::Orthographic: return HalfPi;
    case ProjectionKind::Equidistant:
    case ProjectionKind::Equisolid:
    case ProjectionKind::Stereographic: return Pi;
    case ProjectionKind::Fitted:
      // dr/dθ = f·(1 + 3·cubic·θ²) falls to 0 at θ² = −1/(3·cubic): beyond it the image
      // folds back, so no lens of that shape sees farther.
      if (p.cubic < 0) return std::min(Pi, std::sqrt(-1 / (3 * p.cubic)));
      return Pi;
  }
  return HalfPi;
}

std::optional<double> imageHeight(const LensProjection& p, double f, double theta) {
  if (!inDomain(p, theta)) return std::nullopt;
  return f * unitHeight(p, theta);
}

std::optional<double> angleOffAxis(const LensProjection& p, double f, double radius) {
  if (!(radius >= 0) || !isPositive(f)) return std::nullopt;
  const double u = radius / f;
  if (!std::isfinite(u) || u > unitReach(p)) return std::nullopt;
  switch (p.kind) {
    case ProjectionKind::Rectilinear: return std::atan(u);
    case ProjectionKind::Equidistant: return u;
    case ProjectionKind::Equisolid: return 2 * std::asin(u / 2);
    case ProjectionKind::Stereographic: return 2 * std::atan(u / 2);
    case ProjectionKind::Orthographic: return std::asin(u);
    case ProjectionKind::Fitted: break;
  }
  // The fitted shape rises steadily up to its largest angle: halving the bracket converges to
  // the last bit.
  double low = 0;
  double high = largestAngleOffAxis(p);
  for (int i = 0; i < 100 && high - low > 1e-15; ++i) {
    const double mid = (low + high) / 2;
    (unitHeight(p, mid) < u ? low : high) = mid;
  }
  return (low + high) / 2;
}

double radialRate(const LensProjection& p, double f, double theta) {
  switch (p.kind) {
    case ProjectionKind::Rectilinear: {
      const double c = std::cos(theta);
      return f / (c * c);
    }
    case ProjectionKind::Equidistant: return f;
    case ProjectionKind::Equisolid: return f * std::cos(theta / 2);
    case ProjectionKind::Stereographic: {
      const double c = std::cos(theta / 2);
      return f / (c * c);
    }
    case ProjectionKind::Orthographic: return f * std::cos(theta);
    case ProjectionKind::Fitted: return f * (1 + 3 * p.cubic * theta * theta);
  }
  return f;
}

double tangentialRate(const LensProjection& p, double f, double theta) {
  // r/sinθ tends to dr/dθ at the axis, which is f for every projection.
  if (theta < 1e-9) return f;
  return f * unitHeight(p, theta) / std::sin(theta);
}

AngleOfView angleOfView(const LensProjection& p, double f, double size) {
  if (const std::optional<double> theta = angleOffAxis(p, f, size / 2)) {
    return {degrees(2 * *theta), true};
  }
  return {degrees(2 * largestAngleOffAxis(p)), false};
}

FrameAngles frameAngles(const LensProjection& p, double sensorWidth, double sensorHeight,
                        double f) {
  return {angleOfView(p, f, sensorWidth), angleOfView(p, f, sensorHeight),
          angleOfView(p, f, std::hypot(sensorWidth, sensorHeight))};
}

OffAxisDensity offAxisDensity(const LensProjection& p, double sensorWidth, int pixels, double f,
                              double theta, double distance) {
  // Pixels per millimetre of the sensor times millimetres of image per radian give pixels per
  // radian; over the distance, pixels per metre square to the ray.
  const double perRadian = pixels / sensorWidth / distance;
  return {perRadian * radialRate(p, f, theta), perRadian * tangentialRate(p, f, theta)};
}

EdgeAndCentre edgeAndCentreDensity(const LensProjection& p, double sensorWidth, int pixels,
                                   double f, double distance) {
  const double edgeAngle = radians(angleOfView(p, f, sensorWidth).degrees) / 2;
  return {pixels * f / (sensorWidth * distance),
          offAxisDensity(p, sensorWidth, pixels, f, edgeAngle, distance), edgeAngle};
}

ProjectionFitResult fitProjection(const LensFitAngles& d) {
  const std::array<double, 3> angles{d.across, d.down, d.diagonal};
  for (const double angle : angles) {
    if (!isPositive(angle) || angle >= 360) return {std::nullopt, FitError::NotAnAngle};
  }
  if (!isPositive(d.areaWidth) || !isPositive(d.areaHeight)) {
    return {std::nullopt, FitError::NoArea};
  }
  const std::array<double, 3> heights{d.areaWidth / 2, d.areaHeight / 2,
                                      std::hypot(d.areaWidth, d.areaHeight) / 2};
  std::array<double, 3> thetas{};
  for (std::size_t i = 0; i < 3; ++i) thetas[i] = radians(angles[i]) / 2;
  // A longer side of the same lens sees a wider angle, and the diagonal the widest.
  const auto ordered = [&](std::size_t a, std::size_t b) {
    return (heights[a] < heights[b]) == (thetas[a] < thetas[b]) ||
           (heights[a] == heights[b] && thetas[a] == thetas[b]);
  };
  if (!ordered(0, 1) || thetas[2] <= thetas[0] || thetas[2] <= thetas[1]) {
    return {std::nullopt, FitError::Inconsistent};
  }

  // Least squares on the image heights, each weighted by 1/(dr/dθ)²: a height's miss over the
  // slope is the angle's miss, so the weights make it a fit of the angles. The slopes come from
  // the previous round; a few rounds settle them.
  std::array<double, 3> weights{1, 1, 1};
  double k1 = 0;
  double k2 = 0;
  for (int round = 0; round < 20; ++round) {
    double s2 = 0, s4 = 0, s6 = 0, sr1 = 0, sr3 = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const double t = thetas[i];
      const double w = weights[i];
      s2 += w * t * t;
      s4 += w * t * t * t * t;
      s6 += w * t * t * t * t * t * t;
      sr1 += w * t * heights[i];
      sr3 += w * t * t * t * heights[i];
    }
    const double determinant = s2 * s6 - s4 * s4;
    if (!(std::abs(determinant) > 0)) return {std::nullopt, FitError::Inconsistent};
    k1 = (sr1 * s6 - sr3 * s4) / determinant;
    k2 = (s2 * sr3 - s4 * sr1) / determinant;
    // Angles only a folding image could give have no slope to weigh by: the check below
    // refuses them.
    std::array<double, 3> slopes{};
    for (std::size_t i = 0; i < 3; ++i) slopes[i] = k1 + 3 * k2 * thetas[i] * thetas[i];
    if (!(std::min({slopes[0], slopes[1], slopes[2]}) > 0)) break;
    for (std::size_t i = 0; i < 3; ++i) weights[i] = 1 / (slopes[i] * slopes[i]);
  }
  // A lens whose image folds back before its diagonal is no lens.
  if (!isPositive(k1) || !std::isfinite(k2) || k1 + 3 * k2 * thetas[2] * thetas[2] <= 0) {
    return {std::nullopt, FitError::Inconsistent};
  }
  ProjectionFit fit{k1, k2, {ProjectionKind::Fitted, k2 / k1}, {}, 0};
  fit.fitted = frameAngles(fit.projection, d.areaWidth, d.areaHeight, k1);
  fit.largestError = std::max({std::abs(fit.fitted.across.degrees - d.across),
                               std::abs(fit.fitted.down.degrees - d.down),
                               std::abs(fit.fitted.diagonal.degrees - d.diagonal)});
  return {fit, std::nullopt};
}

std::vector<GroundRing> groundRings(const LensProjection& p, double sensorWidth, int pixels,
                                    double f, double height, double viewHalfAngle,
                                    std::span<const double> pixelsPerMetre) {
  // A ray at or past the horizontal never meets the plane; just short of it the density on the
  // plane has long fallen below any level.
  const double lastAngle =
      std::min({viewHalfAngle, largestAngleOffAxis(p), std::nextafter(HalfPi, 0.0)});
  // θ off the axis reaches the plane at the distance height/cosθ.
  const auto density = [&](double theta) {
    return offAxisDensity(p, sensorWidth, pixels, f, theta, height / std::cos(theta)).lower();
  };
  const double centre = density(0);
  std::vector<GroundRing> rings;
  rings.reserve(pixelsPerMetre.size());
  constexpr int Steps = 4096;
  for (const double level : pixelsPerMetre) {
    if (centre < level) {
      rings.push_back({std::nullopt, false});
      continue;
    }
    // The density need not fall steadily (a rectilinear lens keeps it, a fitted one may
    // swell): the ring is where it first falls below the level, walking out from the axis.
    double inside = 0;
    std::optional<double> outside;
    for (int i = 1; i <= Steps; ++i) {
      const double theta = lastAngle * i / Steps;
      if (density(theta) < level) {
        outside = theta;
        break;
      }
      inside = theta;
    }
    if (!outside) {
      rings.push_back({height * std::tan(lastAngle), true});
      continue;
    }
    double low = inside;
    double high = *outside;
    for (int i = 0; i < 100 && high - low > 1e-15; ++i) {
      const double mid = (low + high) / 2;
      (density(mid) < level ? high : low) = mid;
    }
    rings.push_back({height * std::tan((low + high) / 2), false});
  }
  return rings;
}

int circleSegments(double radius, double tolerance) {
  if (!isPositive(radius) || !isPositive(tolerance) || tolerance >= radius) return 8;
  const double n = std::ceil(Pi / std::acos(1 - tolerance / radius));
  return std::max(8, static_cast<int>(n));
}

}  // namespace tarvisk
