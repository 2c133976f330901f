#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tarvisk {

// The pixel-density levels of the two editions of IEC 62676-4 that plans and tenders cite: the
// 2025 edition and the 2014 one, adopted in Europe as EN 62676-4:2015.

struct DensityLevel {
  std::string_view name;
  double pixelsPerMetre;
  std::string_view pixelsPerMetreText;  // as the edition writes it: "12.5", "1500"
};

struct DensityEdition {
  std::string_view name;                 // "IEC 62676-4:2025"
  std::span<const DensityLevel> levels;  // from the lowest up
};

enum class DensityStandard { Iec2025, En2015 };

inline constexpr std::array<DensityLevel, 7> Iec2025Levels{{
    {"Overview", 20, "20"},
    {"Outline", 40, "40"},
    {"Discern", 80, "80"},
    {"Perceive", 125, "125"},
    {"Characterise", 250, "250"},
    {"Validate", 500, "500"},
    {"Scrutinise", 1500, "1500"},
}};

inline constexpr std::array<DensityLevel, 6> En2015Levels{{
    {"Monitor", 12.5, "12.5"},
    {"Detect", 25, "25"},
    {"Observe", 62.5, "62.5"},
    {"Recognise", 125, "125"},
    {"Identify", 250, "250"},
    {"Inspect", 1000, "1000"},
}};

inline constexpr DensityEdition Iec2025Edition{"IEC 62676-4:2025", Iec2025Levels};
inline constexpr DensityEdition En2015Edition{"EN 62676-4:2015", En2015Levels};

// Both editions in the order a menu offers them, the newest first.
inline constexpr std::array<DensityStandard, 2> DensityStandards{DensityStandard::Iec2025,
                                                                 DensityStandard::En2015};

constexpr const DensityEdition& densityEdition(DensityStandard standard) {
  return standard == DensityStandard::Iec2025 ? Iec2025Edition : En2015Edition;
}

}  // namespace tarvisk
