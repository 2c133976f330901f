#pragma once

#include <string>

#include "program/TarviskWindow.h"

namespace tarvisk {

// `tarvisk FILE`: opens the site plan FILE above the main window, which is already shown.
void openSiteFile(TarviskWindow& tarvisk, const std::string& path);

}  // namespace tarvisk
