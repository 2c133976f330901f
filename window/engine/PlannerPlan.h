#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calculators/FocalRange.h"
#include "optics/LensProjection.h"

namespace tarvisk {

// A plan the planner holds as values rather than as box texts: what a placement of a site keeps.
// Lengths in metres, sensor sizes and focal length in millimetres, the tilt in degrees.
// The defaults below are said nowhere else: they are the plan the planner starts from
// (MountingPlanner::start, TaskInputs::reset).

// A camera named by its catalogue models, or an own camera when the camera model is empty. The
// sizes and pixels are kept for a catalogue camera too, so a plan still holds a camera when its
// model is not known.
struct PlanCamera {
  std::string cameraModel;
  std::string lensModel;  // empty for a built-in lens, or for none chosen
  // An own camera starts as a common 1/3-type one.
  double sensorWidth = 4.8;
  double sensorHeight = 3.6;
  int pixels = 1920;
  // How the lens maps angles to the image; every catalogue lens is rectilinear. A fitted one is
  // fitted to its datasheet's angles of view across, down and over the diagonal (degrees), over
  // the sensor's size (optics/PlanProjection.h).
  ProjectionKind projection = ProjectionKind::Rectilinear;
  std::array<double, 3> datasheetAngles{};
  // A camera of the installer's library, by its model (the catalogue models are then empty), with
  // its lens's range kept beside its sizes, so that a plan holds it where that library is not.
  std::string libraryModel{};
  std::optional<FocalRange> libraryLens{};
  // Turned a quarter turn in its mount, as for a corridor: its pixels across and down and its
  // sensor's width and height swap in every figure.
  bool corridor = false;
  bool operator==(const PlanCamera&) const = default;
};

// The planner's task: the level to meet, where the view must start, whole people, a moving target
// and one beside the lens axis; what it starts from is what a plan without them holds.
struct TaskPlan {
  std::string levelToMeet;          // a level's name in the plan's edition; empty: none
  std::optional<double> viewStart;  // none: no start asked for
  double personHeight = 1.8;
  double speed = 1.5;
  bool speedInKilometresPerHour = false;  // else in m/s
  double shutter = 30;                    // the x of 1/x s
  double frameRate = 25;
  double blurLimit = 1;  // px
  double offset = 0;     // sideways from the lens axis
  bool operator==(const TaskPlan&) const = default;
};

struct PlannerPlan {
  PlanCamera camera;
  double focalLength = 4.0;
  double cameraHeight = 4.0;
  double targetHeight = 1.6;
  double targetDistance = 6.0;
  std::optional<double> tilt;  // none: the lens axis is on the target
  TaskPlan task;
  bool operator==(const PlannerPlan&) const = default;
};

// "KT-B610 with KT-VZ31/8S", "KT-D200, built-in lens"; for an own camera its sizes,
// "4.8 × 3.6 mm, 1920 px".
std::string planCameraText(const PlanCamera& camera);

// The camera as it is mounted: turned for a corridor, the sensor's sides swap and the pixels
// across are those down (square pixels).
PlanCamera mountedCamera(const PlanCamera& camera);

// The focal range of the camera's lens: the catalogue's, or the library camera's kept; none for
// an own camera, a camera without a lens, or a model the catalogue does not hold.
std::optional<FocalRange> lensRangeOf(const PlanCamera& camera);

}  // namespace tarvisk
