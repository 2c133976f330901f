#include "PlanningTips.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "BoxValue.h"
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
  const DensityLevel* reached = levelReached(*density);
  std::string tip = std::to_string(pixels) + " px over " +
                    formatPattern(sceneWidth, Pattern::OneDecimal) +
                    " m: " + formatCutDown(*density, Pattern::OneDecimal) + " px/m, ";
  tip += reached ? reached->name : "no level";
  if (const DensityLevel* next = nextLevel(reached)) {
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
  showSceneWidthTips(camera);
  showReachTip(camera);
}

void PlanningTips::showSceneWidthTips(const CameraSpec* camera) {
  const std::optional<double> f = boxValue(form_.Txt_ang_f);
  const std::optional<double> L = boxValue(form_.Txt_ang_L);
  for (const SensorFormat& format : SensorFormats) {
    Label& widthCell = (*form_.angleRowOf(format.SensorType))[1];
    std::string tip;
    // The cell holds a width only when both boxes read above 0; it then shows this very width.
    if (camera && widthCell.enabled() && parseLenient(widthCell.caption()) > 0 && f && L &&
        *f > 0 && *L > 0) {
      tip = sceneWidthTip(camera->PixelsA, sceneView(format, *f, *L).sizeW);
    }
    widthCell.setToolTip(std::move(tip));
  }
}

void PlanningTips::showReachTip(const CameraSpec* camera) {
  std::string tip;
  const SensorFormat* format = camera ? formatOf(camera->SensorType) : nullptr;
  if (format && rangeBelongsTo(*camera)) {
    const std::string_view shortest = trimBlanks(form_.strFMin);
    const std::string_view longest = trimBlanks(form_.strFMax);
    // A lens of one focal length carries "-" as its longest, or the same value at both ends.
    const bool oneFocalLength = longest == "-" || parseLenient(longest) == parseLenient(shortest);
    for (const DensityLevel& level : DensityLevels) {
      const std::string atShortest = reachAt(*format, camera->PixelsA, shortest, level);
      if (atShortest.empty()) {
        tip.clear();
        break;
      }
      if (!tip.empty()) tip += '\n';
      tip.append(level.name).append(" ").append(level.pixelsPerMetreText).append(" px/m: up to ");
      tip += atShortest;
      if (oneFocalLength) continue;
      if (const std::string atLongest = reachAt(*format, camera->PixelsA, longest, level);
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
