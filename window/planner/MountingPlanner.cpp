#include "planner/MountingPlanner.h"

#include <algorithm>

#include "calculators/NumberText.h"
#include "main/CatalogueText.h"
#include "planner/InputBounds.h"
#include "planner/MountingFigures.h"
#include "planner/PlannerSheet.h"
#include "planning/MotionBlur.h"
#include "planning/PixelDensity.h"

namespace tarvisk {

namespace {

constexpr std::string_view StartingCameraHeight = "4.0";
constexpr std::string_view StartingTargetHeight = "1.6";
constexpr std::string_view StartingTargetDistance = "6.0";
constexpr std::string_view StartingFocalLength = "4.0";
// An own camera starts as a common 1/3-type one.
constexpr std::string_view StartingSensorWidth = "4.8";
constexpr std::string_view StartingSensorHeight = "3.6";
constexpr std::string_view StartingPixels = "1920";

constexpr std::string_view NotBelowCamera = "The target is not below the camera";
constexpr std::string_view OutsideView = "The target is outside the view";
constexpr std::string_view LevelsHeading = "Where each level holds at target height";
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

MountingPlanner::MountingPlanner(FrmMain& form, DensityChoice& densityChoice)
    : form_(form),
      densityChoice_(densityChoice),
      figures_{{
          {"Angles of view", &LblAngles},
          {"Tilt", &LblTilt},
          {"Look-down to the target", &LblLookDown},
          {"Near edge at target height (blind zone)", &LblNearEdge},
          {"Far edge at target height", &LblFarEdge},
          {"Near edge on the ground", &LblNearEdgeGround},
          {"Far edge on the ground", &LblFarEdgeGround},
          {"Slant distance to the target", &LblSlantDistance},
          {"Depth along the lens axis", &LblDepth},
          {"Width covered at the target", &LblWidthCovered},
          {"Density on the target", &LblDensity},
          {"Level reached", &LblLevel},
          {"A face (0.16 m)", &LblFacePixels},
          {"A number plate, EU (0.52 m)", &LblPlateEuPixels},
          {"A number plate, US (0.305 m)", &LblPlateUsPixels},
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
    if ((Index == ChosenCamera && !selection_.camera) ||
        !OptCameraSource[static_cast<std::size_t>(Index)].enabled()) {
      OptCameraSource.click(OwnCamera);
      return;
    }
    showCamera();
  };
  OptAim.Click = [this](std::int16_t Index) { chooseAim(static_cast<Aim>(Index)); };
  Task.InputChanged = [this] { recalculate(); };
  for (PlannerEntry* entry : Task.Inputs.entries()) entry->Refused = entries_.front()->Refused;
  Task.UseFocalLength = [this](std::string_view f) { TxtFocalLength.setText(f); };
  Task.TakeTilt = [this](std::string_view tilt) {
    Update update(*this);
    OptAim.click(TypedTilt);
    TxtTilt.setText(tilt);
  };
  settledListener_ = form_.Settled.add([this] {
    if (follows_ == Follows::Selection) followSelection();
  });
  densityListener_ = densityChoice_.addListener([this] {
    if (follows_ != Follows::Nothing) recalculate();
  });
  showPlanCamera(false);
}

MountingPlanner::~MountingPlanner() {
  densityChoice_.removeListener(densityListener_);
  form_.Settled.remove(settledListener_);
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
    applySelection(form_.selection());
    return;
  }
  opened_ = true;
  TxtSensorWidth.setText(StartingSensorWidth);
  TxtSensorHeight.setText(StartingSensorHeight);
  TxtPixels.setText(StartingPixels);
  TxtCameraHeight.setText(StartingCameraHeight);
  TxtTargetHeight.setText(StartingTargetHeight);
  TxtTargetDistance.setText(StartingTargetDistance);
  TxtTilt.setText("");
  OptAim.click(AxisOnTarget);
  Task.Inputs.reset();
  applySelection(form_.selection());
  TxtFocalLength.setText(windowFocalLength());
}

void MountingPlanner::openPlan(const PlannerPlan& plan, std::string name) {
  Update update(*this);
  if (follows_ != Follows::Plan) {
    OwnPlan own{{}, ChosenCamera, AxisOnTarget};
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
  openedCamera_ = plan.camera;
  OptCameraSource[ChosenCamera].setEnabled(false);
  showPlanCamera(true);
  OptCameraSource.click(PlacementCamera);
  TxtFocalLength.setText(numberText(plan.focalLength));
  TxtCameraHeight.setText(numberText(plan.cameraHeight));
  TxtTargetHeight.setText(numberText(plan.targetHeight));
  TxtTargetDistance.setText(numberText(plan.targetDistance));
  TxtTilt.setText(plan.tilt ? numberText(*plan.tilt) : std::string());
  OptAim.click(plan.tilt ? TypedTilt : AxisOnTarget);
  showTaskPlan(plan.task);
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
  inputs.TxtViewStart.setText(task.viewStart ? numberText(*task.viewStart) : std::string());
  inputs.TxtPersonHeight.setText(numberText(task.personHeight));
  inputs.CboSpeedChoice.setItems(inputs.CboSpeedChoice.items(), 0);
  inputs.CboSpeedUnit.setItems(inputs.CboSpeedUnit.items(), task.speedInKilometresPerHour
                                                                ? KilometresPerHourUnit
                                                                : MetresPerSecond);
  inputs.TxtSpeed.setText(numberText(task.speed));
  inputs.TxtShutter.setText(numberText(task.shutter));
  inputs.TxtFrameRate.setText(numberText(task.frameRate));
  inputs.TxtBlurLimit.setText(numberText(task.blurLimit));
  inputs.TxtOffset.setText(numberText(task.offset));
}

void MountingPlanner::closePlan() {
  if (follows_ != Follows::Plan) return;
  Update update(*this);
  follows_ = Follows::Selection;
  planName_.clear();
  showPlanCamera(false);
  OptCameraSource[ChosenCamera].setEnabled(selection_.camera != nullptr);
  if (ownPlan_) {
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
  PlannerPlan plan = readPlan(PlannerPlan{});
  if (OptCameraSource[ChosenCamera].value() && selection_.camera) {
    plan.camera = {std::string(selection_.camera->Model),
                   selection_.lens ? std::string(selection_.lens->Model) : std::string(),
                   selection_.format->Width, selection_.format->Height, selection_.camera->PixelsA};
  }
  return plan;
}

std::string MountingPlanner::title() const {
  if (planName_.empty()) return std::string(PlannerTitle);
  return std::string(PlannerTitle) + " – " + planName_;
}

// The third source is there only while a plan is open; it names the plan's camera.
void MountingPlanner::showPlanCamera(bool offered) {
  OptionButton& option = OptCameraSource[PlacementCamera];
  option.setVisible(offered);
  option.setEnabled(offered);
  option.setCaption(offered ? "Placement's camera: " + planCameraText(openedCamera_)
                            : "Placement's camera");
}

void MountingPlanner::takeFocalLengthFromWindow() {
  TxtFocalLength.enter(windowFocalLength());
}

// A selection changes the camera and the lens's range, never the focal length typed here.
void MountingPlanner::followSelection() {
  const Selection& selection = form_.selection();
  if (selection == selection_) return;
  Update update(*this);
  applySelection(selection);
}

void MountingPlanner::applySelection(const Selection& selection) {
  const bool newCamera = selection.camera && selection.camera != selection_.camera;
  selection_ = selection;
  OptCameraSource[ChosenCamera].setEnabled(selection_.camera != nullptr);
  chosenCameraToolTip_ = selection_.camera ? std::string() : std::string(NoCameraChosen);
  LblChosenCamera.setCaption(selectionText(selection_));
  // A camera chosen in the window is the one to plan for; with none, only an own camera is left.
  if (newCamera) {
    OptCameraSource.click(ChosenCamera);
  } else if (!selection_.camera) {
    OptCameraSource.click(OwnCamera);
  }
  showCamera();
}

// With the chosen camera, the sensor boxes show its figures and cannot be typed into.
void MountingPlanner::showCamera() {
  const bool chosen = OptCameraSource[ChosenCamera].value() && selection_.camera;
  const bool placement = OptCameraSource[PlacementCamera].value();
  for (PlannerEntry* box : {&TxtSensorWidth, &TxtSensorHeight, &TxtPixels}) {
    box->setEnabled(!chosen && !placement);
  }
  if (placement) {
    TxtSensorWidth.setText(numberText(openedCamera_.sensorWidth));
    TxtSensorHeight.setText(numberText(openedCamera_.sensorHeight));
    TxtPixels.setText(std::to_string(openedCamera_.pixels));
  } else if (chosen) {
    TxtSensorWidth.setText(numberText(selection_.format->Width));
    TxtSensorHeight.setText(numberText(selection_.format->Height));
    TxtPixels.setText(std::to_string(selection_.camera->PixelsA));
  }
}

// The angle calculator's f when it reads above 0, else the lens's shortest, else a common 4 mm.
std::string MountingPlanner::windowFocalLength() const {
  const std::optional<double> angleF = parseStrict(form_.Txt_ang_f.text());
  if (angleF && *angleF > 0 && TxtFocalLength.admits(numberText(*angleF))) {
    return numberText(*angleF);
  }
  if (selection_.range && selection_.range->shortest > 0) {
    const std::string shortest = lengthText(selection_.range->shortest);
    if (TxtFocalLength.admits(shortest)) return shortest;
  }
  return std::string(StartingFocalLength);
}

void MountingPlanner::chooseAim(Aim aim) {
  Update update(*this);
  TxtTilt.setEnabled(aim == TypedTilt);
  // Typing a tilt starts from the one the axis had, so the view does not jump.
  if (aim == TypedTilt && TxtTilt.text().empty() && sideView_) {
    TxtTilt.setText(formatPattern(sideView_->view.tilt, Pattern::OneDecimal));
  }
}

void MountingPlanner::recalculate() {
  if (updating_ > 0) return;
  Task.offerLevels(densityChoice_.edition());
  status_.clear();
  auto read = [this](const PlannerEntry& box, const InputBound& bound) {
    const BoxReading reading = readBox(box.text(), bound);
    status_.add(StatusSeverity::Input, reading.fault);
    return reading.value;
  };
  const auto w = read(TxtSensorWidth, SensorWidthBound);
  const auto h = read(TxtSensorHeight, SensorHeightBound);
  const auto pixels = read(TxtPixels, PixelsBound);
  const auto f = read(TxtFocalLength, FocalLengthBound);
  const auto cameraHeight = read(TxtCameraHeight, CameraHeightBound);
  const auto targetHeight = read(TxtTargetHeight, TargetHeightBound);
  const auto distance = read(TxtTargetDistance, TargetDistanceBound);
  const bool typedTilt = OptAim[TypedTilt].value();
  const auto tilt = typedTilt ? read(TxtTilt, TiltBound) : std::nullopt;

  std::optional<double> angleW, angleH;
  if (w && h && f) {
    const ViewAngles angles = anglesOfView(*w, *h, *f);
    angleW = angles.angleW;
    angleH = angles.angleH;
    status_.add(StatusSeverity::Note, wideLensNote(angles.angleW));
  }
  if (f) status_.add(StatusSeverity::Lens, lensWarning(*f));
  if (cameraHeight && targetHeight && *targetHeight >= *cameraHeight) {
    status_.add(StatusSeverity::NoPlan, NotBelowCamera);
  }
  const bool complete = w && h && pixels && f && cameraHeight && targetHeight && distance &&
                        (tilt || !typedTilt) && *targetHeight < *cameraHeight;
  if (complete) {
    const Mounting mounting{
        *w, *h, static_cast<int>(*pixels), *f, *cameraHeight, *targetHeight, *distance, tilt};
    showResults(mounting);
  } else {
    showNoResults(angleW, angleH);
  }
  for (const StatusMessage& message : Task.messages()) status_.add(message.severity, message.text);
  if (follows_ == Follows::Plan) takePlan();
  LblStatus.setCaption(status_.text());
  if (Changed) Changed();
  if (follows_ == Follows::Plan && PlanEdited) PlanEdited();
}

void MountingPlanner::takePlan() {
  plan_ = readPlan(plan_);
}

PlannerPlan MountingPlanner::readPlan(PlannerPlan plan) const {
  auto take = [](const PlannerEntry& box, const InputBound& bound, double& value) {
    if (const BoxReading reading = readBox(box.text(), bound); reading.value) {
      value = *reading.value;
    }
  };
  if (OptCameraSource[PlacementCamera].value()) {
    plan.camera = openedCamera_;
  } else {
    PlanCamera own{{}, {}, plan.camera.sensorWidth, plan.camera.sensorHeight, plan.camera.pixels};
    take(TxtSensorWidth, SensorWidthBound, own.sensorWidth);
    double pixels = own.pixels;
    take(TxtPixels, PixelsBound, pixels);
    own.pixels = static_cast<int>(pixels);
    take(TxtSensorHeight, SensorHeightBound, own.sensorHeight);
    plan.camera = own;
  }
  take(TxtFocalLength, FocalLengthBound, plan.focalLength);
  take(TxtCameraHeight, CameraHeightBound, plan.cameraHeight);
  take(TxtTargetHeight, TargetHeightBound, plan.targetHeight);
  take(TxtTargetDistance, TargetDistanceBound, plan.targetDistance);
  if (!OptAim[TypedTilt].value()) {
    plan.tilt.reset();
  } else if (const BoxReading tilt = readBox(TxtTilt.text(), TiltBound); tilt.value) {
    plan.tilt = tilt.value;
  }
  const TaskInputs& inputs = Task.Inputs;
  TaskPlan& task = plan.task;
  const std::size_t level = inputs.CboLevelToMeet.index();
  const auto& levels = densityChoice_.edition().levels;
  task.levelToMeet =
      level > 0 && level <= levels.size() ? std::string(levels[level - 1].name) : std::string();
  if (inputs.TxtViewStart.text().empty()) {
    task.viewStart.reset();
  } else if (const BoxReading start = readBox(inputs.TxtViewStart.text(), ViewStartBound);
             start.value) {
    task.viewStart = start.value;
  }
  take(inputs.TxtPersonHeight, PersonHeightBound, task.personHeight);
  const bool kilometresPerHour = inputs.CboSpeedUnit.index() == KilometresPerHourUnit;
  if (const BoxReading speed = readBox(inputs.TxtSpeed.text(), SpeedBound);
      speed.value &&
      *speed.value * (kilometresPerHour ? KilometresPerHour : 1) <= MostMetresPerSecond) {
    task.speed = *speed.value;
    task.speedInKilometresPerHour = kilometresPerHour;
  }
  take(inputs.TxtShutter, ShutterBound, task.shutter);
  take(inputs.TxtFrameRate, FrameRateBound, task.frameRate);
  take(inputs.TxtBlurLimit, BlurLimitBound, task.blurLimit);
  take(inputs.TxtOffset, OffsetBound, task.offset);
  return plan;
}

void MountingPlanner::showResults(const Mounting& mounting) {
  MountingView view = mountingView(mounting);
  view.targetInView = view.targetInView && Task.insideWidth(view);
  const DensityEdition& edition = densityChoice_.edition();
  LblAngles.setCaption(anglesText(view.angleW, view.angleH));
  LblTilt.setCaption(angleText(view.tilt));
  LblLookDown.setCaption(angleText(view.lookDown));
  LblNearEdge.setCaption(nearEdgeText(view.atTarget));
  LblFarEdge.setCaption(farEdgeText(view.atTarget));
  LblNearEdgeGround.setCaption(nearEdgeText(view.atGround));
  LblFarEdgeGround.setCaption(farEdgeText(view.atGround));
  LblSlantDistance.setCaption(distanceText(view.slantDistance));
  LblDepth.setCaption(distanceText(view.depth));
  showTargetFigures(edition, view);
  showLevelRows(&mounting, &view);
  if (!view.targetInView) status_.add(StatusSeverity::NoTarget, OutsideView);

  sideView_ = SideViewPlan{mounting, view, densityBands(mounting, view, edition), &edition,
                           sideViewExtent(mounting, view)};
  Task.show(mounting, view, sideView_->bands, edition, sideView_->extent, planLens());
}

// What falls on the target is promised only while the target is in view.
void MountingPlanner::showTargetFigures(const DensityEdition& edition, const MountingView& view) {
  const std::optional<double> density = view.targetInView ? view.density : std::optional<double>();
  LblWidthCovered.setCaption(view.targetInView ? distanceText(view.widthCovered)
                                               : std::string(NoFigure));
  LblDensity.setCaption(densityText(density));
  LblLevel.setCaption(levelText(edition, density));
  LblFacePixels.setCaption(pixelsOnText(density, FaceWidth));
  LblPlateEuPixels.setCaption(pixelsOnText(density, EuPlateWidth));
  LblPlateUsPixels.setCaption(pixelsOnText(density, UsPlateWidth));
}

void MountingPlanner::showNoResults(const std::optional<double>& angleW,
                                    const std::optional<double>& angleH) {
  for (const FigureLine& line : figures_) line.value->setCaption(NoFigure);
  if (angleW && angleH) LblAngles.setCaption(anglesText(*angleW, *angleH));
  showLevelRows(nullptr, nullptr);
  sideView_.reset();
  Task.showNone(densityChoice_.edition());
}

void MountingPlanner::showLevelRows(const Mounting* mounting, const MountingView* view) {
  const DensityEdition& edition = densityChoice_.edition();
  LblLevelsHeading.setCaption(std::string(LevelsHeading) + ", " + std::string(edition.name));
  const std::size_t count = edition.levels.size();
  for (std::size_t row = 0; row < LevelRows; ++row) {
    LblLevelName[row].setVisible(row < count);
    LblLevelStretch[row].setVisible(row < count);
    if (row >= count) continue;
    const DensityLevel& level = edition.levels[count - 1 - row];
    LblLevelName[row].setCaption(levelHeading(level));
    LblLevelStretch[row].setCaption(
        mounting ? stretchText(view->atTarget, levelStretch(*mounting, *view, level.pixelsPerMetre))
                 : std::string(NoFigure));
  }
}

std::string MountingPlanner::lensWarning(double focalLength) const {
  if (OptCameraSource[PlacementCamera].value()) {
    const std::optional<FocalRange> range = lensRangeOf(openedCamera_);
    return range ? focalRangeWarning(*range, focalLength) : std::string();
  }
  if (!OptCameraSource[ChosenCamera].value() || !selection_.range) return {};
  return focalRangeWarning(*selection_.range, focalLength);
}

PlanLens MountingPlanner::planLens() const {
  if (OptCameraSource[PlacementCamera].value()) return {lensRangeOf(openedCamera_)};
  if (!OptCameraSource[ChosenCamera].value()) return {};
  return {selection_.range};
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
  for (const FigureLine& figure : figures_)
    appendFigure(sheet, figure.heading, figure.value->caption());
  sheet.push_back({std::string(LevelsHeading), std::string(densityChoice_.edition().name)});
  sheet.push_back(levelCaptions());
  for (std::size_t row = 0; row < LevelRows; ++row) {
    if (LblLevelName[row].visible())
      sheet.push_back(levelLine(LblLevelName[row].caption(), LblLevelStretch[row].caption()));
  }
  for (const auto& [heading, value] : Task.sheetLines()) appendFigure(sheet, heading, value);
  for (const StatusMessage& message : status_.messages()) sheet.push_back({"Status", message.text});
  return sheet;
}

std::string MountingPlanner::resultsSheet(DecimalMark mark) const {
  return sheetText(sheet(), mark);
}

std::string MountingPlanner::resultsHtml(DecimalMark mark) const {
  return sheetHtml(sheet(), mark);
}

std::string MountingPlanner::pictureCaption() const {
  const bool chosen = OptCameraSource[ChosenCamera].value() && selection_.camera;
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
  if (!sideView_) {
    return "Nothing drawn" +
           (status_.empty() ? std::string() : ": " + status_.messages().front().text);
  }
  std::string description = "Camera at " + TxtCameraHeight.text() + " m, tilted " +
                            LblTilt.caption() + "; view at " + TxtTargetHeight.text() + " m from " +
                            LblNearEdge.caption() + " to " + LblFarEdge.caption() + "; target at " +
                            TxtTargetDistance.text() + " m";
  for (std::size_t row = 0; row < LevelRows; ++row) {
    const std::string& stretch = LblLevelStretch[row].caption();
    if (!LblLevelStretch[row].visible() || stretch == NoFigure ||
        stretch.find(" to ") == std::string::npos)
      continue;
    const std::string& level = LblLevelName[row].caption();
    description += "; " + level.substr(0, level.find(" (")) + " from " + stretch;
  }
  return description;
}

void MountingPlanner::giveNotice(std::string_view text) {
  LblNotice.setCaption(text);
  if (Noticed) Noticed();
}

}  // namespace tarvisk
