#pragma once

#include <array>
#include <string>

#include "FrmMain.h"

namespace tarvisk {

// Planning help beside the window's results, judged by the pixel-density levels of EN 62676-4:
// on each scene-width cell of the angle grid, the density that the chosen camera's horizontal
// pixels give over that width; on the focal-length label, how far each level reaches at the ends
// of the focal range in force. It writes tooltips and nothing else, once each action has settled,
// so the window shows and does all it did without it.
class PlanningTips {
 public:
  explicit PlanningTips(FrmMain& form);
  PlanningTips(const PlanningTips&) = delete;
  PlanningTips& operator=(const PlanningTips&) = delete;
  ~PlanningTips();

 private:
  // What each tip is made from. Most actions leave it as it was: then the tip is not made again.
  struct WidthInputs {
    const CameraSpec* camera = nullptr;
    std::u16string f;
    std::u16string L;
    std::array<bool, 4> showsWidth{};  // by row of SensorFormats: enabled, with a width above 0
    bool operator==(const WidthInputs&) const = default;
  };
  struct ReachInputs {
    const CameraSpec* camera = nullptr;
    std::string strFMin;
    std::string strFMax;
    bool operator==(const ReachInputs&) const = default;
  };

  void refresh();
  void showSceneWidthTips(const WidthInputs& inputs);
  void showReachTip(const ReachInputs& inputs);
  // Whether strFMin and strFMax came from this camera's built-in lens or a lens chosen for it,
  // rather than from an earlier selection.
  bool rangeBelongsTo(const CameraSpec& camera) const;

  FrmMain& form_;
  WidthInputs shownWidths_;
  ReachInputs shownReach_;
};

}  // namespace tarvisk
