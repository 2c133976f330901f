#pragma once

#include <cstddef>
#include <optional>

#include "main/FrmMain.h"

namespace tarvisk {

// The scene width that the angle grid's row `r` (its place in SensorFormats) shows, as the figure
// its pixel density is worked out over; none unless the row is enabled and shows a width above 0,
// which it does when both boxes read above 0. The figure comes from the boxes, not from the cell,
// which is rounded for showing.
std::optional<double> shownSceneWidth(const FrmMain& form, std::size_t r);

}  // namespace tarvisk
