#include "planner/MountingPlanner.h"

#include <algorithm>

#include "calculators/NumberText.h"
#include "engine/InputBounds.h"
#include "engine/MountingFigures.h"
#include "planner/PlannerSheet.h"
#include "planning/MotionBlur.h"

namespace tarvisk {

namespace {

constexpr std::string_view NoCameraChosen = "Choose a camera in the main window first";

}  // namespace

// Writes of the planner's own boxes inside it recalculate once, when the outermost one ends.
class MountingPlanner::Update {
 public:
  explicit Update(MountingPlanner& planner) : planner_(planner) { ++planner_.updating_; }
  Update(const Update&) = delete;
  Update& operator=(const Update&) = delete;
  ~Update() {
    if (--planner_.updating_ == 0) planner_.recalculate();
  }

 private:
  MountingPlanner& planner_;
};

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
  for (PlannerEntry* entry : Lens.entries()) entry->Refused = entries_.front()->Refused;
  for (PlannerEntry* entry : Task.Inputs.entries()) entry->Refused = entries_.front()->Refused;
  Task.UseFocalLength = [this](std::string_view f) { TxtFocalLength.setText(f); };
  Task.TakeTilt = [this](std::string_view tilt) {
    Update update(*this);
    OptAim.click(TypedTilt);
    TxtTilt.setText(tilt);
  };
  settledListener_ = window_.settled().add([this] {
    if (follows_ == Follows::Selection) followSelection();
  });
  densityListener_ = densityChoice_.addListener([this] {
    if (follows_ != Follows::Nothing) recalculate();
  });
  showPlanCamera(false);
}

MountingPlanner::~MountingPlanner() {
  densityChoice_.removeListener(densityListener_);
  window_.settled().remove(settledListener_);
}

void MountingPlanner::start() {
  // A placement left open when the planner closed is still the one planned.
  if (!planName_.empty()) {
    follows_ = Follows::Plan;
    recalculate();
    return;
  }
  follows_ = Follows::Selection;
  Update update(*this);
  Task.offerLevels(densityChoice_.edition());
  if (opened_) {
    // Reopened, it keeps the plan as it was left and catches up with the window's selection.
    applySelection(window_.chosenCamera());
    return;
  }
  opened_ = true;
  // The planner starts from what a plan holds when nothing is said, lengths as the catalogue
  // writes them ("4.0").
  const PlannerPlan start;
  TxtSensorWidth.setText(lengthText(start.camera.sensorWidth));
  TxtSensorHeight.setText(lengthText(start.camera.sensorHeight));
  TxtPixels.setText(std::to_string(start.camera.pixels));
  TxtCameraHeight.setText(lengthText(start.cameraHeight));
  TxtTargetHeight.setText(lengthText(start.targetHeight));
  TxtTargetDistance.setText(lengthText(start.targetDistance));
  TxtTilt.setText(start.tilt ? lengthText(*start.tilt) : std::string());
  OptAim.click(start.tilt ? TypedTilt : AxisOnTarget);
  Task.Inputs.reset();
  Lens.reset();
  applySelection(window_.chosenCamera());
  TxtFocalLength.setText(windowFocalLength());
}

void MountingPlanner::openPlan(const PlannerPlan& plan, std::string name) {
  Update update(*this);
  if (follows_ != Follows::Plan) {
    OwnPlan own{{},
                ChosenCamera,
                AxisOnTarget,
                ChkCorridor.ticked(),
                ownHeld_ ? std::optional<PlanCamera>(openedCamera_) : std::nullopt};
    for (std::size_t i = 0; i < entries_.size(); ++i) own.texts[i] = entries_[i]->text();
    while (!OptCameraSource[own.source].value() && own.source + 1 < OptCameraSource.size()) {
      ++own.source;
    }
    own.aim = OptAim[TypedTilt].value() ? TypedTilt : AxisOnTarget;
    ownPlan_ = std::move(own);
  }
  follows_ = Follows::Plan;
  planName_ = std::move(name);
  plan_ = plan;
  shownValues_.clear();
  openedCamera_ = plan.camera;
  openedCamera_.corridor = false;
  ChkCorridor.setTicked(plan.camera.corridor);
  OptCameraSource[ChosenCamera].setEnabled(false);
  showPlanCamera(true);
  OptCameraSource.click(PlacementCamera);
  showValue(TxtFocalLength, plan.focalLength);
  showValue(TxtCameraHeight, plan.cameraHeight);
  showValue(TxtTargetHeight, plan.targetHeight);
  showValue(TxtTargetDistance, plan.targetDistance);
  showValue(TxtTilt, plan.tilt);
  OptAim.click(plan.tilt ? TypedTilt : AxisOnTarget);
  showTaskPlan(plan.task);
}

