#pragma once

#include <string>

#include "Catalogue.h"
#include "main/FrmMain.h"
#include "calculators/SensorFormats.h"

namespace tarvisk {

// What a window beside the main one takes from its selection: the camera chosen, its sensor
// format and the lens in force for it, if any.
struct WindowSelection {
  const CameraSpec* camera = nullptr;  // null too for a camera of no known sensor format
  const SensorFormat* format = nullptr;
  const LensSpec* lens = nullptr;  // the lens chosen for a camera without a built-in one
  std::string fMin;                // the range of the lens in force; empty for none
  std::string fMax;
  bool operator==(const WindowSelection&) const = default;
};

WindowSelection windowSelection(const FrmMain& form);

// "KT-B610 with KT-VZ31/8S, 1/3type", "KT-D200, built-in lens, 1/3type"; empty with no camera.
std::string selectionText(const WindowSelection& selection);

// Whether strFMin and strFMax came from this camera's built-in lens or a lens chosen for it,
// rather than from an earlier selection.
bool rangeBelongsTo(const FrmMain& form, const CameraSpec& camera);

// The sensor format of a 1/n type; null for a type not in SensorFormats.
const SensorFormat* sensorFormatOf(std::int16_t SensorType);

}  // namespace tarvisk
