/*
 * Enables, disables and zeroes the angle, focal and distance rows by sensor type. Disabling never
 * enables anything, so a handler that changes type calls EnableSensorRows first.
 */
#include "main/FrmMain.h"

namespace tarvisk {

namespace {

template <std::size_t N>
void setRowEnabled(LabelArray<N>& row, bool enabled) {
  for (Label& label : row) label.setEnabled(enabled);
}

}  // namespace

void FrmMain::EnableSensorRows() {
  for (const SensorFormat& format : SensorFormats) {
    // The row pointers need no null test, since each type comes from SensorFormats itself.
    setRowEnabled(*angleRowOf(format.SensorType), true);
    setRowEnabled(*focalRowOf(format.SensorType), true);
    setRowEnabled(*distanceRowOf(format.SensorType), true);
  }
}

void FrmMain::DisableOtherSensorRows(std::int16_t SensorType) {
  // An unknown type matches no format, so without this return every row would be disabled.
  if (!sensorFormatOf(SensorType)) return;
  for (const SensorFormat& format : SensorFormats) {
    if (format.SensorType == SensorType) continue;
    setRowEnabled(*angleRowOf(format.SensorType), false);
    setRowEnabled(*focalRowOf(format.SensorType), false);
    setRowEnabled(*distanceRowOf(format.SensorType), false);
  }
}

// The reset text is "0", as the rows are designed, not the "0.0" a calculator writes. The f rows
// keep what they showed.
void FrmMain::ZeroOtherSensorRows(std::int16_t SensorType) {
  if (!sensorFormatOf(SensorType)) return;
  for (const SensorFormat& format : SensorFormats) {
    if (format.SensorType == SensorType) continue;
    LabelArray<7>& angles = *angleRowOf(format.SensorType);
    // Index 0 is the row's caption, so the zeros start at 1.
    for (std::size_t i = 1; i < angles.size(); ++i) angles[i].setCaption("0");
    (*distanceRowOf(format.SensorType))[1].setCaption("0");
  }
}

}  // namespace tarvisk
