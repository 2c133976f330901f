#include "main/WindowSelection.h"

#include <algorithm>

#include "main/CatalogueText.h"

namespace tarvisk {

const SensorFormat* sensorFormatOf(std::int16_t SensorType) {
  const auto found =
      std::find_if(SensorFormats.begin(), SensorFormats.end(),
                   [&](const SensorFormat& f) { return f.SensorType == SensorType; });
  return found == SensorFormats.end() ? nullptr : &*found;
}

bool rangeBelongsTo(const FrmMain& form, const CameraSpec& camera) {
  if (form.strFMin.empty() || form.strFMax.empty()) return false;
  // A camera without a built-in lens keeps the range of the selection before it until a lens is
  // chosen for it; the lens list is emptied with every camera chosen.
  return camera.FMin != "0" || findLens(form.LstLens.text()) != nullptr;
}

WindowSelection windowSelection(const FrmMain& form) {
  WindowSelection selection;
  const CameraSpec* camera = findCamera(form.LstCamera.text());
  const SensorFormat* format = camera ? sensorFormatOf(camera->SensorType) : nullptr;
  if (!format) return selection;
  selection.camera = camera;
  selection.format = format;
  if (camera->FMin == "0") selection.lens = findLens(form.LstLens.text());
  if (rangeBelongsTo(form, *camera)) {
    selection.fMin = trimBlanks(form.strFMin);
    selection.fMax = trimBlanks(form.strFMax);
  }
  return selection;
}

std::string selectionText(const WindowSelection& selection) {
  if (!selection.camera) return {};
  std::string text(selection.camera->Model);
  if (selection.lens) {
    text.append(" with ").append(selection.lens->Model);
  } else if (selection.camera->FMin != "0") {
    text += ", built-in lens";
  } else {
    text += ", no lens chosen";
  }
  return text + ", 1/" + std::to_string(selection.format->SensorType) + "type";
}

}  // namespace tarvisk
