/*
 * Connects the task's inputs, buttons and figure labels to the planner that owns them. A changed
 * input ends in InputChanged; show() then receives the new figures, fills the labels and keeps a
 * pointer to the figures, from which the buttons later take their numbers.
 */
#include "planner/PlannerTask.h"

#include <algorithm>

#include "calculators/NumberText.h"
#include "engine/MountingFigures.h"

namespace tarvisk {

namespace {

// "None" takes index 0, which plannerAnnouncement() tests for, so a level's index is its place in
// the edition plus one.
std::vector<std::string> levelChoices(const DensityEdition& edition) {
  std::vector<std::string> items{std::string(NoLevelToMeet)};
  for (const DensityLevel& level : edition.levels) items.push_back(levelHeading(level));
  return items;
}

}  // namespace

// The table points at this object's own labels, so a copy would point at the wrong ones. Its order
// must match figures.task, because show() pairs the two by index.
PlannerTask::PlannerTask()
    : figures_{{
          {TaskFigureHeadings[0], &LblLevelMet},
          {TaskFigureHeadings[1], &LblFocalLengthNeeded},
          {TaskFigureHeadings[2], &LblFarthest},
          {TaskFigureHeadings[3], &LblStartTilt},
          {TaskFigureHeadings[4], &LblViewWithTilt},
          {TaskFigureHeadings[5], &LblHeadToFeet},
          {TaskFigureHeadings[6], &LblBlur},
          {TaskFigureHeadings[7], &LblLongestShutter},
          {TaskFigureHeadings[8], &LblOffset},
      }} {
  auto changed = [this] {
    if (InputChanged) InputChanged();
  };
  for (PlannerEntry* entry : Inputs.entries()) entry->Change = changed;
  Inputs.CboLevelToMeet.Change = changed;
  // Replaces the handler the loop above gave TxtSpeed, so it must come after it. The choice is put
  // right before the planner hears of the change.
  Inputs.TxtSpeed.Change = [this, changed] {
    Inputs.speedEdited();
    changed();
  };
  Inputs.CboSpeedUnit.Change = Inputs.TxtSpeed.Change;
  Inputs.CboSpeedChoice.Change = [this, changed] {
    Inputs.applySpeedChoice();
    changed();
  };
  CmdUseFocalLength.Click = [this] {
    if (UseFocalLength && solution().focalLengthNeeded)
      UseFocalLength(formatPattern(*solution().focalLengthNeeded, Pattern::OneDecimal));
  };
  CmdTakeTilt.Click = [this] {
    if (TakeTilt && solution().startTilt)
      TakeTilt(formatPattern(*solution().startTilt, Pattern::OneDecimal));
  };
}

void PlannerTask::offerLevels(const DensityEdition& edition) {
  Inputs.CboLevelToMeet.setItems(levelChoices(edition), Inputs.CboLevelToMeet.index());
}

void PlannerTask::show(const PlanFigures& figures) {
  // Only the address is kept. Until the first call it is that of the empty none_, so solution()
  // and topView() can be read from the start.
  shown_ = &figures;
  for (std::size_t i = 0; i < figures_.size(); ++i) {
    figures_[i].value->setCaption(figures.task[i].text);
  }
  CmdUseFocalLength.setCaption(figures.useFocalLengthCaption);
  CmdUseFocalLength.setEnabled(figures.canUseFocalLength);
  CmdTakeTilt.setEnabled(figures.canTakeTilt);
  // With five levels, rows 0 to 4 are filled and rows 5 and 6 hidden.
  for (std::size_t row = 0; row < LevelRows; ++row) {
    const bool shown = row < figures.levels.size();
    LblLevelFrames[row].setVisible(shown);
    if (shown) LblLevelFrames[row].setCaption(figures.levels[row].frames.text);
  }
}

std::vector<std::pair<std::string, std::string>> PlannerTask::inputLines() const {
  std::vector<std::pair<std::string, std::string>> lines;
  // The index is not checked against the list, so offerLevels() must have filled CboLevelToMeet
  // before inputLines() is called.
  const auto chosen = [](const PlannerChoice& choice) { return choice.items()[choice.index()]; };
  lines.emplace_back(Inputs.CboLevelToMeet.caption(), chosen(Inputs.CboLevelToMeet));
  for (const PlannerEntry* entry : Inputs.entries()) {
    std::string caption = entry->caption();
    if (entry == &Inputs.TxtSpeed) caption += " [" + chosen(Inputs.CboSpeedUnit) + "]";
    lines.emplace_back(caption, entry->text());
  }
  return lines;
}

}  // namespace tarvisk
