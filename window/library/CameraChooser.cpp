/*
 * Plans the cameras of the catalogue and the library in the place of the plan's own camera and
 * ranks them by how well they do the chosen task. camerasForTask gathers what stays the same into
 * a TaskSetting, finds one needed focal length per camera, and has planned() fit that to each lens
 * and judge the outcome. Both steps read their figures through trialAt, which changes copies and
 * leaves the caller's plan as it was. The text functions near the end need candidates that
 * planned() has filled in.
 */
#include "library/CameraChooser.h"

#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "calculators/NumberText.h"
#include "calculators/SensorFormats.h"
#include "engine/PlanFigures.h"
#include "library/LibraryLensFit.h"
#include "main/LensesOffered.h"
#include "main/Selection.h"
#include "planning/PlanningRounding.h"
#include "site/Site.h"

namespace tarvisk {

namespace {

// The match is exact, and a type other than these three gives none, on which camerasForTask skips
// the row.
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

// What the candidates are planned against: the plan, its task and its level.
struct TaskSetting {
  // Held by reference, so a setting must not outlive the plan given to camerasForTask.
  const PlannerPlan& plan;
  ChooserTask task;
  PlanContext context;
  double levelDensity;
};

// The plan's figures with the camera at f, and over a stretch the tilt that starts its view where
// asked; none when the plan gives no figures with that camera.
struct Trial {
  PlanFigures figures;
  std::optional<double> tilt;
};

// Over a stretch the engine runs twice, first to learn the start tilt and then to plan with it;
// for the other tasks it runs once with the plan's own tilt.
std::optional<Trial> trialAt(const TaskSetting& setting, const PlanCamera& camera,
                             const std::optional<FocalRange>& lens, double f) {
  PlannerPlan trial = setting.plan;
  trial.camera = camera;
  trial.focalLength = f;
  PlanContext context = setting.context;
  context.lens = lens;
  std::optional<double> tilt;
  if (setting.task == ChooserTask::LevelOverStretch) {
    // The plan's tilt is dropped for the first pass so that the start tilt is worked out with the
    // axis on the target.
    trial.tilt.reset();
    const PlanFigures onAxis = figuresOf(trial, context);
    if (!onAxis.solution.startTilt) return std::nullopt;
    tilt = *onAxis.solution.startTilt;
    trial.tilt = tilt;
  }
  Trial out{figuresOf(trial, context), tilt};
  // A trial that is returned has a view, and planned() relies on this when it reads figures.view
  // untested.
  if (!out.figures.view) return std::nullopt;
  return out;
}

// A trial without figures or without a density counts as missing the level, so the stepping in
// focalLengthNeededWith goes on past it.
bool meetsLevelAt(const TaskSetting& setting, const PlanCamera& camera, double f) {
  const auto trial = trialAt(setting, camera, std::nullopt, f);
  return trial && trial->figures.densityAtTarget() &&
         *trial->figures.densityAtTarget() >= setting.levelDensity;
}

// The shortest f to 0.1 mm that gives the level at the target. With the axis on the target or a
// tilt kept the target's depth does not follow f, and one plan answers. Over a stretch the tilt
// that starts the view follows f and the depth follows the tilt: each f needed is planned again
// with its own tilt until the f settles, and stepped on until the level is there.
std::optional<double> focalLengthNeededWith(const TaskSetting& setting, const PlanCamera& camera) {
  const auto first = trialAt(setting, camera, std::nullopt, setting.plan.focalLength);
  if (!first || !first->figures.solution.focalLengthNeeded) return std::nullopt;
  double f = *first->figures.solution.focalLengthNeeded;
  if (setting.task != ChooserTask::LevelOverStretch) return f;
  // The rounds are bounded because f and its tilt can keep changing each other without settling.
  // The exact comparison works because the needed f comes in tenths of a millimetre, so a settled
  // value repeats.
  for (int round = 0; round < 12; ++round) {
    const auto trial = trialAt(setting, camera, std::nullopt, f);
    if (!trial || !trial->figures.solution.focalLengthNeeded) return std::nullopt;
    const double next = *trial->figures.solution.focalLengthNeeded;
    if (next == f) break;
    f = next;
  }
  // At most 100 steps, about 10 mm. If the level is still not reached, the last f is returned, and
  // planned() judges the density it really gives.
  for (int step = 0; step < 100 && !meetsLevelAt(setting, camera, f); ++step) {
    f = roundUpToTenth(f + 0.1);
  }
  return f;
}

// The candidate planned at the focal length it is set to, for the f its task needs with it.
std::optional<Candidate> planned(Candidate candidate, const TaskSetting& setting, double needed) {
  // With a 2.8–12 mm lens, a needed 4.3 is Within and set to 4.3, a needed 2.1 is Shorter and set
  // to 2.8, and a needed 15 is Beyond and set to 12.
  candidate.focalLengthNeeded = needed;
  if (!candidate.lens) {
    candidate.reach = LensReach::AnyLens;
    candidate.focalLength = needed;
  } else if (needed < candidate.lens->shortest) {
    candidate.reach = LensReach::Shorter;
    candidate.focalLength = candidate.lens->shortest;
  } else if (needed > candidate.lens->longest) {
    candidate.reach = LensReach::Beyond;
    candidate.focalLength = candidate.lens->longest;
  } else {
    candidate.reach = LensReach::Within;
    candidate.focalLength = needed;
  }
  // Planned again with the lens in the context and at the f actually set; the search for the
  // needed f ran without a lens.
  const auto trial = trialAt(setting, candidate.camera, candidate.lens, candidate.focalLength);
  if (!trial || !trial->figures.densityAtTarget()) return std::nullopt;
  const PlanFigures& figures = trial->figures;
  candidate.tilt = trial->tilt;
  candidate.density = *figures.densityAtTarget();
  // At 300 px/m against a level of 250 the margin is 300 / 250 - 1 = 0.2; below the level it turns
  // negative, which the verdict tests.
  candidate.margin = candidate.density / setting.levelDensity - 1;
  candidate.verdict = TaskVerdict::Meets;
  if (setting.task == ChooserTask::HeadToFeet && figures.topView && figures.topView->headToFeet) {
    // Rounded as the planner shows the stretch: its start up, its end down.
    const GroundStretch& whole = *figures.topView->headToFeet;
    // Both roundings narrow the stretch: 7.04 to 9.48 m becomes 7.1 to 9.4 m. An open far end
    // leaves wholeTo empty.
    candidate.wholeFrom = roundUpToTenth(whole.from);
    if (whole.to) candidate.wholeTo = cutDownToTenth(*whole.to);
  }
  const double distance = setting.plan.targetDistance;
  // The order decides which miss is named when there are several: outside the view comes before
  // short of the level, and that before not seen whole.
  if (!figures.view->targetInView) {
    candidate.verdict = TaskVerdict::TargetOutside;
  } else if (candidate.margin < 0) {
    candidate.verdict = TaskVerdict::ShortOfLevel;
  } else if (setting.task == ChooserTask::HeadToFeet &&
             !(candidate.wholeFrom && *candidate.wholeFrom <= distance &&
               (!candidate.wholeTo || distance <= *candidate.wholeTo))) {
    // Judged on the rounded ends, so the verdict agrees with the stretch shown: a target at 9.45 m
    // misses one that ends at 9.48 m, since that is cut to 9.4.
    candidate.verdict = TaskVerdict::NotWhole;
  }
  return candidate;
}

// Why the plan gives no task of that kind to choose for; none when it does.
std::optional<std::string> taskProblem(const PlannerPlan& plan, ChooserTask task,
                                       const DensityLevel* level) {
  // Tested for all tasks, since each margin is taken over the level's density. camerasForTask uses
  // the level pointer only after this has returned none.
  if (!level) return "Choose the level the placement must meet at its target first.";
  if (task != ChooserTask::LevelOverStretch) return std::nullopt;
  if (!plan.task.viewStart)
    return "Type where the view must start first: the stretch runs from there to the target.";
  // A start equal to the target distance is refused too, as the stretch would have no length.
  if (*plan.task.viewStart >= plan.targetDistance) {
    return "The view must start nearer than the target: the stretch runs from there out to it.";
  }
  return std::nullopt;
}

}  // namespace

PlanCamera planCameraOf(const CameraLibrary& library, const LibraryCamera& camera) {
  // To the µm, as the planner's boxes and the site file hold a sensor's sides.
  const SensorArea area = sensorArea(camera);
  // A side of 5.3746 mm becomes 5374.6, rounds to 5375 and is kept as 5.375 mm.
  auto toMicrometre = [](double mm) { return std::round(mm * 1000) / 1000; };
  PlanCamera planned;
  planned.sensorWidth = toMicrometre(area.width);
  planned.sensorHeight = toMicrometre(area.height);
  planned.pixels = camera.pixelsAcross;
  planned.libraryModel = camera.model;
  planned.libraryLens = lensRange(library, camera);
  const PlannedProjection projection = plannedProjection(library, camera);
  planned.projection = projection.kind;
  planned.datasheetAngles = projection.angles;
  return planned;
}

// HeadToFeet is never returned here; a caller has to ask for that task itself.
ChooserTask taskOf(const PlannerPlan& plan) {
  return plan.task.viewStart ? ChooserTask::LevelOverStretch : ChooserTask::LevelAtTarget;
}

CandidateList camerasForTask(const PlannerPlan& plan, DensityStandard edition,
                             const CameraLibrary& library, ChooserTask task,
                             std::optional<CameraForm> form) {
  CandidateList list;
  const DensityLevel* level = levelNamed(densityEdition(edition), plan.task.levelToMeet);
  if (const auto problem = taskProblem(plan, task, level)) {
    list.problem = *problem;
    return list;
  }
  const TaskSetting setting{plan, task, PlanContext{edition, {}, {}}, level->pixelsPerMetre};
  // One camera's f needed serves every lens it is paired with.
  auto consider = [&](std::vector<Candidate> withLenses) {
    // The entries share one camera body, so the first one's form stands for all, and a form not
    // wanted is dropped before any planning is done.
    if (withLenses.empty() || (form && withLenses.front().form != *form)) return;
    // The corridor setting comes from the plan and not from the camera's data. It has to be set
    // before the needed f is worked out, so that both the search and the final figures use it.
    for (Candidate& candidate : withLenses) candidate.camera.corridor = plan.camera.corridor;
    const auto needed = focalLengthNeededWith(setting, withLenses.front().camera);
    if (!needed) return;
    for (Candidate& candidate : withLenses) {
      if (auto done = planned(std::move(candidate), setting, *needed)) {
        list.candidates.push_back(std::move(*done));
      }
    }
  };
  for (const CameraSpec& spec : CameraTable) {
    const SensorFormat* format = sensorFormatOf(spec.SensorType);
    const auto shape = catalogueForm(spec.CameraType);
    if (spec.Model.empty() || !format || !shape || spec.PixelsA <= 0) continue;
    Candidate candidate{};
    candidate.source = CandidateSource::Catalogue;
    candidate.form = *shape;
    candidate.name = std::string(spec.Model);
    candidate.camera.cameraModel = std::string(spec.Model);
    candidate.camera.sensorWidth = format->Width;
    candidate.camera.sensorHeight = format->Height;
    candidate.camera.pixels = spec.PixelsA;
    std::vector<Candidate> withLenses;
    // A shortest f of "0" marks a camera without a built-in lens, which is then paired with the
    // catalogue lenses offered for it.
    if (spec.FMin != "0") {
      candidate.lens = focalRangeOf(spec.FMin, spec.FMax);
      withLenses.push_back(std::move(candidate));
    } else {
      for (const LensSpec* lens : lensesOffered(spec)) {
        // A copy, because the bare candidate is the start for each further lens and for the
        // fallback below.
        Candidate paired = candidate;
        paired.name += " with " + std::string(lens->Model);
        paired.camera.lensModel = std::string(lens->Model);
        paired.lens = focalRangeOf(lens->FMin, lens->FMax);
        withLenses.push_back(std::move(paired));
      }
      // A camera no catalogue lens goes with takes one of the f it needs.
      if (withLenses.empty()) {
        // The lens stays empty, so planned() gives this candidate the reach AnyLens and exactly
        // the f needed.
        candidate.name += ", a lens to choose";
        withLenses.push_back(std::move(candidate));
      }
    }
    consider(std::move(withLenses));
  }
  for (const LibraryCamera& camera : library.cameras) {
    Candidate candidate{};
    candidate.source = CandidateSource::Library;
    candidate.name = camera.model;
    candidate.form = camera.form;
    candidate.camera = planCameraOf(library, camera);
    // Empty when the library camera has no lens range, and the candidate is then treated as taking
    // any lens.
    candidate.lens = candidate.camera.libraryLens;
    consider({std::move(candidate)});
  }
  // Meeting the task outranks the margin: a camera at 0.05 that meets it stands before one at 0.4
  // whose target is outside the view. The stable sort keeps equal margins in the order added,
  // catalogue before library.
  std::stable_sort(list.candidates.begin(), list.candidates.end(),
                   [](const Candidate& a, const Candidate& b) {
                     if (a.meets() != b.meets()) return a.meets();
                     return a.margin > b.margin;
                   });
  if (list.candidates.empty()) list.problem = "No camera gives a figure for this task.";
  return list;
}

std::size_t meetingCount(const CandidateList& list) {
  return static_cast<std::size_t>(std::count_if(list.candidates.begin(), list.candidates.end(),
                                                [](const Candidate& c) { return c.meets(); }));
}

std::string listProblem(const CandidateList& list, CandidateScope scope) {
  if (!list.problem.empty()) return list.problem;
  if (scope == CandidateScope::MeetingTask && meetingCount(list) == 0) {
    return "No camera meets the task; those that come nearest are shown with \"Also those that "
           "miss it\".";
  }
  return {};
}

PlannerPlan planWith(const PlannerPlan& plan, const Candidate& candidate) {
  PlannerPlan with = plan;
  with.camera = candidate.camera;
  with.focalLength = candidate.focalLength;
  // An empty tilt must not overwrite the plan's own, because the candidate was then planned with
  // that tilt kept.
  if (candidate.tilt) with.tilt = candidate.tilt;
  return with;
}

// The first three cases read the lens without a test; planned() sets those reaches only when there
// is one.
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

std::string verdictText(const Candidate& candidate) {
  switch (candidate.verdict) {
    case TaskVerdict::Meets: return "meets";
    case TaskVerdict::ShortOfLevel: return "short of the level";
    case TaskVerdict::TargetOutside: return "the target outside the view";
    case TaskVerdict::NotWhole:
      // wholeFrom has to be tested first: both ends are empty when the person is seen whole
      // nowhere, while an empty wholeTo alone means the stretch has no far end.
      if (!candidate.wholeFrom) return "seen whole nowhere";
      if (!candidate.wholeTo) {
        return "seen whole from " + formatPattern(*candidate.wholeFrom, Pattern::OneDecimal) +
               " m on";
      }
      return "seen whole " + formatPattern(*candidate.wholeFrom, Pattern::OneDecimal) + " to " +
             formatPattern(*candidate.wholeTo, Pattern::OneDecimal) + " m";
  }
  return {};
}

}  // namespace tarvisk
