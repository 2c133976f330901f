#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvisk {

// Every text is stored exactly as the window shows it ("0.10" is not "0.1"); "-" means that the
// value does not apply. A camera whose FMin is exactly "0" has no built-in lens.
struct CameraSpec {
  std::string_view Model;
  std::string_view CameraType;
  std::int16_t SensorType = 0;
  std::string_view FMin;
  std::string_view FMax;
  std::int16_t PixelsA = 0;
  std::int16_t PixelsB = 0;
  std::string_view PixelsAB;
  std::string_view IllumColor;
  std::string_view IllumBW;
  std::string_view IllumF;
  std::string_view SensUp;
  std::string_view ApertureWide;
  std::string_view ApertureTele;
  std::string_view MinObjDistance;
};

struct LensSpec {
  std::string_view Model;
  std::int16_t SensorType = 0;
  std::string_view FMin;
  std::string_view FMax;
  std::string_view ApertureWide;
  std::string_view ApertureTele;
  std::string_view MinObjDistance;  // "" where none is given
};

inline constexpr int CameraTableUpperBound = 55;
inline constexpr int LensTableUpperBound = 11;

// The two catalogue tables, filled once at start-up and only read afterwards. Slots keep their
// numbers: empty camera slots stay empty records, and lens slot 4 is addressed by number.
extern std::array<CameraSpec, CameraTableUpperBound + 1> CameraTable;
extern std::array<LensSpec, LensTableUpperBound + 1> LensTable;

void LoadCameraTable();
void LoadLensTable();

// The record of a model as a list shows it; null for a text that names none. No list item is
// empty, so the empty text matches no record, not the first empty slot.
const CameraSpec* findCamera(std::string_view model);
const LensSpec* findLens(std::string_view model);

}  // namespace tarvisk
