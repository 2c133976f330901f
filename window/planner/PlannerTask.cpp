#include "planner/PlannerTask.h"

#include <algorithm>

#include "calculators/NumberText.h"
#include "planner/InputBounds.h"
#include "planner/MountingFigures.h"
#include "planner/TaskTexts.h"
#include "planning/MotionBlur.h"
#include "planning/PixelDensity.h"
#include "planning/PlanningRounding.h"
#include "planning/TaskSolving.h"
#include "planning/ViewFootprint.h"

namespace tarvisk {

namespace {

std::vector<std::string> levelChoices(const DensityEdition& edition) {
  std::vector<std::string> items{"None"};
  for (const DensityLevel& level : edition.levels) items.push_back(levelHeading(level));
  return items;
}

}  // namespace

PlannerTask::PlannerTask()
    : figures_{{
          {"Target against the level", &LblLevelMet},
          {"Focal length the level needs at the target", &LblFocalLengthNeeded},
          {"Farthest the level holds, axis on the target", &LblFarthest},
          {"Tilt to start the view there", &LblStartTilt},
          {"View at target height with that tilt", &LblViewWithTilt},
          {"Seen head to feet", &LblHeadToFeet},
          {"Blur at the target", &LblBlur},
          {"Longest shutter for the blur accepted", &LblLongestShutter},
          {"Target to the side", &LblOffset},
      }} {
  auto changed = [this] {
    if (InputChanged) InputChanged();
  };
  for (PlannerEntry* entry : Inputs.entries()) entry->Change = changed;
  Inputs.CboLevelToMeet.Change = changed;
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
    if (UseFocalLength && solution_.focalLengthNeeded)
      UseFocalLength(formatPattern(*solution_.focalLengthNeeded, Pattern::OneDecimal));
  };
  CmdTakeTilt.Click = [this] {
    if (TakeTilt && solution_.startTilt)
      TakeTilt(formatPattern(*solution_.startTilt, Pattern::OneDecimal));
  };
}

void PlannerTask::offerLevels(const DensityEdition& edition) {
  Inputs.CboLevelToMeet.setItems(levelChoices(edition), Inputs.CboLevelToMeet.index());
}

bool PlannerTask::insideWidth(const MountingView& view) const {
  const std::optional<double> offset = parseStrict(Inputs.TxtOffset.text());
  return !offset || tarvisk::insideWidth(view, *offset);
}

void PlannerTask::readInputs() {
  messages_.clear();
  auto read = [this](const PlannerEntry& box, const InputBound& bound) {
    const BoxReading reading = readBox(box.text(), bound);
    if (!reading.value) messages_.push_back({StatusSeverity::Input, std::string(reading.fault)});
    return reading.value;
  };
  read_ = {};
  if (!Inputs.TxtViewStart.text().empty())
    read_.viewStart = read(Inputs.TxtViewStart, ViewStartBound);
  read_.personHeight = read(Inputs.TxtPersonHeight, PersonHeightBound);
  read_.speed = read(Inputs.TxtSpeed, SpeedBound);
  if (read_.speed && Inputs.CboSpeedUnit.index() == KilometresPerHourUnit)
    *read_.speed *= KilometresPerHour;
  if (read_.speed && *read_.speed > MostMetresPerSecond) {
    messages_.push_back({StatusSeverity::Input, std::string(SpeedBound.tooLarge)});
    read_.speed.reset();
  }
  read_.shutter = read(Inputs.TxtShutter, ShutterBound);
  read_.frameRate = read(Inputs.TxtFrameRate, FrameRateBound);
  read_.blurLimit = read(Inputs.TxtBlurLimit, BlurLimitBound);
  read_.offset = read(Inputs.TxtOffset, OffsetBound);
  if (read_.shutter && read_.frameRate && *read_.shutter < *read_.frameRate) {
    messages_.push_back(
        {StatusSeverity::Input,
         shutterLongerThanFrameMessage(Inputs.TxtShutter.text(), Inputs.TxtFrameRate.text())});
  }
}

