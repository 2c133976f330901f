#include "PlanningTips.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "Calculators.h"
#include "CatalogueText.h"
#include "NumberText.h"
#include "PixelDensity.h"

namespace tarvisk {

namespace {

// "752 px over 12.6 m: 59.5 px/m, Detect (Observe needs 62.5)". The density is cut down, not
// rounded, so that it never reads as reaching a level it misses.
std::string sceneWidthTip(int pixels, double sceneWidth) {
  const std::optional<double> density = pixelDensity(pixels, sceneWidth);
  if (!density) return {};
  const DensityLevel* reached = levelReached(En2015Edition, *density);
  std::string tip = std::to_string(pixels) + " px over " +
                    formatPattern(sceneWidth, Pattern::OneDecimal) +
                    " m: " + formatCutDown(*density, Pattern::OneDecimal) + " px/m, ";
  tip += reached ? reached->name : "no level";
  if (const DensityLevel* next = nextLevel(En2015Edition, reached)) {
    tip.append(" (").append(next->name).append(" needs ").append(next->pixelsPerMetreText);
    tip += ')';
  }
  return tip;
}

// "up to 2.3 m at 3.8 mm": the distance cut down, so that the level holds at the distance shown.
std::string reachAt(const SensorFormat& format, int pixels, std::string_view focalText,
                    const DensityLevel& level) {
  const std::optional<double> distance =
      farthestDistance(format.Width, pixels, parseLenient(focalText), level);
  if (!distance) return {};
  return formatCutDown(*distance, Pattern::OneDecimal) + " m at " + std::string(focalText) + " mm";
}

const SensorFormat* formatOf(std::int16_t SensorType) {
  const auto found =
      std::find_if(SensorFormats.begin(), SensorFormats.end(),
                   [&](const SensorFormat& f) { return f.SensorType == SensorType; });
  return found == SensorFormats.end() ? nullptr : &*found;
}

}  // namespace

PlanningTips::PlanningTips(FrmMain& form) : form_(form) {
  form_.Settled = [this] { refresh(); };
  refresh();
}

PlanningTips::~PlanningTips() {
  form_.Settled = nullptr;
}

void PlanningTips::refresh() {
  const CameraSpec* camera = findCamera(form_.LstCamera.text());

  WidthInputs widths{camera, form_.Txt_ang_f.text(), form_.Txt_ang_L.text(), {}};
  for (std::size_t r = 0; r < SensorFormats.size(); ++r) {
    const Label& widthCell = (*form_.angleRowOf(SensorFormats[r].SensorType))[1];
    widths.showsWidth[r] = widthCell.enabled() && parseLenient(widthCell.caption()) > 0;
  }
  if (widths != shownWidths_) {
    showSceneWidthTips(widths);
    shownWidths_ = std::move(widths);
  }

  // A range that does not belong to the camera gives no list, whatever it is.
  ReachInputs reach;
  if (camera && rangeBelongsTo(*camera)) reach = {camera, form_.strFMin, form_.strFMax};
  if (reach != shownReach_) {
    showReachTip(reach);
    shownReach_ = std::move(reach);
  }
}

void PlanningTips::showSceneWidthTips(const WidthInputs& inputs) {
  const std::optional<double> f = parseStrict(inputs.f);
  const std::optional<double> L = parseStrict(inputs.L);
  for (std::size_t r = 0; r < SensorFormats.size(); ++r) {
    const SensorFormat& format = SensorFormats[r];
    std::string tip;
    // The cell shows a width only when both boxes read above 0; it is then this very width.
    if (inputs.camera && inputs.showsWidth[r] && f && L && *f > 0 && *L > 0) {
      tip = sceneWidthTip(inputs.camera->PixelsA, sceneView(format, *f, *L).sizeW);
    }
    (*form_.angleRowOf(format.SensorType))[1].setToolTip(std::move(tip));
  }
}

void PlanningTips::showReachTip(const ReachInputs& inputs) {
  std::string tip;
  const SensorFormat* format = inputs.camera ? formatOf(inputs.camera->SensorType) : nullptr;
  if (format) {
    const int pixels = inputs.camera->PixelsA;
    const std::string_view shortest = trimBlanks(inputs.strFMin);
    const std::string_view longest = trimBlanks(inputs.strFMax);
    // A lens of one focal length carries "-" as its longest, or the same value at both ends.
    const bool oneFocalLength = longest == "-" || parseLenient(longest) == parseLenient(shortest);
    for (const DensityLevel& level : En2015Edition.levels) {
      const std::string atShortest = reachAt(*format, pixels, shortest, level);
      if (atShortest.empty()) {
        tip.clear();
        break;
      }
      if (!tip.empty()) tip += '\n';
      tip.append(level.name).append(" ").append(level.pixelsPerMetreText).append(" px/m: up to ");
      tip += atShortest;
      if (oneFocalLength) continue;
      if (const std::string atLongest = reachAt(*format, pixels, longest, level);
          !atLongest.empty()) {
        tip += ", " + atLongest;
      }
    }
  }
  form_.LBL_Focallength.setToolTip(std::move(tip));
}

bool PlanningTips::rangeBelongsTo(const CameraSpec& camera) const {
  if (form_.strFMin.empty() || form_.strFMax.empty()) return false;
  // A camera without a built-in lens keeps the range of the selection before it until a lens is
  // chosen for it; the lens list is emptied with every camera chosen.
  return camera.FMin != "0" || findLens(form_.LstLens.text()) != nullptr;
}

}  // namespace tarvisk
