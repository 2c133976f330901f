#pragma once

// The mounting planner: a second window, beside FrmMain, for a camera hung above the ground and
// tilted down onto a target.
//
// How the pieces meet: the planner lives as long as the main window. While it is open it follows
// the main window's choice once each of its actions has settled (never half-way through one),
// through the WindowChoice the main window feeds, and the
// program's one DensityChoice; closed, it costs the main window nothing and keeps its inputs for
// the next opening, for as long as the program runs. A person's edit reaches a
// PlannerEntry or an option group; every change of an input reads the boxes into a plan, has the
// engine work out its figures (figuresOf: every figure, the level rows, the status list and the
// views' plans), shows them and then raises Changed once. Writes of the planner's
// own boxes (the chosen camera's sensor, a new focal length) nest inside an update that
// recalculates once at its end. The planner shows no message box: whatever cannot be answered, or
// holds only with a caveat, is listed in LblStatus, the most severe first (StatusList).
//
// A site's placement opens in the planner as a plan of its own (openPlan): from then on the
// planner neither reads nor changes the main window's selection, its third camera source holds
// the plan's camera, and every recalculation takes what the boxes hold into plan(), for the site
// to read when PlanEdited is raised. closePlan() brings back the planner's own plan as it was.
//
// The planner's code stands along these seams: MountingPlanner.cpp reads the boxes, works out and
// shows the figures; MountingPlanner.Selection.cpp follows the main window; .Placement.cpp opens
// and closes a placement; .Exports.cpp gives the sheet, the picture caption and the description.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/Buttons.h"
#include "controls/Label.h"
#include "engine/PlanFigures.h"
#include "engine/PlanInputs.h"
#include "engine/PlannerPlan.h"
#include "engine/PlannerStatus.h"
#include "optics/LensInputs.h"
#include "planner/PlannerEntry.h"
#include "planner/PlannerTask.h"
#include "planner/WindowChoice.h"
#include "planning/MountingGeometry.h"
#include "sheet/SheetText.h"
#include "tips/DensityChoice.h"

namespace tarvisk {

inline constexpr std::string_view PlannerTitle = "Mounting planner";
inline constexpr std::string_view PlanMountingCommand = "Plan mounting…";
inline constexpr std::string_view TakeFocalLengthCommand = "Take f from the window";
inline constexpr std::string_view CopyResultsDecimalCommaCommand = "Copy results (decimal comma)";

// One line of figures: its heading and the label that shows its value.
struct FigureLine {
  std::string_view heading;
  Label* value;
};

class MountingPlanner {
 public:
  static constexpr std::size_t LevelRows = 7;  // the most levels an edition has
  enum CameraSource : std::size_t { ChosenCamera, OwnCamera, PlacementCamera };
  enum Aim : std::size_t { AxisOnTarget, TypedTilt };

  MountingPlanner(WindowChoice& window, DensityChoice& densityChoice);
  MountingPlanner(const MountingPlanner&) = delete;
  MountingPlanner& operator=(const MountingPlanner&) = delete;
  ~MountingPlanner();

  // Raised once after every recalculation, for the planner's window.
  std::function<void()> Changed;
  // Raised after Changed while a plan is open, for the site that holds it.
  std::function<void()> PlanEdited;
  // Raised when an open plan closes.
  std::function<void()> PlanClosed;

  // The planner opens: the first time in the program's life every input takes its starting
  // value and the focal length comes from the main window; later it keeps the inputs as they
  // were left. Either way the camera follows the main window's selection from now on.
  void start();
  // The main window's focal length into the planner's, as a person's edit that undo takes back.
  void takeFocalLengthFromWindow();
  // The planner closes: it follows nothing until it opens again.
  void stop() { follows_ = Follows::Nothing; }

  // A camera held as values (one of the installer's library, or one the chooser found) becomes
  // the camera planned: the third source, named for it. While a placement is open it is the
  // placement's camera from then on.
  void useCamera(const PlanCamera& camera);

