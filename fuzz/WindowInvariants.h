#pragma once

#include <optional>
#include <string>

#include "main/FrmMain.h"

namespace tarvisk {

// What must hold after anything a person does to the window: every input box holds at most the
// characters it keeps, every value label of the result rows shows "0" or a "##0.0" number, and
// lblillumination_M1 is empty, "NULL" or a "##0.0000" number, so that no sign, "nan" or "inf" can
// show there. Where planning tips are shown, a scene-width cell has one only while a camera is
// chosen and the cell is enabled and shows a width above 0, about that width; a focal-length or
// distance cell has one only on the chosen camera's row while it shows a figure above 0, naming
// an edition; and the focal-length label's list names an edition, then one line a level of it.
// Gives the first thing that does not hold.
std::optional<std::string> checkInvariants(const FrmMain& form);

}  // namespace tarvisk
