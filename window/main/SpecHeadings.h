#pragma once

#include <string_view>

namespace tarvisk {

// Headings of the specification labels. The blanks before each colon bring the colons to one
// column in the window's fixed-pitch font.
inline constexpr std::string_view HeadingSensorType = "SensorType     :";
inline constexpr std::string_view HeadingFMax = "f_max [mm]     :";
inline constexpr std::string_view HeadingFMin = "f_min [mm]     :";
inline constexpr std::string_view HeadingPixelsA = "Pixels a       :";
inline constexpr std::string_view HeadingPixelsB = "Pixels b       :";
inline constexpr std::string_view HeadingPixelsAB = "Pixels a*b     :";
inline constexpr std::string_view HeadingFocalLength = "Focal length(f) :";
inline constexpr std::string_view HeadingMinIllumination = "Min illum       :";
inline constexpr std::string_view HeadingSensUp = "Sens UP         :";
inline constexpr std::string_view HeadingApertureRatio = "Aperture Ratio  :";
inline constexpr std::string_view HeadingMinObjDistance = "Min.Obj.Distance:";

}  // namespace tarvisk
