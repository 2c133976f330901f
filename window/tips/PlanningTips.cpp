/*
 * Keeps the planning tooltips in step with the form. Whenever an action settles or the edition
 * changes, refresh gathers what each group of tips depends on, compares it with the inputs last
 * shown and rewrites only the groups that differ. Gathering reads the form and the show methods
 * write its tooltips, with an empty text where no tip applies. The wording and the arithmetic come
 * from the tip text functions.
 */
#include "tips/PlanningTips.h"

#include <optional>
#include <string>
#include <string_view>

#include "calculators/NumberText.h"
#include "calculators/SensorFormats.h"
#include "main/ShownSceneWidth.h"
#include "tips/PlanningTipTexts.h"

namespace tarvisk {

PlanningTips::PlanningTips(FrmMain& form, DensityChoice& density)
    : form_(form), density_(density), densityListener_(density.addListener([this] { refresh(); })) {
  settledListener_ = form_.Settled.add([this] { refresh(); });
  refresh();
}

// Both listeners hold this object's address, so they must go before it does; the form and the
// choice have to outlive it.
PlanningTips::~PlanningTips() {
  form_.Settled.remove(settledListener_);
  density_.removeListener(densityListener_);
}

void PlanningTips::refresh() {
  const Selection& selection = form_.selection();
  const CameraSpec* camera = selection.camera;
  const DensityStandard standard = density_.standard();

  WidthInputs widths{camera, standard, {}};
  for (std::size_t r = 0; r < SensorFormats.size(); ++r) {
    widths.widths[r] = shownSceneWidth(form_, r);
  }
  // The edition is part of the inputs, so changing it alone makes them differ.
  if (widths != shownWidths_) {
    showSceneWidthTips(widths);
    shownWidths_ = std::move(widths);
  }

  ObjectInputs focalLength =
      objectInputs(camera, form_.TxtWandL_W, form_.TxtWandL_L, &FrmMain::focalRowOf);
  // The tip is made before the move, which may empty the strings it reads.
  if (focalLength != shownFocalLength_) {
    showObjectTip(focalLength, &FrmMain::focalRowOf, &focalLengthTip);
    shownFocalLength_ = std::move(focalLength);
  }
  ObjectInputs distance =
      objectInputs(camera, form_.Txt_L_W, form_.Txt_L_f, &FrmMain::distanceRowOf);
  if (distance != shownDistance_) {
    showObjectTip(distance, &FrmMain::distanceRowOf, &distanceTip);
    shownDistance_ = std::move(distance);
  }

  // A camera waiting for its lens has no range yet, and so no list.
  ReachInputs reach;
  if (selection.range) reach = {camera, selection.format, standard, *selection.range};
  if (reach != shownReach_) {
    showReachTip(reach);
    shownReach_ = std::move(reach);
  }
}

PlanningTips::ObjectInputs PlanningTips::objectInputs(const CameraSpec* camera,
                                                      const TextBox& objectWidth,
                                                      const TextBox& typed,
                                                      ResultRowOf rowOf) const {
  // Without a camera the inputs equal the defaults whatever is typed, so old tips are cleared once
  // and then left alone.
  if (!camera) return {};
  ObjectInputs inputs{camera, density_.standard(), objectWidth.text(), typed.text(), {}, false};
  // With no row for the sensor type, shownEnabled stays false and no tip is made.
  if (const LabelArray<2>* row = (form_.*rowOf)(camera->SensorType)) {
    inputs.shown = (*row)[1].caption();
    inputs.shownEnabled = (*row)[1].enabled();
  }
  return inputs;
}

void PlanningTips::showSceneWidthTips(const WidthInputs& inputs) {
  for (std::size_t r = 0; r < SensorFormats.size(); ++r) {
    std::string tip;
    if (inputs.camera && inputs.widths[r]) {
      tip =
          sceneWidthTip(densityEdition(inputs.standard), inputs.camera->PixelsA, *inputs.widths[r]);
    }
    (*form_.angleRowOf(SensorFormats[r].SensorType))[1].setToolTip(std::move(tip));
  }
}

// The tip sits on the camera's row alone. The shown figure is judged as it reads: it is the
// focal length a planner sets, or the distance a planner marks out.
void PlanningTips::showObjectTip(const ObjectInputs& inputs, ResultRowOf rowOf, ObjectTip tipFor) {
  const std::optional<double> W = parseStrict(inputs.objectWidth);
  const std::optional<double> typed = parseStrict(inputs.typed);
  for (const SensorFormat& format : SensorFormats) {
    std::string tip;
    // The other rows get an empty text, which clears the tip left by a camera with another sensor
    // type.
    if (inputs.camera && inputs.camera->SensorType == format.SensorType && inputs.shownEnabled &&
        W && typed) {
      // The shown figure goes before the typed one: focal length then distance for focalLengthTip,
      // distance then focal length for distanceTip.
      tip = tipFor(densityEdition(inputs.standard), inputs.camera->PixelsA, format.Width, *W,
                   parseLenient(inputs.shown), *typed);
    }
    (*(form_.*rowOf)(format.SensorType))[1].setToolTip(std::move(tip));
  }
}

void PlanningTips::showReachTip(const ReachInputs& inputs) {
  std::string tip;
  // The format is dereferenced whenever there is a camera, so refresh fills both together.
  if (inputs.camera) {
    tip = reachTip(densityEdition(inputs.standard), *inputs.format, inputs.camera->PixelsA,
                   inputs.range);
  }
  form_.LBL_Focallength.setToolTip(std::move(tip));
}

}  // namespace tarvisk
