#include "library/CameraChooser.h"

#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "calculators/NumberText.h"
#include "calculators/SensorFormats.h"
#include "engine/PlanFigures.h"
#include "main/Selection.h"
#include "site/Site.h"

namespace tarvisk {

namespace {

std::optional<CameraForm> catalogueForm(std::string_view type) {
  if (type == "BOX") return CameraForm::Box;
  if (type == "DOME") return CameraForm::Dome;
  if (type == "PTZ") return CameraForm::Ptz;
  return std::nullopt;
}

std::string rangeText(const FocalRange& range) {
  if (hasOneFocalLength(range)) return numberText(range.shortest) + " mm";
  return numberText(range.shortest) + "–" + numberText(range.longest) + " mm";
}

// The candidate planned: the focal length its level needs with it, the one it is set to, and
// what that gives. None when the plan gives no focal length for it (the target out of reach).
std::optional<Candidate> planned(Candidate candidate, const PlannerPlan& plan,
                                 const PlanContext& context, double levelDensity) {
  PlannerPlan trial = plan;
  trial.camera = candidate.camera;
  PlanContext trialContext = context;
  trialContext.lens = candidate.lens;
  const PlanFigures needed = figuresOf(trial, trialContext);
  if (!needed.solution.focalLengthNeeded) return std::nullopt;
  const double f = *needed.solution.focalLengthNeeded;
  candidate.focalLengthNeeded = f;
  if (!candidate.lens) {
    candidate.reach = LensReach::AnyLens;
    candidate.focalLength = f;
  } else if (f < candidate.lens->shortest) {
    candidate.reach = LensReach::Shorter;
    candidate.focalLength = candidate.lens->shortest;
  } else if (f > candidate.lens->longest) {
    candidate.reach = LensReach::Beyond;
    candidate.focalLength = candidate.lens->longest;
  } else {
    candidate.reach = LensReach::Within;
    candidate.focalLength = f;
  }
  trial.focalLength = candidate.focalLength;
  const std::optional<double> density = figuresOf(trial, trialContext).densityAtTarget();
  if (!density) return std::nullopt;
  candidate.density = *density;
  candidate.margin = *density / levelDensity - 1;
  return candidate;
}

}  // namespace

PlanCamera planCameraOf(const CameraLibrary& library, const LibraryCamera& camera) {
  // To the µm, as the planner's boxes and the site file hold a sensor's sides.
  const SensorArea area = sensorArea(camera);
  auto toMicrometre = [](double mm) { return std::round(mm * 1000) / 1000; };
  PlanCamera planned;
  planned.sensorWidth = toMicrometre(area.width);
  planned.sensorHeight = toMicrometre(area.height);
  planned.pixels = camera.pixelsAcross;
  planned.libraryModel = camera.model;
  planned.libraryLens = lensRange(library, camera);
  return planned;
}

CandidateList camerasForTask(const PlannerPlan& plan, DensityStandard edition,
                             const CameraLibrary& library, std::optional<CameraForm> form) {
  CandidateList list;
  const DensityLevel* level = levelNamed(densityEdition(edition), plan.task.levelToMeet);
  if (!level) {
    list.problem = "Choose the level the placement must meet at its target first.";
    return list;
  }
  PlanContext context;
  context.edition = edition;
  auto consider = [&](Candidate candidate) {
    if (form && candidate.form != *form) return;
    candidate.camera.corridor = plan.camera.corridor;
    if (auto done = planned(std::move(candidate), plan, context, level->pixelsPerMetre)) {
      list.candidates.push_back(std::move(*done));
    }
  };
  for (const CameraSpec& spec : CameraTable) {
    const SensorFormat* format = sensorFormatOf(spec.SensorType);
    const auto shape = catalogueForm(spec.CameraType);
    if (spec.Model.empty() || !format || !shape || spec.PixelsA <= 0) continue;
    Candidate candidate{};
    candidate.source = CandidateSource::Catalogue;
    candidate.form = *shape;
    candidate.camera.cameraModel = std::string(spec.Model);
    candidate.camera.sensorWidth = format->Width;
    candidate.camera.sensorHeight = format->Height;
    candidate.camera.pixels = spec.PixelsA;
    if (spec.FMin != "0") {
      candidate.name = std::string(spec.Model);
      candidate.lens = focalRangeOf(spec.FMin, spec.FMax);
    } else {
      candidate.name = std::string(spec.Model) + ", a lens to choose";
    }
    consider(std::move(candidate));
  }
  for (const LibraryCamera& camera : library.cameras) {
    Candidate candidate{};
    candidate.source = CandidateSource::Library;
    candidate.name = camera.model;
    candidate.form = camera.form;
    candidate.camera = planCameraOf(library, camera);
    candidate.lens = candidate.camera.libraryLens;
    consider(std::move(candidate));
  }
  std::stable_sort(list.candidates.begin(), list.candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.margin > b.margin; });
  if (list.candidates.empty()) list.problem = "No camera gives a figure for this task.";
  return list;
}

PlannerPlan planWith(const PlannerPlan& plan, const Candidate& candidate) {
  PlannerPlan with = plan;
  with.camera = candidate.camera;
  with.focalLength = candidate.focalLength;
  return with;
}

std::string reachText(const Candidate& candidate) {
  switch (candidate.reach) {
    case LensReach::Within: return "within " + rangeText(*candidate.lens);
    case LensReach::Shorter:
      return "shorter than " + rangeText(*candidate.lens) + ": set to " +
             numberText(candidate.focalLength) + " mm";
    case LensReach::Beyond: return "beyond " + rangeText(*candidate.lens);
    case LensReach::AnyLens: return "a lens of that f to choose";
  }
  return {};
}

}  // namespace tarvisk
