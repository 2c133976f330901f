/*
 * Reads the planner's boxes into a plan, has the engine work out its figures and writes them to
 * the labels. The constructor ties the boxes, options and listeners to recalculate(), or to
 * handlers that hold an Update while they write several controls. recalculate() waits while an
 * Update is open; otherwise it runs readPlan(), figuresOf() when plan or context differ from last
 * time, showFigures() and then the callbacks. follows_ decides which listeners act and whether the
 * open plan or a default one stands behind boxes that cannot be read.
 */
#include "planner/MountingPlanner.h"

#include "calculators/NumberText.h"
#include "engine/InputBounds.h"
#include "engine/MountingFigures.h"
#include "planner/PlannerUpdate.h"
#include "planning/MotionBlur.h"

namespace tarvisk {

// The rows of figureLines_ must keep the order of the engine's figures, because showFigures()
// pairs label and figure by index alone.
MountingPlanner::MountingPlanner(WindowChoice& window, DensityChoice& densityChoice)
    : window_(window),
      densityChoice_(densityChoice),
      figureLines_{{
          {MountingFigureHeadings[0], &LblAngles},
          {MountingFigureHeadings[1], &LblTilt},
          {MountingFigureHeadings[2], &LblLookDown},
          {MountingFigureHeadings[3], &LblNearEdge},
          {MountingFigureHeadings[4], &LblFarEdge},
          {MountingFigureHeadings[5], &LblNearEdgeGround},
          {MountingFigureHeadings[6], &LblFarEdgeGround},
          {MountingFigureHeadings[7], &LblSlantDistance},
          {MountingFigureHeadings[8], &LblDepth},
          {MountingFigureHeadings[9], &LblWidthCovered},
          {MountingFigureHeadings[10], &LblDensity},
          {MountingFigureHeadings[11], &LblLevel},
          {MountingFigureHeadings[12], &LblFacePixels},
          {MountingFigureHeadings[13], &LblPlateEuPixels},
          {MountingFigureHeadings[14], &LblPlateUsPixels},
      }},
      entries_{&TxtSensorWidth,  &TxtSensorHeight, &TxtPixels,         &TxtFocalLength,
               &TxtCameraHeight, &TxtTargetHeight, &TxtTargetDistance, &TxtTilt} {
  for (PlannerEntry* entry : entries_) {
    entry->Change = [this] { recalculate(); };
    entry->Refused = [this](std::string_view why) { giveNotice(why); };
  }
  OptCameraSource.Click = [this](std::int16_t Index) {
    Update update(*this);
    // The chosen camera's option is greyed out while the window has none or a plan is open, the
    // placement's while none is.
    if ((Index == ChosenCamera && !chosen_) ||
        !OptCameraSource[static_cast<std::size_t>(Index)].enabled()) {
      OptCameraSource.click(OwnCamera);
      return;
    }
    showCamera();
  };
  OptAim.Click = [this](std::int16_t Index) { chooseAim(static_cast<Aim>(Index)); };
  ChkCorridor.Click = [this] { recalculate(); };
  Task.InputChanged = [this] { recalculate(); };
  Lens.Change = [this] { recalculate(); };
  // Copies the handler set on the first entry, so this must stay after the loop above; before it,
  // an empty function would be copied.
  for (PlannerEntry* entry : Lens.entries()) entry->Refused = entries_.front()->Refused;
  for (PlannerEntry* entry : Task.Inputs.entries()) entry->Refused = entries_.front()->Refused;
  Task.UseFocalLength = [this](std::string_view f) { TxtFocalLength.setText(f); };
  Task.TakeTilt = [this](std::string_view tilt) {
    // One Update spans both writes, so no figures are worked out for a typed tilt that still has
    // the old text.
    Update update(*this);
    OptAim.click(TypedTilt);
    TxtTilt.setText(tilt);
  };
  settledListener_ = window_.settled().add([this] {
    if (follows_ == Follows::Selection) followSelection();
  });
  // The density standard and edition also shape an open placement's figures, so this listener acts
  // for both kinds of plan, while the window's selection matters only to the planner's own.
  densityListener_ = densityChoice_.addListener([this] {
    if (follows_ != Follows::Nothing) recalculate();
  });
  showPlanCamera(false);
}

MountingPlanner::~MountingPlanner() {
  // Both listeners capture this, and the objects holding them are only referenced here; one left
  // registered would call into a destroyed planner.
  densityChoice_.removeListener(densityListener_);
  window_.settled().remove(settledListener_);
}

PlannerPlan MountingPlanner::currentPlan() const {
  if (follows_ == Follows::Plan) return plan_;
  PlannerPlan plan = readPlan(PlannerPlan{}).plan;
  // readPlan() builds this camera from the sensor boxes alone, so the window's full camera
  // replaces it. That overwrites the corridor turn too, which is why the tick is applied again.
  if (OptCameraSource[ChosenCamera].value() && chosen_) {
    plan.camera = chosen_->camera;
    plan.camera.corridor = ChkCorridor.ticked();
  }
  return plan;
}

std::string MountingPlanner::openPlanLine() const {
  if (planName_.empty()) return {};
  return "Placement “" + planName_ + "” of the site is open: each change here is made to it.";
}

std::string MountingPlanner::title() const {
  if (planName_.empty()) return std::string(PlannerTitle);
  return std::string(PlannerTitle) + " – " + planName_;
}

void MountingPlanner::chooseAim(Aim aim) {
  Update update(*this);
  TxtTilt.setEnabled(aim == TypedTilt);
  // Typing a tilt starts from the one the axis had, so the view does not jump.
  if (aim == TypedTilt && TxtTilt.text().empty() && figures_.view) {
    // figures_ still holds the view from before the click, since the Update keeps recalculate()
    // back until the box is filled.
    TxtTilt.setText(formatPattern(figures_.view->tilt, Pattern::OneDecimal));
  }
}

void MountingPlanner::recalculate() {
  if (updating_ > 0) return;
  Task.offerLevels(densityChoice_.edition());
  // A box that cannot be read keeps the value of this base: the open plan's last good one, or the
  // default in the planner's own plan.
  PlanReading reading = readPlan(follows_ == Follows::Plan ? plan_ : PlannerPlan{});
  const bool lensKnown = reading.plan.camera.projection != ProjectionKind::Rectilinear;
  Lens.offer(OptCameraSource[OwnCamera].value() ? LensInputs::Offered::OwnCamera
             : OptCameraSource[PlacementCamera].value() && lensKnown
                 ? LensInputs::Offered::PlacementCamera
                 : LensInputs::Offered::Hidden,
             reading.plan.camera);
  // The unread boxes are part of the context, so a box turning unreadable brings new figures and
  // status even when the plan itself compares equal.
  PlanContext context{densityChoice_.standard(), lensRange(), std::move(reading.unread)};
  // Most keys leave the plan as it was (a refused key, "4.0" made "4.00"): its figures stand.
  if (!figured_ || figured_->first != reading.plan || figured_->second != context) {
    figures_ = figuresOf(reading.plan, context);
    figured_.emplace(reading.plan, std::move(context));
    ++figuresMade_;
  }
  showFigures();
  // Stored before the callbacks, so that a handler reading plan() gets the edited plan. figured_
  // holds its own copy, which leaves this one free to move.
  if (follows_ == Follows::Plan) plan_ = std::move(reading.plan);
  if (Changed) Changed();
  if (follows_ == Follows::Plan && PlanEdited) PlanEdited();
}

MountingPlanner::PlanReading MountingPlanner::readPlan(PlannerPlan plan) const {
  std::vector<InputFault> unread;
  auto take = [this, &unread](const PlannerEntry& box, const InputBound& bound, PlanInput input,
                              double& value) {
    // An untouched box leaves the plan's own value in place instead of reading it back from the
    // text shown.
    if (showsPlanValue(box)) return;
    const BoxReading reading = readBox(box.text(), bound);
    if (reading.value) {
      value = *reading.value;
    } else {
      unread.push_back({input, reading.fault});
    }
  };
  if (OptCameraSource[PlacementCamera].value()) {
    plan.camera = openedCamera_;
    plan.camera.corridor = ChkCorridor.ticked();
  } else {
    PlanCamera own{{}, {}, plan.camera.sensorWidth, plan.camera.sensorHeight, plan.camera.pixels};
    take(TxtSensorWidth, SensorWidthBound, PlanInput::SensorWidth, own.sensorWidth);
    take(TxtSensorHeight, SensorHeightBound, PlanInput::SensorHeight, own.sensorHeight);
    // take() fills a double, so the whole pixel count passes through one and is cast back.
    double pixels = own.pixels;
    take(TxtPixels, PixelsBound, PlanInput::Pixels, pixels);
    own.pixels = static_cast<int>(pixels);
    if (OptCameraSource[OwnCamera].value()) Lens.read(own);
    own.corridor = ChkCorridor.ticked();
    plan.camera = own;
  }
  take(TxtFocalLength, FocalLengthBound, PlanInput::FocalLength, plan.focalLength);
  take(TxtCameraHeight, CameraHeightBound, PlanInput::CameraHeight, plan.cameraHeight);
  take(TxtTargetHeight, TargetHeightBound, PlanInput::TargetHeight, plan.targetHeight);
  take(TxtTargetDistance, TargetDistanceBound, PlanInput::TargetDistance, plan.targetDistance);
  if (!OptAim[TypedTilt].value()) {
    plan.tilt.reset();
  } else {
    double tilt = plan.tilt.value_or(0);
    // take() returns nothing, so a grown fault count is the sign of failure. An unreadable box
    // then leaves plan.tilt as it was, even empty, instead of storing the 0 used as a stopgap.
    const std::size_t faults = unread.size();
    take(TxtTilt, TiltBound, PlanInput::Tilt, tilt);
    if (unread.size() == faults) plan.tilt = tilt;
  }
  const TaskInputs& inputs = Task.Inputs;
  TaskPlan& task = plan.task;
  const std::size_t level = inputs.CboLevelToMeet.index();
  const auto& levels = densityChoice_.edition().levels;
  // Index 0 means no level, so the list runs one ahead of the edition: index 3 takes levels[2]. An
  // index beyond the edition's levels also gives an empty name.
  task.levelToMeet =
      level > 0 && level <= levels.size() ? std::string(levels[level - 1].name) : std::string();
  // An empty box is a valid answer here, no view start, and is not listed as a fault.
  if (inputs.TxtViewStart.text().empty()) {
    task.viewStart.reset();
  } else {
    double start = task.viewStart.value_or(0);
    const std::size_t faults = unread.size();
    take(inputs.TxtViewStart, ViewStartBound, PlanInput::ViewStart, start);
    if (unread.size() == faults) task.viewStart = start;
  }
  take(inputs.TxtPersonHeight, PersonHeightBound, PlanInput::PersonHeight, task.personHeight);
  const bool kilometresPerHour = inputs.CboSpeedUnit.index() == KilometresPerHourUnit;
  // The unit must match as well: the same text under another unit is another speed and has to be
  // read again.
  if (showsPlanValue(inputs.TxtSpeed) && kilometresPerHour == task.speedInKilometresPerHour) {
    // The speed as the plan holds it.
  } else if (const BoxReading speed = readBox(inputs.TxtSpeed.text(), SpeedBound); !speed.value) {
    unread.push_back({PlanInput::Speed, speed.fault});
  } else if (*speed.value * (kilometresPerHour ? KilometresPerHour : 1) > MostMetresPerSecond) {
    unread.push_back({PlanInput::Speed, SpeedBound.tooLarge});
  } else {
    // Number and unit are stored together as entered; the conversion serves only the limit test.
    // 36 km/h is tested as 10 m/s but kept as 36.
    task.speed = *speed.value;
    task.speedInKilometresPerHour = kilometresPerHour;
  }
  take(inputs.TxtShutter, ShutterBound, PlanInput::Shutter, task.shutter);
  take(inputs.TxtFrameRate, FrameRateBound, PlanInput::FrameRate, task.frameRate);
  take(inputs.TxtBlurLimit, BlurLimitBound, PlanInput::BlurLimit, task.blurLimit);
  take(inputs.TxtOffset, OffsetBound, PlanInput::Offset, task.offset);
  return {std::move(plan), std::move(unread)};
}

void MountingPlanner::showFigures() {
  for (std::size_t i = 0; i < figureLines_.size(); ++i) {
    figureLines_[i].value->setCaption(figures_.figures[i].text);
  }
  LblLevelsHeading.setCaption(figures_.levelsHeading);
  for (std::size_t row = 0; row < LevelRows; ++row) {
    // With five levels, rows 5 and 6 are hidden and skipped, as figures_.levels has no element for
    // them.
    const bool shown = row < figures_.levels.size();
    LblLevelName[row].setVisible(shown);
    LblLevelStretch[row].setVisible(shown);
    if (!shown) continue;
    LblLevelName[row].setCaption(figures_.levels[row].heading);
    LblLevelStretch[row].setCaption(figures_.levels[row].stretch.text);
  }
  Task.show(figures_);
  LblStatus.setCaption(figures_.status.text());
}

std::optional<FocalRange> MountingPlanner::lensRange() const {
  // A placement's range comes from its own camera values, not from the window's selection, which
  // may have changed since.
  if (OptCameraSource[PlacementCamera].value()) return lensRangeOf(openedCamera_);
  if (!OptCameraSource[ChosenCamera].value()) return std::nullopt;
  return chosen_ ? chosen_->range : std::nullopt;
}

void MountingPlanner::giveNotice(std::string_view text) {
  LblNotice.setCaption(text);
  if (Noticed) Noticed();
}

}  // namespace tarvisk