// A plan's value goes into its box as far as the box holds it ("3.33333" of 3.3333333333333335);
// the plan keeps the value itself until that box is edited.
void MountingPlanner::showValue(PlannerEntry& box, std::optional<double> value) {
  std::string text = value ? numberText(*value).substr(0, PlannerEntry::MaxLength) : std::string();
  box.setText(text);
  std::erase_if(shownValues_, [&box](const auto& shown) { return shown.first == &box; });
  shownValues_.emplace_back(&box, std::move(text));
}

bool MountingPlanner::showsPlanValue(const PlannerEntry& box) const {
  if (follows_ != Follows::Plan) return false;
  return std::any_of(shownValues_.begin(), shownValues_.end(), [&box](const auto& shown) {
    return shown.first == &box && shown.second == box.text();
  });
}

void MountingPlanner::showTaskPlan(const TaskPlan& task) {
  TaskInputs& inputs = Task.Inputs;
  Task.offerLevels(densityChoice_.edition());
  const auto& levels = densityChoice_.edition().levels;
  const auto level = std::find_if(levels.begin(), levels.end(), [&task](const DensityLevel& l) {
    return l.name == task.levelToMeet;
  });
  // "None" comes before the levels.
  inputs.CboLevelToMeet.setItems(
      inputs.CboLevelToMeet.items(),
      level == levels.end() ? 0 : static_cast<std::size_t>(level - levels.begin()) + 1);
  showValue(inputs.TxtViewStart, task.viewStart);
  showValue(inputs.TxtPersonHeight, task.personHeight);
  inputs.CboSpeedChoice.setItems(inputs.CboSpeedChoice.items(), 0);
  inputs.CboSpeedUnit.setItems(inputs.CboSpeedUnit.items(), task.speedInKilometresPerHour
                                                                ? KilometresPerHourUnit
                                                                : MetresPerSecond);
  showValue(inputs.TxtSpeed, task.speed);
  showValue(inputs.TxtShutter, task.shutter);
  showValue(inputs.TxtFrameRate, task.frameRate);
  showValue(inputs.TxtBlurLimit, task.blurLimit);
  showValue(inputs.TxtOffset, task.offset);
}

void MountingPlanner::closePlan() {
  if (follows_ != Follows::Plan) return;
  Update update(*this);
  follows_ = Follows::Selection;
  planName_.clear();
  ownHeld_ = ownPlan_ && ownPlan_->held;
  if (ownHeld_) openedCamera_ = *ownPlan_->held;
  showPlanCamera(ownHeld_);
  OptCameraSource[ChosenCamera].setEnabled(chosen_.has_value());
  if (ownPlan_) {
    ChkCorridor.setTicked(ownPlan_->corridor);
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i]->setText(ownPlan_->texts[i]);
    OptAim.click(ownPlan_->aim);
    OptCameraSource.click(ownPlan_->source);
    ownPlan_.reset();
  }
  followSelection();
  if (PlanClosed) PlanClosed();
}

PlannerPlan MountingPlanner::currentPlan() const {
  if (follows_ == Follows::Plan) return plan_;
  PlannerPlan plan = readPlan(PlannerPlan{}).plan;
  if (OptCameraSource[ChosenCamera].value() && chosen_) {
    plan.camera = chosen_->camera;
    plan.camera.corridor = ChkCorridor.ticked();
  }
  return plan;
}

std::string MountingPlanner::title() const {
  if (planName_.empty()) return std::string(PlannerTitle);
  return std::string(PlannerTitle) + " – " + planName_;
}

// The third source is there only while a plan is open, or a camera is held for the planner's own
// plan; it names that camera.
void MountingPlanner::showPlanCamera(bool offered) {
  OptionButton& option = OptCameraSource[PlacementCamera];
  option.setVisible(offered);
  option.setEnabled(offered);
  const bool placement = follows_ == Follows::Plan;
  option.setCaption(!offered    ? "Placement's camera"
                    : placement ? "Placement's camera: " + planCameraText(openedCamera_)
                                : "Camera kept as values: " + planCameraText(openedCamera_));
}

void MountingPlanner::useCamera(const PlanCamera& camera) {
  Update update(*this);
  openedCamera_ = camera;
  openedCamera_.corridor = false;
  if (follows_ != Follows::Plan) ownHeld_ = true;
  showPlanCamera(true);
  OptCameraSource.click(PlacementCamera);
  showCamera();
}

void MountingPlanner::takeFocalLengthFromWindow() {
  TxtFocalLength.enter(windowFocalLength());
}

// A selection changes the camera and the lens's range, never the focal length typed here.
void MountingPlanner::followSelection() {
  std::optional<WindowCamera> chosen = window_.chosenCamera();
  if (chosen == chosen_) return;
  Update update(*this);
  applySelection(chosen);
}

