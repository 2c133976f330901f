/*
 * Puts the figures the planner's task shows back through the planning formulas, to see whether
 * they deliver what they promise. The task's boxes and captions are checked first, then the
 * solution if the planner has a side view, then the top view if there is one. The first fault ends
 * the check. A solution check whose figures are absent is skipped, so a half-filled task passes.
 */
#include "TaskInvariants.h"

#include <cmath>
#include <string_view>

#include "planning/MotionBlur.h"
#include "planning/PixelDensity.h"

namespace tarvisk {

namespace {

// A figure rounded to its shown digit may sit a last bit past the truth: the rounding's guard.
constexpr double Slack = 1e-9;

// The slack is relative: for a level of 250, any value from 249.99999975 up is enough.
bool atLeast(double value, double level) {
  return value >= level * (1 - Slack);
}

std::optional<std::string> checkSolution(const PlannerTask& task, const SideViewPlan& plan) {
  const Mounting& m = plan.mounting;
  const TaskSolution& s = task.solution();
  const double drop = m.cameraHeight - m.targetHeight;
  if (s.level && s.focalLengthNeeded) {
    const auto density = densityAt(m.sensorWidth, m.pixels, *s.focalLengthNeeded, plan.view.depth);
    if (!density || !atLeast(*density, s.level->pixelsPerMetre))
      return "the focal length needed does not give " + std::string(s.level->name);
  }
  if (s.level && s.farthest) {
    // Density depends on the slanted distance from the camera, not the distance along the ground:
    // 4 m along with a drop of 3 m is measured at 5 m. The sign of the drop does not matter to
    // hypot, so a target above the camera works too.
    const auto at = [&](double along) {
      return densityAt(m.sensorWidth, m.pixels, m.focalLength, std::hypot(along, drop));
    };
    const auto there = at(*s.farthest);
    // Without this second point a distance far too short would pass. For 12.3 m shown, the density
    // at 12.4 m must be below the level; exactly at the level is already a fault, and no density
    // there is accepted.
    const auto beyond = at(*s.farthest + 0.1);
    if (!there || !atLeast(*there, s.level->pixelsPerMetre))
      return "the level does not hold at the farthest distance shown";
    if (beyond && *beyond >= s.level->pixelsPerMetre)
      return "the level still holds 0.1 m beyond the farthest distance shown";
  }
  if (s.viewStart && s.startTilt) {
    // The tilt is tried on a copy, with all else in the mounting unchanged. The 1 + in the
    // tolerance keeps it above zero when the distance asked is 0.
    Mounting tilted = m;
    tilted.tilt = *s.startTilt;
    if (mountingView(tilted).atTarget.nearEdge > *s.viewStart + Slack * (1 + *s.viewStart))
      return "the tilt shown starts the view beyond the distance asked";
  }
  if (s.speed && s.blurLimit && s.longestShutter && plan.view.density) {
    // The shutter goes in as its reciprocal, so a figure of 250 becomes 0.004.
    const double blur = blurPixels(*s.speed, 1 / *s.longestShutter, *plan.view.density);
    if (blur > *s.blurLimit * (1 + Slack)) return "the longest shutter shown blurs too much";
  }
  return std::nullopt;
}

std::optional<std::string> checkTopView(const TopViewPlan& top) {
  // A finite far edge bounds the near edge as well, and NaN fails the negated test. A footprint of
  // no length passes, but a band must have some.
  if (!(top.nearEdge >= 0 && top.farEdge >= top.nearEdge && std::isfinite(top.farEdge)))
    return "the top view's footprint runs backward";
  if (!std::isfinite(top.nearHalfWidth) || !std::isfinite(top.farHalfWidth))
    return "the top view's footprint has no finite width";
  for (const DensityBand& band : top.bands) {
    if (!(band.from >= top.nearEdge && band.to <= top.farEdge && band.to > band.from))
      return "the top view's band of " + std::string(band.level->name) + " leaves the footprint";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> checkTaskInvariants(const MountingPlanner& planner) {
  const PlannerTask& task = planner.Task;
  for (const PlannerEntry* entry : task.Inputs.entries()) {
    if (!entry->admits(entry->text())) return entry->name() + " holds \"" + entry->text() + "\"";
  }
  for (const PlannerTask::FigureLabel& figure : task.figures()) {
    const std::string& text = figure.value->caption();
    // The caption is searched as text, not parsed. The sign is part of the pattern, so 1e+06 and
    // 1e-05 are caught while an e within a word is not.
    if (text.empty() || text.find("e+") != std::string::npos ||
        text.find("e-") != std::string::npos || text.find("nan") != std::string::npos ||
        text.find("inf") != std::string::npos)
      return figure.value->name() + " shows \"" + text + "\"";
  }
  if (const auto& plan = planner.sideView()) {
    if (auto fault = checkSolution(task, *plan)) return fault;
  }
  if (const auto& top = task.topView()) return checkTopView(*top);
  return std::nullopt;
}

}  // namespace tarvisk
