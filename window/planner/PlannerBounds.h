#pragma once

#include <optional>
#include <string_view>

namespace tarvisk {

// What each of the planner's boxes must hold, and what the planner says when it does not. The
// planner's status line and the site file's reader both judge by these.

enum class Zero { Refused, Allowed };

struct Bound {
  double upper;
  Zero zero;
  std::string_view missing;
  std::string_view tooLarge;
};

inline constexpr Bound SensorWidthBound{100, Zero::Refused, "Type the sensor's width",
                                        "The sensor is at most 100 mm wide"};
inline constexpr Bound SensorHeightBound{100, Zero::Refused, "Type the sensor's height",
                                         "The sensor is at most 100 mm high"};
inline constexpr Bound PixelsBound{100000, Zero::Refused,
                                   "Type the camera's horizontal pixel count",
                                   "The pixel count goes up to 100 000"};
inline constexpr Bound FocalLengthBound{1500, Zero::Refused, "Type the focal length",
                                        "The focal length goes up to 1500 mm"};
inline constexpr Bound CameraHeightBound{100, Zero::Refused, "Type the camera's mounting height",
                                         "The mounting height goes up to 100 m"};
inline constexpr Bound TargetHeightBound{100, Zero::Allowed, "Type the target's height",
                                         "The target height goes up to 100 m"};
inline constexpr Bound TargetDistanceBound{10000, Zero::Refused, "Type the target's distance",
                                           "The target distance goes up to 10 000 m"};
inline constexpr Bound TiltBound{90, Zero::Allowed, "Type the tilt", "The tilt goes from 0 to 90°"};

// What the planner says of a box that reads as `value` (none: not a number); none when it takes
// the value.
std::optional<std::string_view> boundFault(const std::optional<double>& value, const Bound& bound);

}  // namespace tarvisk