void MountingPlanner::applySelection(const std::optional<WindowCamera>& chosen) {
  const bool newCamera =
      chosen && (!chosen_ || chosen->camera.cameraModel != chosen_->camera.cameraModel);
  chosen_ = chosen;
  OptCameraSource[ChosenCamera].setEnabled(chosen_.has_value());
  chosenCameraToolTip_ = chosen_ ? std::string() : std::string(NoCameraChosen);
  LblChosenCamera.setCaption(chosen_ ? chosen_->text : std::string());
  // A camera chosen in the window is the one to plan for; with none, only an own camera is left.
  if (newCamera) {
    OptCameraSource.click(ChosenCamera);
  } else if (!chosen_) {
    OptCameraSource.click(OwnCamera);
  }
  showCamera();
}

// With the chosen camera, the sensor boxes show its figures and cannot be typed into.
void MountingPlanner::showCamera() {
  const bool chosen = OptCameraSource[ChosenCamera].value() && chosen_;
  const bool placement = OptCameraSource[PlacementCamera].value();
  for (PlannerEntry* box : {&TxtSensorWidth, &TxtSensorHeight, &TxtPixels}) {
    box->setEnabled(!chosen && !placement);
  }
  if (placement) {
    showValue(TxtSensorWidth, openedCamera_.sensorWidth);
    showValue(TxtSensorHeight, openedCamera_.sensorHeight);
    TxtPixels.setText(std::to_string(openedCamera_.pixels));
  } else if (chosen) {
    TxtSensorWidth.setText(numberText(chosen_->camera.sensorWidth));
    TxtSensorHeight.setText(numberText(chosen_->camera.sensorHeight));
    TxtPixels.setText(std::to_string(chosen_->camera.pixels));
  }
}

// The angle calculator's f when it reads above 0, else the lens's shortest, else a plan's own.
std::string MountingPlanner::windowFocalLength() const {
  const std::optional<double> angleF = window_.windowFocalLength();
  if (angleF && *angleF > 0 && TxtFocalLength.admits(numberText(*angleF))) {
    return numberText(*angleF);
  }
  if (chosen_ && chosen_->range && chosen_->range->shortest > 0) {
    const std::string shortest = lengthText(chosen_->range->shortest);
    if (TxtFocalLength.admits(shortest)) return shortest;
  }
  return lengthText(PlannerPlan{}.focalLength);
}

void MountingPlanner::chooseAim(Aim aim) {
  Update update(*this);
  TxtTilt.setEnabled(aim == TypedTilt);
  // Typing a tilt starts from the one the axis had, so the view does not jump.
  if (aim == TypedTilt && TxtTilt.text().empty() && figures_.view) {
    TxtTilt.setText(formatPattern(figures_.view->tilt, Pattern::OneDecimal));
  }
}

void MountingPlanner::recalculate() {
  if (updating_ > 0) return;
  Task.offerLevels(densityChoice_.edition());
  PlanReading reading = readPlan(follows_ == Follows::Plan ? plan_ : PlannerPlan{});
  const bool lensKnown = reading.plan.camera.projection != ProjectionKind::Rectilinear;
  Lens.offer(OptCameraSource[OwnCamera].value() ? LensInputs::Offered::OwnCamera
             : OptCameraSource[PlacementCamera].value() && lensKnown
                 ? LensInputs::Offered::PlacementCamera
                 : LensInputs::Offered::Hidden,
             reading.plan.camera);
  figures_ =
      figuresOf(reading.plan, {densityChoice_.standard(), lensRange(), std::move(reading.unread)});
  showFigures();
  if (follows_ == Follows::Plan) plan_ = std::move(reading.plan);
  if (Changed) Changed();
  if (follows_ == Follows::Plan && PlanEdited) PlanEdited();
}

