/*
 * Puts the planner's figures into words for a screen reader. Both functions read the captions the
 * labels hold at that moment and work out nothing, so the labels must be up to date before the
 * call.
 */
#include "planner/PlannerReading.h"

namespace tarvisk {

namespace {

// What a figure shows when there is nothing to say.
constexpr std::string_view NoFigure = "\u2013";

std::string line(std::string_view heading, const Label& value) {
  return std::string(heading) + ": " + value.caption();
}

}  // namespace

std::string plannerAnnouncement(const MountingPlanner& planner) {
  const PlannerTask& task = planner.Task;
  if (task.Inputs.CboLevelToMeet.index() != 0) {
    for (const PlannerTask::FigureLabel& figure : task.figures()) {
      // Found by the label's address, not its place, so reordering the figures does not change
      // what is announced.
      if (figure.value == &task.LblLevelMet) return line(figure.heading, *figure.value);
    }
  }
  for (const FigureLine& figure : planner.figures()) {
    if (figure.value == &planner.LblDensity) return line(figure.heading, *figure.value);
  }
  return {};
}

std::string plannerFiguresReading(const MountingPlanner& planner) {
  std::string reading;
  const auto add = [&reading](std::string_view heading, const Label& value) {
    if (value.caption().empty() || value.caption() == NoFigure) return;
    if (!reading.empty()) reading += ". ";
    reading += line(heading, value);
  };
  for (const FigureLine& figure : planner.figures()) add(figure.heading, *figure.value);
  for (const PlannerTask::FigureLabel& figure : planner.Task.figures())
    add(figure.heading, *figure.value);
  // With no figure to read, the status caption is spoken in place of silence.
  return reading.empty() ? planner.LblStatus.caption() : reading;
}

}  // namespace tarvisk