  // The planner plans `plan`, named `name`, instead of its own plan, until closePlan() or start().
  void openPlan(const PlannerPlan& plan, std::string name);
  // Back to the planner's own plan as it was when the first plan opened, following the main
  // window's selection again.
  void closePlan();
  // The open plan's name; empty while the planner plans its own.
  const std::string& planName() const { return planName_; }
  // The open plan as the boxes hold it: a box that holds no value the planner takes leaves the
  // value it had.
  const PlannerPlan& plan() const { return plan_; }
  // The planner's own plan as its boxes hold it, for a site to take as a new placement.
  PlannerPlan currentPlan() const;
  // "Mounting planner", or "Mounting planner – Gate" while the placement Gate is open.
  std::string title() const;
  // The line over the inputs while a placement is open, so that planning "the next camera" does
  // not edit it unawares: "Placement “Gate” of the site is open: each change here is made to it.";
  // empty while the planner plans its own.
  std::string openPlanLine() const;

  // The placement's camera is offered only while a plan is open.
  OptionGroup<3> OptCameraSource{{
      OptionButton("OptCameraSource(0)", "Camera chosen in the window"),
      OptionButton("OptCameraSource(1)", "Own camera"),
      OptionButton("OptCameraSource(2)", "Placement's camera"),
  }};
  Label LblChosenCamera{"LblChosenCamera", ""};
  // The camera turned a quarter turn in its mount, for a corridor or an aisle.
  CheckBox ChkCorridor{"ChkCorridor", "Turned for a corridor (pixels across and down swap)", false};
  PlannerEntry TxtSensorWidth{"TxtSensorWidth", std::string(inputCaption(PlanInput::SensorWidth)),
                              EntryKind::Decimal};
  PlannerEntry TxtSensorHeight{
      "TxtSensorHeight", std::string(inputCaption(PlanInput::SensorHeight)), EntryKind::Decimal};
  PlannerEntry TxtPixels{"TxtPixels", std::string(inputCaption(PlanInput::Pixels)),
                         EntryKind::WholeNumber};
  PlannerEntry TxtFocalLength{"TxtFocalLength", std::string(inputCaption(PlanInput::FocalLength)),
                              EntryKind::Decimal};
  PlannerEntry TxtCameraHeight{
      "TxtCameraHeight", std::string(inputCaption(PlanInput::CameraHeight)), EntryKind::Decimal};
  PlannerEntry TxtTargetHeight{
      "TxtTargetHeight", std::string(inputCaption(PlanInput::TargetHeight)), EntryKind::Decimal};
  PlannerEntry TxtTargetDistance{"TxtTargetDistance",
                                 std::string(inputCaption(PlanInput::TargetDistance)),
                                 EntryKind::Decimal};
  OptionGroup<2> OptAim{{
      OptionButton("OptAim(0)", std::string(AxisOnTargetCaption)),
      OptionButton("OptAim(1)", std::string(TypedTiltCaption)),
  }};
  PlannerEntry TxtTilt{"TxtTilt", std::string(inputCaption(PlanInput::Tilt)), EntryKind::Decimal,
                       "The tilt is 0 to 90° below the horizontal"};

  Label LblAngles{"LblAngles", ""};
  Label LblTilt{"LblTilt", ""};
  Label LblLookDown{"LblLookDown", ""};
  Label LblNearEdge{"LblNearEdge", ""};
  Label LblFarEdge{"LblFarEdge", ""};
  Label LblNearEdgeGround{"LblNearEdgeGround", ""};
  Label LblFarEdgeGround{"LblFarEdgeGround", ""};
  Label LblSlantDistance{"LblSlantDistance", ""};
  Label LblDepth{"LblDepth", ""};
  Label LblWidthCovered{"LblWidthCovered", ""};
  Label LblDensity{"LblDensity", ""};
  Label LblLevel{"LblLevel", ""};
  Label LblFacePixels{"LblFacePixels", ""};
  Label LblPlateEuPixels{"LblPlateEuPixels", ""};
  Label LblPlateUsPixels{"LblPlateUsPixels", ""};

  // Where each level of the chosen edition holds, the highest first; rows beyond the edition's
  // levels are hidden.
  Label LblLevelsHeading{"LblLevelsHeading", ""};
  LabelArray<LevelRows> LblLevelName = makeLabelArray<LevelRows>("LblLevelName", {});
  LabelArray<LevelRows> LblLevelStretch = makeLabelArray<LevelRows>("LblLevelStretch", {});

