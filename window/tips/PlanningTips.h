#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "main/FrmMain.h"
#include "tips/DensityChoice.h"

namespace tarvisk {

// Planning help beside the window's results, judged by the pixel-density levels of the edition
// chosen: on each scene-width cell of the angle grid, the density that the chosen camera's
// horizontal pixels give over that width; on the result cells of the chosen camera's sensor row
// in the focal-length and distance calculators, the density on the object at the figure shown;
// on the focal-length label, how far each level reaches at the ends of the focal range in force.
// It writes tooltips and nothing else, once each action has settled and whenever the edition
// changes, so the window shows and does all it did without it.
class PlanningTips {
 public:
  PlanningTips(FrmMain& form, DensityChoice& density);
  PlanningTips(const PlanningTips&) = delete;
  PlanningTips& operator=(const PlanningTips&) = delete;
  ~PlanningTips();

 private:
  // What each tip is made from. Most actions leave it as it was: then the tip is not made again.
  struct WidthInputs {
    const CameraSpec* camera = nullptr;
    DensityStandard standard{};
    std::array<std::optional<double>, 4> widths{};  // by row of SensorFormats
    bool operator==(const WidthInputs&) const = default;
  };
  // The focal-length or distance calculator: its object width, its typed figure (L or f) and the
  // result cell of the camera's sensor row.
  struct ObjectInputs {
    const CameraSpec* camera = nullptr;
    DensityStandard standard{};
    std::u16string objectWidth;
    std::u16string typed;
    std::string shown;
    bool shownEnabled = false;
    bool operator==(const ObjectInputs&) const = default;
  };
  struct ReachInputs {
    const CameraSpec* camera = nullptr;
    const SensorFormat* format = nullptr;
    DensityStandard standard{};
    FocalRange range;
    bool operator==(const ReachInputs&) const = default;
  };
  using ResultRowOf = LabelArray<2>* (FrmMain::*)(std::int16_t);
  using ObjectTip = std::string (*)(const DensityEdition&, int, double, double, double, double);

  void refresh();
  ObjectInputs objectInputs(const CameraSpec* camera, const TextBox& objectWidth,
                            const TextBox& typed, ResultRowOf rowOf) const;
  void showSceneWidthTips(const WidthInputs& inputs);
  void showObjectTip(const ObjectInputs& inputs, ResultRowOf rowOf, ObjectTip tipFor);
  void showReachTip(const ReachInputs& inputs);

  FrmMain& form_;
  DensityChoice& density_;
  DensityChoice::ListenerId densityListener_;
  Listeners::Id settledListener_ = 0;
  WidthInputs shownWidths_;
  ObjectInputs shownFocalLength_;
  ObjectInputs shownDistance_;
  ReachInputs shownReach_;
};

}  // namespace tarvisk
