/*
 * Matches a catalogue camera with the lenses that go with it. A model on the fixed list skips the
 * search and gets one set slot of LensTable; for any other camera the whole table is walked and
 * each named entry tested. The results are pointers into LensTable, so they hold only while its
 * entries stay in place.
 */
#include "main/LensesOffered.h"

#include <algorithm>
#include <array>

namespace tarvisk {

namespace {

constexpr std::array<std::string_view, 7> FixedLensModels{"KT-N510",
                                                          "KT-N410",
                                                          "KT-S405",
                                                          "KT-S406",
                                                          "KT-S402",
                                                          "KT-N900 full scan",
                                                          "KT-N900 partial scan"};

// Lenses of one fixed focal length.
constexpr std::string_view FixedFocalLensMark = "KT-FX";

}  // namespace

bool isFixedLensModel(std::string_view model) {
  // The whole string must match: "KT-N900" alone is not found, since its two entries carry a
  // suffix.
  return std::find(FixedLensModels.begin(), FixedLensModels.end(), model) != FixedLensModels.end();
}

bool isOfferedLens(const CameraSpec& camera, const LensSpec& lens) {
  if (lens.SensorType != camera.SensorType) return false;
  const bool refusesFixedFocal = camera.Model == "KT-B720" || camera.Model == "KT-B720L";
  // The mark counts wherever it stands in the lens's model name.
  return !(refusesFixedFocal && lens.Model.find(FixedFocalLensMark) != std::string_view::npos);
}

std::vector<const LensSpec*> lensesOffered(const CameraSpec& camera) {
  if (isFixedLensModel(camera.Model)) return {&LensTable[FixedLensSlot]};
  std::vector<const LensSpec*> lenses;
  for (const LensSpec& lens : LensTable) {
    if (!lens.Model.empty() && isOfferedLens(camera, lens)) lenses.push_back(&lens);
  }
  return lenses;
}

}  // namespace tarvisk