void PlannerTask::show(const Mounting& mounting, const MountingView& view,
                       const std::vector<DensityBand>& bands, const DensityEdition& edition,
                       double extent, const PlanLens& lens) {
  readInputs();
  solution_ = {};
  showLevel(mounting, view, edition, lens);
  showViewStart(mounting, view);
  std::optional<GroundStretch> person;
  if (read_.personHeight) person = headToFeet(mounting, view, *read_.personHeight);
  LblHeadToFeet.setCaption(read_.personHeight ? headToFeetText(person) : std::string(NoFigure));
  showMotion(mounting, view, edition);

  const double halfWidth = view.widthCovered / 2;
  const bool inside = !read_.offset || *read_.offset <= halfWidth;
  LblOffset.setCaption(read_.offset ? offsetText(inside, halfWidth) : std::string(NoFigure));
  if (!inside) {
    messages_.push_back({StatusSeverity::NoTarget, besideViewMessage(*read_.offset, halfWidth)});
  }

  TopViewPlan top{};
  top.nearEdge = std::min(view.atTarget.nearEdge, extent);
  top.farEdgeInView = view.atTarget.farEdge && *view.atTarget.farEdge <= extent;
  top.farEdge = top.farEdgeInView ? *view.atTarget.farEdge : extent;
  top.nearHalfWidth = footprintHalfWidth(mounting, view, top.nearEdge);
  top.farHalfWidth = footprintHalfWidth(mounting, view, top.farEdge);
  for (DensityBand band : bands) {
    if (band.from >= top.farEdge) continue;
    band.to = std::min(band.to, top.farEdge);
    top.bands.push_back(band);
  }
  top.edition = &edition;
  top.extent = extent;
  top.targetDistance = mounting.targetDistance;
  top.offset = read_.offset.value_or(0);
  top.targetInView = view.targetInView;
  top.headToFeet = person;
  topView_ = top;
}

void PlannerTask::showNone(const DensityEdition& edition) {
  readInputs();
  solution_ = {};
  for (const Figure& figure : figures_) figure.value->setCaption(NoFigure);
  CmdUseFocalLength.setEnabled(false);
  CmdUseFocalLength.setCaption("Use the focal length");
  CmdTakeTilt.setEnabled(false);
  showLevelFrames(nullptr, nullptr, edition);
  topView_.reset();
}

void PlannerTask::showLevel(const Mounting& m, const MountingView& v, const DensityEdition& edition,
                            const PlanLens& lens) {
  const std::size_t chosen = Inputs.CboLevelToMeet.index();
  CmdUseFocalLength.setEnabled(false);
  CmdUseFocalLength.setCaption("Use the focal length");
  if (chosen == 0 || chosen > edition.levels.size()) {
    for (Label* label : {&LblLevelMet, &LblFocalLengthNeeded, &LblFarthest})
      label->setCaption(NoFigure);
    return;
  }
  const DensityLevel& level = edition.levels[chosen - 1];
  solution_.level = &level;
  if (!v.targetInView) {
    LblLevelMet.setCaption("Not met: the target is outside the view");
  } else {
    LblLevelMet.setCaption(v.density ? levelMetText(level, *v.density) : std::string(NoFigure));
  }
  const std::optional<double> needed = focalLengthNeeded(m.sensorWidth, m.pixels, v.depth, level);
  if (needed) {
    solution_.focalLengthNeeded = roundUpToTenth(*needed);
    LblFocalLengthNeeded.setCaption(focalLengthNeededText(*needed, lens.range));
    CmdUseFocalLength.setCaption(useFocalLengthCaption(*needed));
    CmdUseFocalLength.setEnabled(*solution_.focalLengthNeeded >= FocalLengthBound.lowest &&
                                 *solution_.focalLengthNeeded <= FocalLengthBound.highest &&
                                 *solution_.focalLengthNeeded != m.focalLength);
  } else {
    LblFocalLengthNeeded.setCaption(NoFigure);
  }
  const std::optional<double> farthest = farthestOnAxis(m, level.pixelsPerMetre);
  if (farthest) solution_.farthest = cutDownToTenth(*farthest);
  LblFarthest.setCaption(farthestText(farthest));
}

void PlannerTask::showViewStart(const Mounting& m, const MountingView& v) {
  CmdTakeTilt.setEnabled(false);
  if (!read_.viewStart) {
    LblStartTilt.setCaption(NoFigure);
    LblViewWithTilt.setCaption(NoFigure);
    return;
  }
  solution_.viewStart = read_.viewStart;
  // Rounded steeper, so the view starts at the distance asked or nearer.
  const double tilt = roundUpToTenth(tiltForNearEdge(m, v.verticalView, *read_.viewStart));
  solution_.startTilt = tilt;
  Mounting tilted = m;
  tilted.tilt = tilt;
  LblStartTilt.setCaption(angleText(tilt));
  LblViewWithTilt.setCaption(viewWithTiltText(mountingView(tilted).atTarget));
  CmdTakeTilt.setEnabled(true);
}

