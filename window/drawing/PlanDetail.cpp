/*
 * Works out whether the part of a plan in view is worth drawing again finer, and at what density.
 * The view is cut to the page, widened where the pixel limit allows it, and made coarser where
 * even the bare view would pass that limit. The answer is none both when nothing finer is needed
 * and when the view misses the page.
 */
#include "drawing/PlanDetail.h"

#include <algorithm>
#include <cmath>

namespace tarvisk {

namespace {

// A detail is asked for only where it is this much finer than what is drawn: a zoom that
// hardly changes leaves the picture as it is.
constexpr double FinerBy = 1.05;

std::optional<PlanRect> intersection(const PlanRect& a, const PlanRect& b) {
  const double left = std::max(a.left, b.left);
  const double top = std::max(a.top, b.top);
  const double right = std::min(a.left + a.width, b.left + b.width);
  const double bottom = std::min(a.top + a.height, b.top + b.height);
  // Rectangles that only touch along an edge give none, so a result has some width and height.
  if (!(right > left) || !(bottom > top)) return std::nullopt;
  return PlanRect{left, top, right - left, bottom - top};
}

double area(const PlanRect& rect) {
  return rect.width * rect.height;
}

}  // namespace

bool PlanRect::contains(const PlanRect& other) const {
  return other.left >= left && other.top >= top && other.left + other.width <= left + width &&
         other.top + other.height <= top + height;
}

std::optional<PlanDetail> wantedPlanDetail(PlanRect page, double picturePerUnit, PlanRect shown,
                                           double screenPerUnit,
                                           const std::optional<PlanDetail>& drawn) {
  if (!(screenPerUnit > picturePerUnit * FinerBy)) return std::nullopt;
  const std::optional<PlanRect> visible = intersection(shown, page);
  if (!visible) return std::nullopt;
  double density = screenPerUnit;
  // A view 100 wide at left 200 grows to 200 wide at left 150.
  const PlanRect grown{visible->left - visible->width / 2, visible->top - visible->height / 2,
                       visible->width * 2, visible->height * 2};
  PlanRect part = intersection(grown, page).value_or(*visible);
  if (area(part) * density * density > MostDetailPixels) part = *visible;
  if (area(part) * density * density > MostDetailPixels) {
    // A part of 4,000,000 square units is held to sqrt(16e6 / 4e6) = 2 pixels a unit.
    density = std::sqrt(MostDetailPixels / area(part));
  }
  // The limit may have brought the density back down to about what the whole picture has.
  if (!(density > picturePerUnit * FinerBy)) return std::nullopt;
  // The view is tested, not the widened part, or each small move would ask for a new drawing.
  if (drawn && drawn->part.contains(*visible) && drawn->pixelsPerUnit * FinerBy >= density) {
    return std::nullopt;
  }
  return PlanDetail{part, density};
}

}  // namespace tarvisk
