#include "engine/PlannerPlan.h"

#include "Catalogue.h"
#include "calculators/NumberText.h"

namespace tarvisk {

std::string planCameraText(const PlanCamera& camera) {
  if (camera.cameraModel.empty()) {
    return numberText(camera.sensorWidth) + " × " + numberText(camera.sensorHeight) + " mm, " +
           std::to_string(camera.pixels) + " px";
  }
  if (!camera.lensModel.empty()) return camera.cameraModel + " with " + camera.lensModel;
  const CameraSpec* spec = findCamera(camera.cameraModel);
  return camera.cameraModel + (spec && spec->FMin != "0" ? ", built-in lens" : ", no lens chosen");
}

std::optional<FocalRange> lensRangeOf(const PlanCamera& camera) {
  const CameraSpec* spec = findCamera(camera.cameraModel);
  if (!spec) return std::nullopt;
  if (spec->FMin != "0") return focalRangeOf(spec->FMin, spec->FMax);
  const LensSpec* lens = findLens(camera.lensModel);
  if (!lens) return std::nullopt;
  return focalRangeOf(lens->FMin, lens->FMax);
}

}  // namespace tarvisk