  // Every message of the status list, one a line.
  Label LblStatus{"LblStatus", ""};
  // Why the last key or paste was refused, or that a copy was made; shown above the status line
  // for a few seconds, until the window clears it.
  Label LblNotice{"LblNotice", ""};
  // Raised for every notice, also when it is the one already shown.
  std::function<void()> Noticed;
  void giveNotice(std::string_view text);
  void clearNotice() { LblNotice.setCaption(""); }

  // The task the plan must serve, whole people, moving and sideways targets, the top view.
  PlannerTask Task;
  // An own camera's lens projection.
  LensInputs Lens;

  // The chosen camera's option says why it is greyed out.
  const std::string& chosenCameraToolTip() const { return chosenCameraToolTip_; }
  const std::array<FigureLine, MountingFigureCount>& figures() const { return figureLines_; }
  // Every figure of the plan the boxes hold, as the engine worked it out at the last change.
  const PlanFigures& planFigures() const { return figures_; }
  // How many times the figures were worked out anew; the same plan under the same context is not
  // worked out again, so anything made from the figures alone can be kept while this stays.
  std::uint64_t figuresMade() const { return figuresMade_; }
  // Every line edit, in the order the window offers them.
  const std::array<PlannerEntry*, 8>& entries() const { return entries_; }
  // What the side view draws; none while the inputs give no results.
  const std::optional<SideViewPlan>& sideView() const { return figures_.sideView; }
  const DensityChoice& densityChoice() const { return densityChoice_; }
  // What the status line lists, the most severe first.
  const StatusList& status() const { return figures_.status; }

  // Inputs and results as a spreadsheet reads them: every number in a cell of its own, its unit
  // in the caption, the level rows as a table of their own.
  Sheet sheet() const;
  std::string resultsSheet(DecimalMark mark = DecimalMark::Point) const;
  std::string resultsHtml(DecimalMark mark = DecimalMark::Point) const;
  // What a copied picture says it shows: the camera, lens, f, heights, distance and edition.
  std::string pictureCaption() const;
  // What the side view shows, in words, for assistive technology.
  std::string sideViewDescription() const;

 private:
  class Update;
  enum class Follows { Nothing, Selection, Plan };
  // The planner's own plan, kept while a placement's is open.
  struct OwnPlan {
    std::array<std::string, 8> texts;
    std::size_t source;
    std::size_t aim;
    bool corridor;
    std::optional<PlanCamera> held;  // the library camera the own plan had
  };

  void followSelection();
  void applySelection(const std::optional<WindowCamera>& chosen);
  void showCamera();
  std::string windowFocalLength() const;
  void chooseAim(Aim aim);
  void recalculate();
  // The boxes as a plan, with the boxes that hold no value the planner takes: each of those
  // leaves the value of `base`.
  struct PlanReading {
    PlannerPlan plan;
    std::vector<InputFault> unread;
  };
  PlanReading readPlan(PlannerPlan base) const;
  void showFigures();
  void showTaskPlan(const TaskPlan& task);
  void showValue(PlannerEntry& box, std::optional<double> value);
  // Whether the box still shows the open plan's value as it was put in.
  bool showsPlanValue(const PlannerEntry& box) const;
  void showPlanCamera(bool offered);
  // The range of the lens the focal length must come from; none for an own camera.
  std::optional<FocalRange> lensRange() const;

  WindowChoice& window_;
  DensityChoice& densityChoice_;
  std::optional<WindowCamera> chosen_;
  std::string chosenCameraToolTip_;
  PlanFigures figures_;
  // What figures_ was worked out from.
  std::optional<std::pair<PlannerPlan, PlanContext>> figured_;
  std::uint64_t figuresMade_ = 0;
  std::array<FigureLine, MountingFigureCount> figureLines_;
  std::array<PlannerEntry*, 8> entries_;
  DensityChoice::ListenerId densityListener_;
  Listeners::Id settledListener_ = 0;
  int updating_ = 0;
  Follows follows_ = Follows::Nothing;
  bool opened_ = false;
  std::optional<OwnPlan> ownPlan_;
  std::string planName_;
  PlanCamera openedCamera_;
  // The planner's own plan holds a camera as values (useCamera) in the third source.
  bool ownHeld_ = false;
  PlannerPlan plan_;
  std::vector<std::pair<const PlannerEntry*, std::string>> shownValues_;
};

}  // namespace tarvisk
