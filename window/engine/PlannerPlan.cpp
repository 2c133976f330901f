/*
 * Describes a plan's camera in words, turns it for a corridor mount and finds its lens's focal
 * range. A library model takes precedence and is answered from the plan's own values; otherwise
 * the catalogue is asked by model name.
 */
#include "engine/PlannerPlan.h"

#include <cmath>
#include <utility>

#include "Catalogue.h"
#include "calculators/NumberText.h"

namespace tarvisk {

std::string planCameraText(const PlanCamera& camera) {
  const std::string turned = camera.corridor ? ", turned for a corridor" : "";
  if (!camera.libraryModel.empty()) {
    return camera.libraryModel + " (library), " + numberText(camera.sensorWidth) + " × " +
           numberText(camera.sensorHeight) + " mm, " + std::to_string(camera.pixels) + " px" +
           turned;
  }
  if (camera.corridor) {
    // The copy has the flag cleared, so the call goes one level deep and the suffix is added once.
    PlanCamera upright = camera;
    upright.corridor = false;
    return planCameraText(upright) + turned;
  }
  if (camera.cameraModel.empty()) {
    return numberText(camera.sensorWidth) + " × " + numberText(camera.sensorHeight) + " mm, " +
           std::to_string(camera.pixels) + " px";
  }
  if (!camera.lensModel.empty()) return camera.cameraModel + " with " + camera.lensModel;
  const CameraSpec* spec = findCamera(camera.cameraModel);
  return camera.cameraModel + (spec && spec->FMin != "0" ? ", built-in lens" : ", no lens chosen");
}

PlanCamera mountedCamera(const PlanCamera& camera) {
  if (!camera.corridor) return camera;
  PlanCamera turned = camera;
  turned.sensorWidth = camera.sensorHeight;
  turned.sensorHeight = camera.sensorWidth;
  std::swap(turned.datasheetAngles[0], turned.datasheetAngles[1]);
  // Worked from the unturned camera, as the copy's sides are already swapped: 1920 px on 4.8 × 3.6
  // mm gives 1920 * 3.6 / 4.8 = 1440.
  turned.pixels =
      static_cast<int>(std::lround(camera.pixels * camera.sensorHeight / camera.sensorWidth));
  // The corridor flag stays set, so passing the result in again would swap the sides back.
  return turned;
}

std::optional<FocalRange> lensRangeOf(const PlanCamera& camera) {
  if (!camera.libraryModel.empty()) return camera.libraryLens;
  const CameraSpec* spec = findCamera(camera.cameraModel);
  if (!spec) return std::nullopt;
  if (spec->FMin != "0") return focalRangeOf(spec->FMin, spec->FMax);
  const LensSpec* lens = findLens(camera.lensModel);
  if (!lens) return std::nullopt;
  return focalRangeOf(lens->FMin, lens->FMax);
}

}  // namespace tarvisk
