#pragma once

#include <optional>
#include <string_view>

#include "LoadedWindow.h"
#include "planner/MountingPlanner.h"

namespace tarvisk {

// A loaded window with the planner opened on it: with no camera chosen, on its own camera
// (4.8 × 3.6 mm, 1920 px, f 4.0), 4.0 m up, aimed at a face 1.6 m high 6.0 m away.
struct OpenedPlanner : LoadedWindow {
  DensityChoice densityChoice;
  std::optional<MountingPlanner> planner;

  void SetUp() override {
    LoadedWindow::SetUp();
    planner.emplace(form, densityChoice);
    planner->start();
  }

  void typeTilt(std::string_view tilt) {
    planner->OptAim.click(MountingPlanner::TypedTilt);
    ASSERT_TRUE(planner->TxtTilt.setText(tilt));
  }
};

}  // namespace tarvisk
