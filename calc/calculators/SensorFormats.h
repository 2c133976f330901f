#pragma once

#include <array>
#include <cstdint>

namespace tarvisk {

struct SensorFormat {
  std::int16_t SensorType;
  double Width;
  double Height;
  double Diagonal;
};

// The four 1/n-type formats in the order the calculators visit them. All twelve sizes are fixed
// constants: the 1/5-type height 2.0 and diagonal 3.375 are meant, not derived from the width.
inline constexpr std::array<SensorFormat, 4> SensorFormats{{
    {2, 6.4, 4.8, 8.0},
    {3, 4.8, 3.6, 6.0},
    {4, 3.6, 2.7, 4.5},
    {5, 2.7, 2.0, 3.375},
}};

}  // namespace tarvisk
