#pragma once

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
  void refresh();
  void showSceneWidthTips(const CameraSpec* camera);
  void showReachTip(const CameraSpec* camera);
  // Whether strFMin and strFMax came from this camera's built-in lens or a lens chosen for it,
  // rather than from an earlier selection.
  bool rangeBelongsTo(const CameraSpec& camera) const;

  FrmMain& form_;
};

}  // namespace tarvisk
