#pragma once

#include <optional>
#include <span>
#include <vector>

namespace tarvisk {

// How a lens maps the angle θ off its axis to the image height r on the sensor. Every figure of
// a plan follows from r(θ): the angles of view from r at the frame's half sizes, the density
// off the axis from dr/dθ (along the radius) and r/sinθ (across it). On the axis every
// projection has dr/dθ = f, so a target on the axis gets the same density whatever the lens.
// Angles off the axis in radians, angles of view in degrees, image heights and f in millimetres.

enum class ProjectionKind {
  Rectilinear,    // r = f·tanθ, the pinhole; every catalogue lens
  Equidistant,    // r = f·θ ("f-theta")
  Equisolid,      // r = 2f·sin(θ/2)
  Stereographic,  // r = 2f·tan(θ/2)
  Orthographic,   // r = f·sinθ
  Fitted,         // r = f·(θ + cubic·θ³), fitted to a datasheet's angles of view
};

struct LensProjection {
  ProjectionKind kind = ProjectionKind::Rectilinear;
  // Fitted only: k₂/k₁ of r = k₁θ + k₂θ³, per square radian. Kept relative to k₁ so that the
  // shape of the lens follows the focal length it is planned at.
  double cubic = 0;
  bool operator==(const LensProjection&) const = default;
};

// The largest angle off the axis the projection maps to an image height: just under π/2 for a
// rectilinear lens (never reached), π/2 for an orthographic one, π for the others, and for a
// fitted one where dr/dθ falls to 0, if that comes first.
double largestAngleOffAxis(const LensProjection& projection);

// The image height of a ray θ off the axis; none beyond the projection's domain (θ ≥ π/2 for a
// rectilinear lens, above π/2 for an orthographic one) or for θ below 0.
std::optional<double> imageHeight(const LensProjection& projection, double focalLength,
                                  double theta);

// The angle off the axis of the image point `radius` from the centre; none beyond the largest
// image height the projection reaches (f for orthographic, 2f for equisolid, πf for equidistant)
// or for a radius below 0.
std::optional<double> angleOffAxis(const LensProjection& projection, double focalLength,
                                   double radius);

// dr/dθ and r/sinθ at θ, in millimetres per radian: how finely the lens samples a small object
// along the radius of the image and across it. Both are f on the axis. θ must lie in the domain.
double radialRate(const LensProjection& projection, double focalLength, double theta);
double tangentialRate(const LensProjection& projection, double focalLength, double theta);

// The full angle of view over a frame dimension of `size` mm. An orthographic, equisolid or
// equidistant lens whose image circle is smaller than the dimension sees its whole field over
// it: twice the largest angle off the axis, and `withinImageCircle` is false.
struct AngleOfView {
  double degrees;
  bool withinImageCircle;
};

AngleOfView angleOfView(const LensProjection& projection, double focalLength, double size);

// The angles of view across, down and over the diagonal of a sensor, in full precision.
struct FrameAngles {
  AngleOfView across;
  AngleOfView down;
  AngleOfView diagonal;
};

FrameAngles frameAngles(const LensProjection& projection, double sensorWidth, double sensorHeight,
                        double focalLength);

// The density (px/m) a small object gets at `distance` metres from the lens, θ off the axis,
// faced to the camera: along the radius of the image, across it, and the lower of the two, which
// is what a level can rely on. `pixels` lie across `sensorWidth` mm.
struct OffAxisDensity {
  double alongRadius;
  double acrossRadius;
  double lower() const { return alongRadius < acrossRadius ? alongRadius : acrossRadius; }
};

OffAxisDensity offAxisDensity(const LensProjection& projection, double sensorWidth, int pixels,
                              double focalLength, double theta, double distance);

// The density at the centre of the frame and at the middle of its side edge (θ half the angle
// across), both at the same distance, so that the two tell what the lens does to the edge.
struct EdgeAndCentre {
  double centre;
  OffAxisDensity edge;
  double edgeAngle;  // θ of the edge, radians
};

EdgeAndCentre edgeAndCentreDensity(const LensProjection& projection, double sensorWidth, int pixels,
                                   double focalLength, double distance);

// The general model r = k₁θ + k₂θ³ fitted by least squares to a datasheet's angles of view across
// the active area's width, height and diagonal, with the fit's error in degrees on each angle.
struct LensFitAngles {
  double across;  // degrees
  double down;
  double diagonal;
  double areaWidth;  // the active area, mm
  double areaHeight;
};

struct ProjectionFit {
  double k1;  // mm per radian: the focal length the angles imply
  double k2;  // mm per cubic radian
  LensProjection projection;
  FrameAngles fitted;   // the angles of view the fit gives at f = k₁
  double largestError;  // degrees, the largest of the three differences
};

enum class FitError {
  NotAnAngle,    // an angle not above 0 and below 360, or not finite
  NoArea,        // a side of the active area not above 0, or not finite
  Inconsistent,  // the angles cannot come from one lens over that area
};

struct ProjectionFitResult {
  std::optional<ProjectionFit> fit;
  std::optional<FitError> error;
};

ProjectionFitResult fitProjection(const LensFitAngles& datasheet);

// A camera looking straight down from `height` metres above a plane: the radius on the plane
// within which the lower density still reaches `pixelsPerMetre`, for each level in turn. None
// when the level is not reached even under the camera. A lens whose view ends before the level
// does gives the view's edge there, marked.
struct GroundRing {
  std::optional<double> radius;  // metres from the point under the camera
  bool toViewEdge;               // cut by the edge of the view rather than by the density
};

// `viewHalfAngle` is the largest angle off the axis the frame sees on the plane, radians: half
// the angle across for a lens whose frame's side is within its image circle.
std::vector<GroundRing> groundRings(const LensProjection& projection, double sensorWidth,
                                    int pixels, double focalLength, double height,
                                    double viewHalfAngle, std::span<const double> pixelsPerMetre);

// How many straight pieces keep a polyline of a circle of `radius` metres within `tolerance`
// metres of the arc: the sagitta r·(1 − cos(π/n)) at most the tolerance. At least 8.
int circleSegments(double radius, double tolerance);

}  // namespace tarvisk
