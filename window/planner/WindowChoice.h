#pragma once

#include <optional>
#include <string>

#include "calculators/FocalRange.h"
#include "controls/Listeners.h"
#include "engine/PlannerPlan.h"

namespace tarvisk {

// The camera chosen in the main window, as the mounting planner takes it.
struct WindowCamera {
  PlanCamera camera;  // the catalogue models, the sensor format's sizes and the pixels across
  // The range of the built-in lens or of the lens chosen; none while a camera without a built-in
  // lens waits for one.
  std::optional<FocalRange> range;
  std::string text;  // "KT-B610 with KT-VZ31/8S, 1/3type"
  bool operator==(const WindowCamera&) const = default;
};

// What the planner follows of the main window, through this alone: the main window feeds it, and
// the planner reads it once each of the window's actions has settled.
class WindowChoice {
 public:
  // None while no camera (or one of no known sensor format) is chosen.
  virtual std::optional<WindowCamera> chosenCamera() const = 0;
  // The angle calculator's focal length, when its box reads a number.
  virtual std::optional<double> windowFocalLength() const = 0;
  // Raised when an action of the window has settled.
  virtual Listeners& settled() = 0;

 protected:
  ~WindowChoice() = default;
};

}  // namespace tarvisk
