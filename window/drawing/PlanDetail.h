#pragma once

// A page plan (a PDF) is drawn once, whole, at a resolution its longest side allows; zoomed in
// further, its lines would grow blurred. The part in view is then drawn again at the screen's
// resolution, off the window's thread, and laid over the whole one: this says when, which part
// and how fine.

#include <optional>

#include "drawing/PlanFiles.h"

namespace tarvisk {

// Pictures are drawn at their own pixels and SVGs at four times theirs; a PDF page, which may be
// an A0 of thin lines, is the plan drawn again in parts.
inline bool drawnAgainInParts(PlanKind kind) {
  return kind == PlanKind::Pdf;
}

// A rectangle in the plan's own units (PDF points), y down from the page's top.
struct PlanRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  bool operator==(const PlanRect&) const = default;
  bool contains(const PlanRect& other) const;
};

struct PlanDetail {
  PlanRect part;
  double pixelsPerUnit = 0;
  bool operator==(const PlanDetail&) const = default;
};

// The largest detail drawn, in pixels (about 64 MB of picture).
inline constexpr double MostDetailPixels = 16e6;

// The detail to draw for a view that shows `shown` of a plan of `page` units at `screenPerUnit`
// pixels a unit, where the whole plan's picture has `picturePerUnit`; none while the whole
// picture, or the detail drawn already (`drawn`), is sharp enough there. The part reaches half
// the view beyond each side, so that a small move keeps it sharp.
std::optional<PlanDetail> wantedPlanDetail(PlanRect page, double picturePerUnit, PlanRect shown,
                                           double screenPerUnit,
                                           const std::optional<PlanDetail>& drawn);

}  // namespace tarvisk
