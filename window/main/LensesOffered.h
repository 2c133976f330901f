#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Catalogue.h"

namespace tarvisk {

// Which catalogue lenses go with a catalogue camera that has no built-in lens: the main window's
// lens list offers them, and the camera chooser pairs the camera with each.

// Cameras that always get the lens of FixedLensSlot instead of a choice.
bool isFixedLensModel(std::string_view model);
inline constexpr std::size_t FixedLensSlot = 4;

// A lens of the camera's sensor type; the two "KT-B720" cameras are never offered one of a single
// focal length.
bool isOfferedLens(const CameraSpec& camera, const LensSpec& lens);

// The lenses the camera goes with, in the catalogue's order: its fixed one, or every one offered.
// The catalogue tables must be loaded.
std::vector<const LensSpec*> lensesOffered(const CameraSpec& camera);

}  // namespace tarvisk
