#pragma once

// Which camera meets the task: for a plan whose task is a level at the target, every camera of
// the catalogue and of the library planned in its place through the plan engine, with the focal
// length the level needs with that camera, whether its lens reaches it, the density the camera
// gives with the focal length it would be set to, and the margin over the level.
//
// The focal length a camera is set to: the one needed when its lens reaches it; its lens's
// shortest when even that gives more than needed; its lens's longest (or its one f) when the
// lens falls short, and the camera then misses the level; the one needed for a camera with no
// lens, which takes any.

#include <optional>
#include <string>
#include <vector>

#include "calculators/FocalRange.h"
#include "engine/PlannerPlan.h"
#include "library/CameraLibrary.h"
#include "planning/DensityEditions.h"

namespace tarvisk {

enum class CandidateSource { Catalogue, Library };

enum class LensReach {
  Within,   // the lens reaches the focal length needed
  Shorter,  // needed is shorter than the lens's shortest: it gives more than needed
  Beyond,   // the lens falls short of it
  AnyLens,  // no lens yet: one of that focal length is to be chosen
};

struct Candidate {
  CandidateSource source;
  std::string name;  // "KT-D210", "KT-B610, a lens to choose", a library camera's model
  CameraForm form;
  PlanCamera camera;               // what the placement takes on choosing it
  std::optional<FocalRange> lens;  // none: no lens yet
  double focalLengthNeeded;        // rounded up to 0.1 mm, as the planner shows it
  LensReach reach;
  double focalLength;  // what it is set to
  double density;      // px/m at the target with it
  double margin;       // density over the level's, as a fraction: 0.2 is 20 % more
  bool meetsLevel() const { return margin >= 0; }
};

struct CandidateList {
  std::vector<Candidate> candidates;  // the largest margin first
  std::string problem;                // why there is no list, one sentence
};

// Every camera for the plan's task in `edition`, of `form` when one is given. The catalogue
// tables must be loaded.
CandidateList camerasForTask(const PlannerPlan& plan, DensityStandard edition,
                             const CameraLibrary& library, std::optional<CameraForm> form);

// The plan with the candidate's camera and focal length, as a placement takes it.
PlannerPlan planWith(const PlannerPlan& plan, const Candidate& candidate);

// "within 2.8–12 mm", "shorter than 2.8–12 mm: 2.8 mm", "beyond 2.8–12 mm", "any lens".
std::string reachText(const Candidate& candidate);

// A library camera as a plan's camera: its model, its values, its lens's range kept.
PlanCamera planCameraOf(const CameraLibrary& library, const LibraryCamera& camera);

}  // namespace tarvisk
