#pragma once

// Sensor formats by the "type" name a datasheet gives ("1/2.8-inch"), with the active area each
// type stands for, for the camera library and the planner. The main window's four 1/n formats
// (calculators/SensorFormats.h) are a table of their own with their own sizes and stay as they
// are: its 1/4 type is 3.6 × 2.7 mm, this table's 3.2 × 2.4 mm.
//
// A type's name says little by itself: it goes back to the outer diameter of a video tube, whose
// picture's diagonal was about two thirds of it (16 mm for "1-inch"); smaller sensors took names
// with 16 to 18 mm to the "inch". So each row follows one of two conventions, named in the row:
//   OpticalFormat   the size published for the type in the common table of image sensor formats
//                   (as reproduced in, for example, Wikipedia's "Image sensor format"), its
//                   diagonal given with it;
//   MakerDatasheet  a type made almost only as 16:9 surveillance sensors, for which no published
//                   table gives a size: the active area is the recommended recording pixels times
//                   the pixel pitch of the maker's datasheet for that type's best-known sensors.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {

enum class SizeConvention { OpticalFormat, MakerDatasheet };

struct NamedFormat {
  std::string_view name;  // "1/2.8", "2/3", "1"
  double width;           // active area, mm
  double height;
  SizeConvention convention;
  // The source's own figures, kept so that the table can be checked against them: the diagonal
  // an OpticalFormat row is published with; the pixel pitch (µm) and the recording pixels a
  // MakerDatasheet row is worked out from.
  double publishedDiagonal;
  double pixelPitch;
  int pixelsAcross;
  int pixelsDown;
};

// From the smallest type to the largest.
inline constexpr std::array<NamedFormat, 14> NamedFormats{{
    // Published table: 3.2 × 2.4 mm, diagonal 4.0 mm (the video convention, 16 mm to the inch).
    {"1/4", 3.2, 2.4, SizeConvention::OpticalFormat, 4.0, 0, 0, 0},
    // Published table: 4.0 × 3.0 mm, diagonal 5.0 mm.
    {"1/3.6", 4.0, 3.0, SizeConvention::OpticalFormat, 5.0, 0, 0, 0},
    // Published table: 4.536 × 3.416 mm, diagonal 5.68 mm.
    {"1/3.2", 4.536, 3.416, SizeConvention::OpticalFormat, 5.68, 0, 0, 0},
    // Published table: 4.8 × 3.6 mm, diagonal 6.0 mm.
    {"1/3", 4.8, 3.6, SizeConvention::OpticalFormat, 6.0, 0, 0, 0},
    // Sony's type 1/2.9 sensors (IMX322, IMX323): 1920 × 1080 recording pixels of 2.8 µm.
    {"1/2.9", 5.376, 3.024, SizeConvention::MakerDatasheet, 0, 2.8, 1920, 1080},
    // Sony's type 1/2.8 sensors (IMX290, IMX307, IMX327): 1920 × 1080 recording pixels of 2.9 µm.
    {"1/2.8", 5.568, 3.132, SizeConvention::MakerDatasheet, 0, 2.9, 1920, 1080},
    // Published table: 5.371 × 4.035 mm, diagonal 6.721 mm (the table's own rounding: the sides
    // give 6.718).
    {"1/2.7", 5.371, 4.035, SizeConvention::OpticalFormat, 6.721, 0, 0, 0},
    // Published table: 5.76 × 4.29 mm, diagonal 7.182 mm.
    {"1/2.5", 5.76, 4.29, SizeConvention::OpticalFormat, 7.182, 0, 0, 0},
    // Published table: 6.17 × 4.55 mm, diagonal 7.666 mm.
    {"1/2.3", 6.17, 4.55, SizeConvention::OpticalFormat, 7.666, 0, 0, 0},
    // Published table: 6.4 × 4.8 mm, diagonal 8.0 mm.
    {"1/2", 6.4, 4.8, SizeConvention::OpticalFormat, 8.0, 0, 0, 0},
    // Published table: 7.176 × 5.319 mm, diagonal 8.932 mm.
    {"1/1.8", 7.176, 5.319, SizeConvention::OpticalFormat, 8.932, 0, 0, 0},
    // Published table: 7.6 × 5.7 mm, diagonal 9.5 mm.
    {"1/1.7", 7.6, 5.7, SizeConvention::OpticalFormat, 9.5, 0, 0, 0},
    // Published table: 8.8 × 6.6 mm, diagonal 11.0 mm.
    {"2/3", 8.8, 6.6, SizeConvention::OpticalFormat, 11.0, 0, 0, 0},
    // Published table: 13.2 × 8.8 mm (3:2, as 1-inch sensors are made today), diagonal 15.86 mm;
    // the 4:3 video convention's 12.8 × 9.6 mm has about the same 16 mm diagonal.
    {"1", 13.2, 8.8, SizeConvention::OpticalFormat, 15.86, 0, 0, 0},
}};

// The format a datasheet's text names: "1/2.8", "1/2.8-inch", "1/2.8\"", "1/2.8 in", "Type 1/2.8",
// "1-inch", spaces and case aside; null for a text that names none of the table's types.
const NamedFormat* findNamedFormat(std::string_view text);

// "1/2.8-inch", "1-inch".
std::string namedFormatText(const NamedFormat& format);

struct SensorArea {
  double width;  // mm
  double height;
  bool operator==(const SensorArea&) const = default;
};

// The active area of a sensor of `format` with that many pixels across and down. Pixels in the
// row's own proportions (within 1 %) use the row's area; others (a 16:9 sensor of a 4:3 type, a
// 4:3 one of a 16:9 type) keep the row's diagonal in the proportions of the pixels, to the µm. A
// datasheet's own active area, where it gives one, is better than either.
SensorArea activeArea(const NamedFormat& format, int pixelsAcross, int pixelsDown);

}  // namespace tarvisk
