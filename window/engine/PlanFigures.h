#pragma once

// The plan engine: a plan, as values, to every figure a window, copy, report or file shows.
//
// How the pieces meet: figuresOf is a pure function of a PlannerPlan and its PlanContext. The
// mounting planner reads its boxes into a plan, names in the context the boxes that hold no value
// it can take, calls figuresOf and shows what comes back; the site's table, the report pages and
// the CSV call it for each placement. Each figure is made once (MountingFigures, TaskFigures) as
// its value, unit and text, with the rounding of Figure.h; the status list and the side and top
// views' plans come out of the same call.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/FocalRange.h"
#include "engine/Figure.h"
#include "engine/PlannerPlan.h"
#include "engine/PlannerStatus.h"
#include "optics/LensFigures.h"
#include "planning/DensityEditions.h"
#include "planning/MountingGeometry.h"
#include "planning/PersonInView.h"
#include "planning/ViewFootprint.h"

namespace tarvisk {

// An input of a plan, as the planner offers them.
enum class PlanInput {
  SensorWidth,
  SensorHeight,
  Pixels,
  FocalLength,
  CameraHeight,
  TargetHeight,
  TargetDistance,
  Tilt,  // a typed tilt
  ViewStart,
  PersonHeight,
  Speed,
  Shutter,
  FrameRate,
  BlurLimit,
  Offset,
};

// An input that a window's box holds no value for, and why ("Type the focal length").
struct InputFault {
  PlanInput input;
  std::string_view text;
  bool operator==(const InputFault&) const = default;
};

// What a plan is figured under, beside the plan itself.
struct PlanContext {
  DensityStandard edition = DensityStandard::Iec2025;
  // The range of the lens the focal length must come from: the lens chosen in the main window or
  // the placement camera's; none for an own camera.
  std::optional<FocalRange> lens;
  // The inputs whose boxes hold no value, in the order the boxes stand: the plan's values of
  // these are not used, and the status list says why. A typed tilt among them means a tilt was
  // asked for.
  std::vector<InputFault> unread;
  bool operator==(const PlanContext&) const = default;
};

// What the side view draws: all of it in metres, from the point under the camera.
struct SideViewPlan {
  Mounting mounting;
  MountingView view;
  std::vector<DensityBand> bands;  // from the highest level reached down
  const DensityEdition* edition;
  double extent;                 // the ground shown, from the pole on
  std::vector<LevelRing> rings;  // a ceiling fisheye's, the smallest first
};

// What the top view draws, in metres: along the ground from the foot of the pole, and to the
// side of the lens axis's line.
struct TopViewPlan {
  double nearEdge;  // of the footprint at target height
  double farEdge;   // the far edge, or the end of the picture without one in it
  bool farEdgeInView;
  double nearHalfWidth;
  double farHalfWidth;
  std::vector<DensityBand> bands;  // inside the footprint
  const DensityEdition* edition;
  double extent;  // as the side view's
  double targetDistance;
  double offset;
  bool targetInView;
  std::optional<GroundStretch> headToFeet;
  // Through a lens other than a rectilinear one the footprint's sides bow: one side from the
  // near edge to the far one, within 1 mm; empty for a rectilinear lens's straight sides.
  std::vector<FootprintPoint> side;
  std::vector<LevelRing> rings;  // a ceiling fisheye's, the smallest first
};

// The view's footprint on the plane at target height, unclipped, for a drawing of the site:
// `along` the ground from the foot of the pole, `aside` the half width off the axis's line.
struct ViewFootprint {
  double nearAlong;  // the blind zone ends here
  double nearAside;
  std::optional<double> farAlong;  // none when the top of the view is above the horizon
  std::optional<double> farAside;
  // As the top view's: a bowed side, near to far (or out to FarthestShownEdge), and the rings.
  std::vector<FootprintPoint> side;
  std::vector<LevelRing> rings;
};

// The task's figures as solved, rounded as shown, and what they were solved for.
struct TaskSolution {
  const DensityLevel* level = nullptr;
  std::optional<double> focalLengthNeeded;  // rounded up to 0.1 mm
  std::optional<double> farthest;           // cut down to 0.1 m
  std::optional<double> viewStart;
  std::optional<double> startTilt;  // rounded steeper to 0.1°
  std::optional<double> speed;      // m/s
  std::optional<double> blurLimit;
  std::optional<double> longestShutter;  // the x of 1/x s, rounded up
};

// The mounting's figures, in the order the planner lists them.
enum class MountingFigure : std::size_t {
  Angles,
  Tilt,
  LookDown,
  NearEdge,
  FarEdge,
  NearEdgeGround,
  FarEdgeGround,
  SlantDistance,
  Depth,
  WidthCovered,
  Density,
  Level,
  FacePixels,
  PlateEuPixels,
  PlateUsPixels,
};
inline constexpr std::size_t MountingFigureCount = 15;
inline constexpr std::array<std::string_view, MountingFigureCount> MountingFigureHeadings{
    "Angles of view",
    "Tilt",
    "Look-down to the target",
    "Near edge at target height (blind zone)",
    "Far edge at target height",
    "Near edge on the ground",
    "Far edge on the ground",
    "Slant distance to the target",
    "Depth along the lens axis",
    "Width covered at the target",
    "Density on the target",
    "Level reached",
    "A face (0.16 m)",
    "A number plate, EU (0.52 m)",
    "A number plate, US (0.305 m)",
};

// The task's figures, in the order the planner lists them.
enum class TaskFigure : std::size_t {
  LevelMet,
  FocalLengthNeeded,
  Farthest,
  StartTilt,
  ViewWithTilt,
  HeadToFeet,
  Blur,
  LongestShutter,
  Offset,
};
inline constexpr std::size_t TaskFigureCount = 9;
inline constexpr std::array<std::string_view, TaskFigureCount> TaskFigureHeadings{
    "Target against the level",
    "Focal length the level needs at the target",
    "Farthest the level holds, axis on the target",
    "Tilt to start the view there",
    "View at target height with that tilt",
    "Seen head to feet",
    "Blur at the target",
    "Longest shutter for the blur accepted",
    "Target to the side",
};

inline constexpr std::string_view LevelsHeading = "Where each level holds at target height";
inline constexpr std::string_view NotBelowCamera = "The target is not below the camera";
inline constexpr std::string_view OutsideView = "The target is outside the view";
inline constexpr std::string_view UseFocalLengthCommand = "Use the focal length";

// A level's row: where it holds at target height, and the frames a moving target gives there.
struct LevelRow {
  const DensityLevel* level;
  std::string heading;  // "Identify (250 px/m)"
  Figure stretch;
  bool runsToAnEnd;  // the stretch reads "from … to …", as the side view's description names it
  Figure frames;
};

struct PlanFigures {
  const DensityEdition* edition = nullptr;
  // None while the inputs give no plan; then every figure but the angles reads "–".
  std::optional<Mounting> mounting;
  std::optional<MountingView> view;  // its targetInView also holds the sideways offset
  std::array<Figure, MountingFigureCount> figures;
  std::string levelsHeading;     // "Where each level holds at target height, IEC 62676-4:2025"
  std::vector<LevelRow> levels;  // every level of the edition, the highest first
  std::array<Figure, TaskFigureCount> task;
  TaskSolution solution;
  std::string useFocalLengthCaption;  // "Use 10.4 mm"
  bool canUseFocalLength = false;     // the focal length needed is one the box takes, and new
  bool canTakeTilt = false;
  StatusList status;
  std::optional<SideViewPlan> sideView;
  std::optional<TopViewPlan> topView;
  std::optional<ViewFootprint> footprint;
  std::vector<LevelRing> rings;  // a ceiling fisheye's levels on the plane, the smallest first

  const Figure& operator[](MountingFigure figure) const {
    return figures[static_cast<std::size_t>(figure)];
  }
  const Figure& operator[](TaskFigure figure) const {
    return task[static_cast<std::size_t>(figure)];
  }
  // Px/m at the target's depth in full precision, in view or not; none without a plan.
  std::optional<double> densityAtTarget() const;
};

PlanFigures figuresOf(const PlannerPlan& plan, const PlanContext& context);

// The top view in words.
std::string topViewDescription(const PlanFigures& figures);

}  // namespace tarvisk
