#pragma once

// Which camera meets the task: every camera of the catalogue and of the library planned in the
// plan's place through the plan engine, with the focal length the task needs with that camera,
// whether its lens reaches it, what the camera gives with the focal length it would be set to,
// and the margin over the level.
//
// The tasks: the level at the target; the level over the stretch from where the view must start
// out to the target, each camera tilted to start its own view there; and the level at the target
// with a person standing there seen head to feet. Each candidate's figures are read from
// figuresOf, as the planner would show them with that camera.
//
// The focal length a camera is set to: the one needed when its lens reaches it; its lens's
// shortest when even that gives more than needed; its lens's longest (or its one f) when the
// lens falls short, and the camera then misses the level; the one needed for a camera with no
// lens, which takes any. The shortest f that gives the level is also the one that sees the most
// of the view, so no other f of the lens would meet the task when that one does not. A catalogue
// camera without a built-in lens is a candidate with each catalogue lens it goes with.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/FocalRange.h"
#include "engine/PlannerPlan.h"
#include "library/CameraLibrary.h"
#include "planning/DensityEditions.h"

namespace tarvisk {

enum class ChooserTask {
  LevelAtTarget,
  LevelOverStretch,  // from the plan's view start out to its target
  HeadToFeet,        // the level at the target, and a person of the plan's height seen whole there
};
inline constexpr std::size_t ChooserTaskCount = 3;
inline constexpr std::array<std::string_view, ChooserTaskCount> ChooserTaskNames{
    "The level at the target",
    "The level from the view start to the target",
    "The level at the target, a person there seen head to feet",
};

// The task a plan asks for on its face: over a stretch when it says where the view must start.
ChooserTask taskOf(const PlannerPlan& plan);

enum class CandidateSource { Catalogue, Library };

enum class LensReach {
  Within,   // the lens reaches the focal length needed
  Shorter,  // needed is shorter than the lens's shortest: it gives more than needed
  Beyond,   // the lens falls short of it
  AnyLens,  // no lens yet: one of that focal length is to be chosen
};

// Whether the candidate meets the task, and if not what it misses first.
enum class TaskVerdict {
  Meets,
  ShortOfLevel,   // the density at the target is below the level
  TargetOutside,  // the target is outside the view
  NotWhole,       // a person at the target is not seen head to feet
};

struct Candidate {
  CandidateSource source;
  std::string name;  // "KT-D210", "KT-B610 with KT-VZ31/8S", a library camera's model
  CameraForm form;
  PlanCamera camera;               // what the placement takes on choosing it
  std::optional<FocalRange> lens;  // none: no lens yet
  double focalLengthNeeded;        // rounded up to 0.1 mm, as the planner shows it
  LensReach reach;
  double focalLength;  // what it is set to
  // Over a stretch: the tilt that starts the view where asked with that f, rounded steeper to
  // 0.1°, as "Take into Tilt" types it; none for the other tasks, which keep the plan's tilt.
  std::optional<double> tilt;
  double density;  // px/m at the target with it
  double margin;   // density over the level's, as a fraction: 0.2 is 20 % more
  TaskVerdict verdict;
  // Head to feet: where the person is seen whole with that f, rounded as the planner shows it;
  // none when nowhere, or for another task.
  std::optional<double> wholeFrom;
  std::optional<double> wholeTo;  // none too when it runs on to the horizon
  bool meets() const { return verdict == TaskVerdict::Meets; }
};

// Which candidates a list shows: those that meet the task, or every one.
enum class CandidateScope { MeetingTask, All };

struct CandidateList {
  std::vector<Candidate> candidates;  // those meeting the task first, each by the largest margin
  std::string problem;                // why there is no list, one sentence
};

// Every camera for the plan's task in `edition`, of `form` when one is given. The catalogue
// tables must be loaded.
CandidateList camerasForTask(const PlannerPlan& plan, DensityStandard edition,
                             const CameraLibrary& library, ChooserTask task,
                             std::optional<CameraForm> form);

// How many of the list meet the task: they stand first.
std::size_t meetingCount(const CandidateList& list);

// What is said under the list: why there is none; or, while only those that meet the task are
// shown, that none does; empty otherwise.
std::string listProblem(const CandidateList& list, CandidateScope scope);

// The plan with the candidate's camera, its focal length and, over a stretch, its tilt, as a
// placement takes it.
PlannerPlan planWith(const PlannerPlan& plan, const Candidate& candidate);

// "within 2.8–12 mm", "shorter than 2.8–12 mm: set to 2.8 mm", "beyond 2.8–12 mm", "a lens of
// that f to choose".
std::string reachText(const Candidate& candidate);

// "meets", "short of the level", "the target outside the view", "seen whole 7.1 to 9.4 m",
// "seen whole from 7.1 m on", "seen whole nowhere".
std::string verdictText(const Candidate& candidate);

// A library camera as a plan's camera: its model, its values, its lens's range kept, and the
// projection its datasheet's angles give (library/LibraryLensFit.h).
PlanCamera planCameraOf(const CameraLibrary& library, const LibraryCamera& camera);

}  // namespace tarvisk
