#pragma once

// The planner's lens inputs for an own camera: the projection, and for a fitted one the
// datasheet's angles of view with what the fit gives. The mounting planner owns them, reads them
// into its plan's camera with every recalculation and shows them for an own camera only; a
// placement's camera shows its projection in words, never in these boxes, so they keep the
// planner's own camera while a placement is open.

#include <array>
#include <functional>
#include <string_view>

#include "controls/Label.h"
#include "engine/InputBounds.h"
#include "engine/PlannerPlan.h"
#include "planner/PlannerChoice.h"
#include "planner/PlannerEntry.h"

namespace tarvisk {

inline constexpr InputBound DatasheetAngleBound{
    0,
    360,
    false,
    "Type the datasheet's angles of view",
    "An angle of view on a datasheet is above 0 and below 360°",
    "An angle of view on a datasheet is above 0 and below 360°"};

class LensInputs {
 public:
  enum class Offered { Hidden, OwnCamera, PlacementCamera };

  LensInputs();

  // Raised on every change a person makes, for the planner to recalculate.
  std::function<void()> Change;

  Frame FraLens{"FraLens", "Lens"};
  PlannerChoice CboProjection{"CboProjection", "Projection", {}};
  Frame FraDatasheet{"FraDatasheet", "Datasheet's angles of view"};
  PlannerEntry TxtAngleAcross{"TxtAngleAcross", "Across [deg]", EntryKind::Decimal,
                              DatasheetAngleBound.tooSmall};
  PlannerEntry TxtAngleDown{"TxtAngleDown", "Down [deg]", EntryKind::Decimal,
                            DatasheetAngleBound.tooSmall};
  PlannerEntry TxtAngleDiagonal{"TxtAngleDiagonal", "Diagonal [deg]", EntryKind::Decimal,
                                DatasheetAngleBound.tooSmall};
  // The fit, or the placement's projection in words.
  Label LblLens{"LblLens", ""};

  std::array<PlannerEntry*, 3> entries() {
    return {&TxtAngleAcross, &TxtAngleDown, &TxtAngleDiagonal};
  }

  // The projection and, whatever it is, the angles typed: they stay for when a fit is chosen
  // again. A box that holds no angle reads as 0, which the fit names.
  void read(PlanCamera& camera) const;
  // What is shown, and for a placement's camera its projection; the fit's text for `own`.
  void offer(Offered offered, const PlanCamera& shownCamera);
  // Back to a rectilinear lens and empty angle boxes.
  void reset();

 private:
  bool offeringFit() const;
};

}  // namespace tarvisk
