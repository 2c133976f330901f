#pragma once

#include <optional>
#include <vector>

#include "optics/LensProjection.h"
#include "planning/DensityEditions.h"

namespace tarvisk {

// A camera hung above the ground and tilted down, seen from the side: where its view meets a
// plane at the target's height and the ground, how far the target is along the lens axis, and
// what density falls on it. Lengths in metres, sensor sizes and focal length in millimetres,
// angles in degrees. Everything here is in full precision; rounding is the caller's.
//
// A rectilinear lens keeps the pinhole's arithmetic, depth by depth; any other projection
// (optics/LensProjection.h) is worked ray by ray: a point's angle off the axis gives where it
// falls in the frame, and its distance with dr/dθ and r/sinθ the density there, the lower of
// the two being what a level can rely on.

struct Mounting {
  double sensorWidth;
  double sensorHeight;
  int pixels;  // across the sensor width
  double focalLength;
  double cameraHeight;         // above the ground
  double targetHeight;         // above the ground, below the camera
  double targetDistance;       // along the ground from the point under the camera
  std::optional<double> tilt;  // below the horizontal; none: the lens axis is on the target
  LensProjection projection{};
};

// Where a horizontal plane enters and leaves the view, measured along the ground from the point
// under the camera. The near edge is 0 when the view reaches straight down; there is no far edge
// when the top of the view is at or above the horizon.
struct ViewEdges {
  double nearEdge;
  std::optional<double> farEdge;
};

// The farthest ground a plan speaks of, in metres; an edge beyond it is the horizon's arithmetic.
inline constexpr double FarthestShownEdge = 10000;

// The horizontal and vertical angles of view as the angle calculator gives them (2 decimals).
struct ViewAngles {
  double angleW;
  double angleH;
};

ViewAngles anglesOfView(double sensorWidth, double sensorHeight, double focalLength);
// The same through a lens of any projection, to 2 decimals; the rectilinear one's as above.
ViewAngles anglesOfView(double sensorWidth, double sensorHeight, double focalLength,
                        const LensProjection& projection);

struct MountingView {
  double angleW;  // as anglesOfView gives them
  double angleH;
  double verticalView;  // full precision, as the edges use it
  double tilt;
  double lookDown;     // from the camera to the target, below the horizontal
  ViewEdges atTarget;  // at the target's height
  ViewEdges atGround;
  double slantDistance;
  double depth;                   // of the target along the lens axis
  double widthCovered;            // across the view at the target's depth
  std::optional<double> density;  // px/m on the target; none when its depth is not above 0
  bool targetInView;
  // At the middle of the frame's side edge, as far from the lens as the target: what the lens
  // gives there beside the density on the axis.
  OffAxisDensity edgeDensity;
};

// The view of a mounting the geometry can answer: sizes, pixels, focal length and camera height
// above 0, the target at or above the ground and below the camera, at a distance of 0 or more, a
// tilt from 0 to 90 and every value finite. The caller makes sure of that.
MountingView mountingView(const Mounting& mounting);

// Over which stretch of ground at the target's height a density level holds. Through a
// rectilinear lens every stretch starts at the near edge, since the density falls with the
// distance; through another the lower density at the frame's edge may lie under the level and
// rise to it further out, where the stretch then starts.
struct LevelStretch {
  enum class Reach { NotInView, Ends, ToFarEdge };
  Reach reach;
  double end;        // Ends: where the density falls below the level; ToFarEdge: the far edge
  double beyond;     // where the level would end without the far edge; infinite when it never ends
  double start = 0;  // where the level first holds: the near edge, or beyond it
};

LevelStretch levelStretch(const Mounting& mounting, const MountingView& view, double density);

// One coloured band of the side view: the part of a level's stretch beyond the stretch of the
// next higher level. Bands run from the highest level reached down to the lowest.
struct DensityBand {
  const DensityLevel* level;
  double from;
  double to;
};

std::vector<DensityBand> densityBands(const Mounting& mounting, const MountingView& view,
                                      const DensityEdition& edition);

// A camera looking straight down through a lens of a known projection that sees 180° or more
// across: its levels lie on the plane as rings around the point under it.
bool isCeilingFisheye(const Mounting& mounting, const MountingView& view);

// The radius of each level's ring on the plane at the target's height, in the edition's order
// (the lowest level first), for a ceiling fisheye; none for a level not reached under it.
std::vector<GroundRing> levelRings(const Mounting& mounting, const DensityEdition& edition);

// How much ground the side view shows: up to the far edge on the ground, or without one (or one
// beyond FarthestShownEdge) 1.5 times the target's distance or the near edge on the ground,
// whichever is farther; never the target out of the picture nor less than 10 m.
double sideViewExtent(const Mounting& mounting, const MountingView& view);

// A point of the side view, in metres along the ground from the foot of the pole and up from the
// ground.
struct SidePoint {
  double along;
  double up;
};

// Where a ray leaving a camera `cameraHeight` above the ground `degrees` below the horizontal
// meets the ground, or leaves the side view at `extent`. A ray past straight down meets the ground
// behind the pole.
SidePoint rayEnd(double cameraHeight, double degrees, double extent);

}  // namespace tarvisk
