/*
 * Reads the planner's captions back as text and compares them with figures worked out anew from
 * its side-view plan, so that a shown number is caught when it claims more than the plan supports.
 * The captions of figures, edges and level rows are judged first and need no plan unless a stretch
 * is shown in numbers; the drawing is laid out and judged last, and only with a plan. Each check
 * returns at its first fault, so the order decides which one is told.
 */
#include "PlannerPromises.h"

#include <array>
#include <charconv>
#include <string_view>

#include "engine/MountingFigures.h"
#include "planner/SidePicture.h"
#include "planning/PlanningRounding.h"

namespace tarvisk {

namespace {

// Tolerance of the rounding guard: a figure on an exact decimal step may sit a hair beyond.
constexpr double Slack = 1e-6;

// Reads the number a text begins with and ignores the rest: "12.5 to 40 m" gives 12.5. A caption
// that starts with a dash sign or a word gives none, which callers take as no figure shown.
std::optional<double> leadingNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

std::optional<std::string> stretchFault(const MountingPlanner& planner, std::size_t row,
                                        const SideViewPlan* plan) {
  const Label& label = planner.LblLevelStretch[row];
  std::string_view text = label.caption();
  // Put into words only for a fault: most stretches hold.
  const auto fault = [&label] { return label.name() + " shows \"" + label.caption() + "\""; };
  if (text == NoFigure || text == NotReachedInView || text == BeyondShownEdge) return std::nullopt;
  if (text.ends_with(ToTheFarEdge)) text.remove_suffix(ToTheFarEdge.size());
  // This wording and the next give no start and end in metres to compare, so they are accepted by
  // their form alone.
  if (text.starts_with("less than 0.02 m, at about ")) return std::nullopt;
  if (text.ends_with(" m to beyond 10 km")) return std::nullopt;
  const std::size_t to = text.find(" to ");
  if (to == std::string_view::npos || !text.ends_with(" m")) return fault() + ", not a stretch";
  const auto from = leadingNumber(text);
  // The 4 skips " to " itself: in "12.5 to 40 m" it is found at 4, and the second number is read
  // from 8.
  const auto until = leadingNumber(text.substr(to + 4));
  if (!from || !until) return fault() + ", not a stretch";
  // Written as a negation so that a NaN, for which every comparison is false, counts as a fault
  // too.
  if (!(*from < *until)) return fault() + ", which ends before it starts";
  if (!plan) return fault() + " without a plan";
  const DensityEdition& edition = *plan->edition;
  // Rows run opposite to the edition's levels: with six levels, row 0 shows levels[5] and row 5
  // shows levels[0]. The row must be below the level count, or the unsigned subtraction wraps.
  const DensityLevel& level = edition.levels[edition.levels.size() - 1 - row];
  const LevelStretch truth = levelStretch(plan->mounting, plan->view, level.pixelsPerMetre);
  if (*from < truth.start - Slack || *until > truth.end + Slack) {
    return fault() + ", beyond the true stretch";
  }
  // The edges as they show to the stretch's own decimals: a stretch in hundredths may start
  // below the near edge shown in tenths, never below it shown in hundredths.
  const std::size_t point = text.find('.');
  // The start's decimals serve for both ends. "12.5 to 40 m" has its point at 2 and " to " at 4,
  // so 1 decimal; in "12 to 40.5 m" the point comes after " to ", so 0.
  const int decimals = point < to ? static_cast<int>(to - point - 1) : 0;
  if (*from < roundUpTo(truth.start, decimals) - Slack) {
    return fault() + ", before the near edge shown";
  }
  const std::optional<double> farEdge = plan->view.atTarget.farEdge;
  if (farEdge && *until > cutDownTo(*farEdge, decimals) + Slack) {
    return fault() + ", beyond the far edge shown";
  }
  return std::nullopt;
}

std::optional<std::string> pictureFault(const SideViewPlan& plan) {
  constexpr PictureMargins Margins{60, 14, 20, 70};
  constexpr std::array<std::array<double, 2>, 3> Sizes{{{676, 477}, {360, 240}, {1600, 300}}};
  // The sizes differ in shape as well as scale, from 1.5 to 1 at 360 by 240 to over 5 to 1 at 1600
  // by 300, so a layout that holds for one shape alone fails at another.
  for (const auto& [width, height] : Sizes) {
    const std::optional<SidePicture> p = layOutSidePicture(plan, width, height, Margins);
    if (!p) return "no side view at " + std::to_string(int(width)) + " px";
    auto inside = [&p](const PicturePoint& point) {
      return point.x >= p->left - Slack && point.x <= p->right + Slack &&
             point.y >= p->top - Slack && point.y <= p->ground + Slack;
    };
    for (const PictureBand& band : p->bands) {
      // A band of no width is a fault as well, and the negated test also fails on NaN.
      if (!(band.left >= p->left - Slack && band.right <= p->right + Slack &&
            band.left < band.right && band.top >= p->top - Slack &&
            band.bottom <= p->ground + Slack)) {
        return "the drawn band of " + std::string(band.level->name) + " leaves the ground";
      }
    }
    for (const PicturePoint& corner : p->blindZone) {
      if (!inside(corner)) return std::string("the blind zone leaves the picture");
    }
    for (const PicturePoint& end : {p->lowerEnd, p->upperEnd, p->axisEnd, p->camera}) {
      if (!inside(end)) return std::string("a ray leaves the picture");
    }
  }
  return std::nullopt;
}

}  // namespace

bool showsExponent(std::string_view text) {
  // Comparing i + 1 with the size keeps an empty text out of the loop, where size() - 1 would
  // wrap. The digit must touch the letter, so "5 east" is no exponent.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (digit && (text[i + 1] == 'e' || text[i + 1] == 'E')) return true;
  }
  return false;
}

std::optional<std::string> checkPlannerPromises(const MountingPlanner& planner) {
  const auto& plan = planner.sideView();
  for (const FigureLine& line : planner.figures()) {
    if (showsExponent(line.value->caption())) return line.value->name() + " shows an exponent";
  }
  for (const Label* edge : {&planner.LblNearEdge, &planner.LblFarEdge, &planner.LblNearEdgeGround,
                            &planner.LblFarEdgeGround}) {
    const auto metres = leadingNumber(edge->caption());
    if (metres && *metres > FarthestShownEdge) return edge->name() + " shows beyond 10 km";
  }
  for (std::size_t row = 0; row < MountingPlanner::LevelRows; ++row) {
    // A hidden row promises nothing, so whatever its caption still holds is passed over.
    if (!planner.LblLevelStretch[row].visible()) continue;
    if (auto fault = stretchFault(planner, row, plan ? &*plan : nullptr)) return fault;
  }
  if (showsExponent(planner.LblStatus.caption())) return "the status line shows an exponent";
  if (!plan) return std::nullopt;
  if (!plan->view.targetInView) {
    for (const Label* promise : {&planner.LblDensity, &planner.LblLevel, &planner.LblFacePixels,
                                 &planner.LblPlateEuPixels, &planner.LblPlateUsPixels}) {
      if (promise->caption() != NoFigure) {
        return promise->name() + " shows \"" + promise->caption() + "\" for a target out of view";
      }
    }
  }
  return pictureFault(*plan);
}

}  // namespace tarvisk
