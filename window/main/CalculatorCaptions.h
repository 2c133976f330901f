#pragma once

#include <string_view>

namespace tarvisk {

// The fixed captions beside the calculators' boxes and over their tables. The window places them;
// copied results repeat them, so a pasted table reads as the window does.
namespace calculator_caption {

inline constexpr std::string_view FocalLengthBox = "f [mm]";
inline constexpr std::string_view DistanceBox = "L [m]";
inline constexpr std::string_view WidthBox = "W [m]";
inline constexpr std::string_view HeightBox = "H [m]";

inline constexpr std::string_view SensorType = "SensorType";
inline constexpr std::string_view FocalLength = "f[mm]";
inline constexpr std::string_view Distance = "L[m]";
inline constexpr std::string_view SceneWidth = "W[m]";
inline constexpr std::string_view SceneHeight = "H[m]";
inline constexpr std::string_view SceneDiagonal = "Diagonal[m]";
inline constexpr std::string_view AngleWidth = "W[deg]";
inline constexpr std::string_view AngleHeight = "H[deg]";
inline constexpr std::string_view AngleDiagonal = "Diagonal[deg]";

inline constexpr std::string_view LuxAtF = "Lux at F";
inline constexpr std::string_view EqualsSign = "=";

// The illumination converter's boxes and result, as the help names them and with their unit:
// the window itself shows only "Lux at F" between them.
inline constexpr std::string_view GivenIllumination = "M0 [lux]";
inline constexpr std::string_view GivenFNumber = "at F-number F0";
inline constexpr std::string_view ConvertedIllumination = "= M1 [lux]";
inline constexpr std::string_view WantedFNumber = "at F-number F1";

}  // namespace calculator_caption

}  // namespace tarvisk
