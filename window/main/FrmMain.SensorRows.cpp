#include "main/FrmMain.h"

namespace tarvisk {

namespace {

constexpr std::array<std::int16_t, 4> SensorTypes{2, 3, 4, 5};

bool isSensorType(std::int16_t n) {
  return n >= 2 && n <= 5;
}

template <std::size_t N>
void setRowEnabled(LabelArray<N>& row, bool enabled) {
  for (Label& label : row) label.setEnabled(enabled);
}

}  // namespace

void FrmMain::EnableSensorRows() {
  for (std::int16_t n : SensorTypes) {
    setRowEnabled(*angleRowOf(n), true);
    setRowEnabled(*focalRowOf(n), true);
    setRowEnabled(*distanceRowOf(n), true);
  }
}

void FrmMain::DisableOtherSensorRows(std::int16_t SensorType) {
  if (!isSensorType(SensorType)) return;
  for (std::int16_t n : SensorTypes) {
    if (n == SensorType) continue;
    setRowEnabled(*angleRowOf(n), false);
    setRowEnabled(*focalRowOf(n), false);
    setRowEnabled(*distanceRowOf(n), false);
  }
}

// The reset text is "0", as the rows are designed, not the "0.0" a calculator writes. The f rows
// keep what they showed.
void FrmMain::ZeroOtherSensorRows(std::int16_t SensorType) {
  if (!isSensorType(SensorType)) return;
  for (std::int16_t n : SensorTypes) {
    if (n == SensorType) continue;
    LabelArray<7>& angles = *angleRowOf(n);
    for (std::size_t i = 1; i < angles.size(); ++i) angles[i].setCaption("0");
    (*distanceRowOf(n))[1].setCaption("0");
  }
}

}  // namespace tarvisk