MountingPlanner::PlanReading MountingPlanner::readPlan(PlannerPlan plan) const {
  std::vector<InputFault> unread;
  auto take = [this, &unread](const PlannerEntry& box, const InputBound& bound, PlanInput input,
                              double& value) {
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
    const std::size_t faults = unread.size();
    take(TxtTilt, TiltBound, PlanInput::Tilt, tilt);
    if (unread.size() == faults) plan.tilt = tilt;
  }
  const TaskInputs& inputs = Task.Inputs;
  TaskPlan& task = plan.task;
  const std::size_t level = inputs.CboLevelToMeet.index();
  const auto& levels = densityChoice_.edition().levels;
  task.levelToMeet =
      level > 0 && level <= levels.size() ? std::string(levels[level - 1].name) : std::string();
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
  if (showsPlanValue(inputs.TxtSpeed) && kilometresPerHour == task.speedInKilometresPerHour) {
    // The speed as the plan holds it.
  } else if (const BoxReading speed = readBox(inputs.TxtSpeed.text(), SpeedBound); !speed.value) {
    unread.push_back({PlanInput::Speed, speed.fault});
  } else if (*speed.value * (kilometresPerHour ? KilometresPerHour : 1) > MostMetresPerSecond) {
    unread.push_back({PlanInput::Speed, SpeedBound.tooLarge});
  } else {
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
  if (OptCameraSource[PlacementCamera].value()) return lensRangeOf(openedCamera_);
  if (!OptCameraSource[ChosenCamera].value()) return std::nullopt;
  return chosen_ ? chosen_->range : std::nullopt;
}

Sheet MountingPlanner::sheet() const {
  Sheet sheet{{std::string(PlannerTitle)}};
  const bool chosen = OptCameraSource[ChosenCamera].value();
  const bool placement = OptCameraSource[PlacementCamera].value();
  sheet.push_back(
      {"Camera", chosen ? OptCameraSource[ChosenCamera].caption() + ": " + LblChosenCamera.caption()
                 : placement ? OptCameraSource[PlacementCamera].caption()
                             : OptCameraSource[OwnCamera].caption()});
  for (const PlannerEntry* entry : entries_) {
    if (entry == &TxtTilt) {
      sheet.push_back(
          {"Aim", OptAim[OptAim[TypedTilt].value() ? TypedTilt : AxisOnTarget].caption()});
      if (!OptAim[TypedTilt].value()) continue;
    }
    sheet.push_back({entry->caption(), entry->text()});
  }
  for (std::size_t i = 0; i < MountingFigureCount; ++i) {
    appendFigure(sheet, MountingFigureHeadings[i], figures_.figures[i]);
  }
  sheet.push_back({std::string(LevelsHeading), std::string(densityChoice_.edition().name)});
  sheet.push_back(levelCaptions());
  for (const LevelRow& row : figures_.levels) sheet.push_back(levelLine(row));
  for (auto& [heading, value] : Task.inputLines()) sheet.push_back({heading, value});
  for (std::size_t i = 0; i < TaskFigureCount; ++i) {
    appendFigure(sheet, TaskFigureHeadings[i], figures_.task[i]);
  }
  for (const LevelRow& row : figures_.levels) {
    appendFigure(sheet, "Frames through " + row.heading, row.frames);
  }
  for (const StatusMessage& message : figures_.status.messages()) {
    sheet.push_back({"Status", message.text});
  }
  return sheet;
}

std::string MountingPlanner::resultsSheet(DecimalMark mark) const {
  return sheetText(sheet(), mark);
}

std::string MountingPlanner::resultsHtml(DecimalMark mark) const {
  return sheetHtml(sheet(), mark);
}

std::string MountingPlanner::pictureCaption() const {
  const bool chosen = OptCameraSource[ChosenCamera].value() && chosen_;
  const std::string& source =
      OptCameraSource[OptCameraSource[PlacementCamera].value() ? PlacementCamera : OwnCamera]
          .caption();
  std::string caption = chosen ? LblChosenCamera.caption()
                               : source + ", " + TxtSensorWidth.text() + " × " +
                                     TxtSensorHeight.text() + " mm, " + TxtPixels.text() + " px";
  caption += "; f " + TxtFocalLength.text() + " mm; camera at " + TxtCameraHeight.text() +
             " m; target " + TxtTargetHeight.text() + " m high, " + TxtTargetDistance.text() +
             " m away";
  if (OptAim[TypedTilt].value()) caption += "; tilted " + TxtTilt.text() + "°";
  caption += "; " + std::string(densityChoice_.edition().name);
  return caption;
}

std::string MountingPlanner::sideViewDescription() const {
  const StatusList& status = figures_.status;
  if (!figures_.sideView) {
    return "Nothing drawn" +
           (status.empty() ? std::string() : ": " + status.messages().front().text);
  }
  std::string description =
      "Camera at " + TxtCameraHeight.text() + " m, tilted " + figures_[MountingFigure::Tilt].text +
      "; view at " + TxtTargetHeight.text() + " m from " + figures_[MountingFigure::NearEdge].text +
      " to " + figures_[MountingFigure::FarEdge].text + "; target at " + TxtTargetDistance.text() +
      " m";
  for (const LevelRow& row : figures_.levels) {
    if (row.runsToAnEnd) {
      description += "; " + std::string(row.level->name) + " from " + row.stretch.text;
    }
  }
  return description;
}

void MountingPlanner::giveNotice(std::string_view text) {
  LblNotice.setCaption(text);
  if (Noticed) Noticed();
}

}  // namespace tarvisk
