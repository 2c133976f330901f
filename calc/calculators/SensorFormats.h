#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarvisk {

// A sensor format by its type: SensorType is the n of a 1/n-type format, as the catalogue
// records it, and Name its name as the window writes it ("1/3").
struct SensorFormat {
  std::int16_t SensorType;
  std::string_view Name;
  double Width;
  double Height;
  double Diagonal;
};

// The four 1/n-type formats in the order the calculators visit them, which is also the order of
// their result rows. All twelve sizes are fixed constants: the 1/5-type height 2.0 and diagonal
// 3.375 are meant, not derived from the width.
inline constexpr std::array<SensorFormat, 4> SensorFormats{{
    {2, "1/2", 6.4, 4.8, 8.0},
    {3, "1/3", 4.8, 3.6, 6.0},
    {4, "1/4", 3.6, 2.7, 4.5},
    {5, "1/5", 2.7, 2.0, 3.375},
}};

// The place of a 1/n type in SensorFormats, and so its result row; none for a type not there.
constexpr std::optional<std::size_t> sensorRowOf(std::int16_t SensorType) {
  const auto found =
      std::find_if(SensorFormats.begin(), SensorFormats.end(),
                   [&](const SensorFormat& f) { return f.SensorType == SensorType; });
  if (found == SensorFormats.end()) return std::nullopt;
  return static_cast<std::size_t>(found - SensorFormats.begin());
}

// The format of a 1/n type; null for a type not in SensorFormats.
constexpr const SensorFormat* sensorFormatOf(std::int16_t SensorType) {
  const std::optional<std::size_t> row = sensorRowOf(SensorType);
  return row ? &SensorFormats[*row] : nullptr;
}

}  // namespace tarvisk