void PlannerTask::showMotion(const Mounting& m, const MountingView& v,
                             const DensityEdition& edition) {
  solution_.speed = read_.speed;
  solution_.blurLimit = read_.blurLimit;
  const std::optional<double>& density = v.density;
  if (read_.speed && read_.shutter && density) {
    LblBlur.setCaption(blurText(blurPixels(*read_.speed, 1 / *read_.shutter, *density)));
  } else {
    LblBlur.setCaption(NoFigure);
  }
  if (read_.speed && read_.blurLimit && density) {
    const std::optional<double> divisor =
        longestShutterDivisor(*read_.speed, *density, *read_.blurLimit);
    if (divisor) solution_.longestShutter = roundUpToWhole(*divisor);
    LblLongestShutter.setCaption(longestShutterText(divisor));
  } else {
    LblLongestShutter.setCaption(NoFigure);
  }
  showLevelFrames(&m, &v, edition);
}

void PlannerTask::showLevelFrames(const Mounting* m, const MountingView* v,
                                  const DensityEdition& edition) {
  edition_ = &edition;
  const std::size_t count = edition.levels.size();
  for (std::size_t row = 0; row < LevelRows; ++row) {
    LblLevelFrames[row].setVisible(row < count);
    if (row >= count) continue;
    const DensityLevel& level = edition.levels[count - 1 - row];
    std::string text(NoFigure);
    if (m && read_.speed && read_.frameRate) {
      const LevelStretch stretch = levelStretch(*m, *v, level.pixelsPerMetre);
      if (stretch.reach != LevelStretch::Reach::NotInView) {
        text = framesText(
            framesThrough(stretch.end - v->atTarget.nearEdge, *read_.speed, *read_.frameRate));
      }
    }
    LblLevelFrames[row].setCaption(text);
  }
}

std::vector<std::pair<std::string, std::string>> PlannerTask::inputLines() const {
  std::vector<std::pair<std::string, std::string>> lines;
  const auto chosen = [](const PlannerChoice& choice) { return choice.items()[choice.index()]; };
  lines.emplace_back(Inputs.CboLevelToMeet.caption(), chosen(Inputs.CboLevelToMeet));
  for (const PlannerEntry* entry : Inputs.entries()) {
    std::string caption = entry->caption();
    if (entry == &Inputs.TxtSpeed) caption += " [" + chosen(Inputs.CboSpeedUnit) + "]";
    lines.emplace_back(caption, entry->text());
  }
  return lines;
}

std::vector<std::pair<std::string, std::string>> PlannerTask::figureLines() const {
  std::vector<std::pair<std::string, std::string>> lines;
  for (const Figure& figure : figures_) {
    lines.emplace_back(std::string(figure.heading), figure.value->caption());
  }
  return lines;
}

std::vector<std::pair<std::string, std::string>> PlannerTask::frameLines() const {
  std::vector<std::pair<std::string, std::string>> lines;
  if (!edition_) return lines;
  const std::size_t count = edition_->levels.size();
  for (std::size_t row = 0; row < count && row < LevelRows; ++row) {
    lines.emplace_back("Frames through " + levelHeading(edition_->levels[count - 1 - row]),
                       LblLevelFrames[row].caption());
  }
  return lines;
}

std::vector<std::pair<std::string, std::string>> PlannerTask::sheetLines() const {
  std::vector<std::pair<std::string, std::string>> lines = inputLines();
  for (auto& line : figureLines()) lines.push_back(std::move(line));
  for (auto& line : frameLines()) lines.push_back(std::move(line));
  return lines;
}

std::string PlannerTask::topViewDescription() const {
  if (!topView_) return "Top view: no plan";
  const TopViewPlan& top = *topView_;
  std::string text = "Top view: the view at target height from " +
                     formatRoundUp(top.nearEdge, Pattern::OneDecimal) + " m, " +
                     formatCutDown(2 * top.nearHalfWidth, Pattern::OneDecimal) + " m wide, to ";
  text += top.farEdgeInView
              ? formatCutDown(top.farEdge, Pattern::OneDecimal) + " m, " +
                    formatCutDown(2 * top.farHalfWidth, Pattern::OneDecimal) + " m wide"
              : std::string("beyond the picture");
  text += "; the target " + formatPattern(top.targetDistance, Pattern::OneDecimal) + " m out and " +
          formatPattern(top.offset, Pattern::OneDecimal) + " m to the side, " +
          (top.targetInView ? "in view" : "outside the view");
  if (LblHeadToFeet.caption() != NoFigure) text += "; seen head to feet " + LblHeadToFeet.caption();
  return text;
}

}  // namespace tarvisk
