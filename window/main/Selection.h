#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Catalogue.h"
#include "calculators/FocalRange.h"
#include "calculators/SensorFormats.h"

namespace tarvisk {

// What is chosen in the window, as the catalogue's records: the camera, its sensor format and the
// lens in force for it, with that lens's range read once from the record. FrmMain sets it in the
// steps that write its state texts; what follows the window reads it once the action has settled.
struct Selection {
  const CameraSpec* camera = nullptr;  // null too for a camera of no known sensor format
  const SensorFormat* format = nullptr;
  const LensSpec* lens = nullptr;  // the lens chosen for a camera without a built-in one
  // The range of the built-in lens or of the lens chosen; none while a camera without a built-in
  // lens waits for one.
  std::optional<FocalRange> range;
  bool operator==(const Selection&) const = default;
};

// "KT-B610 with KT-VZ31/8S, 1/3type", "KT-D200, built-in lens, 1/3type"; empty with no camera.
std::string selectionText(const Selection& selection);

}  // namespace tarvisk
