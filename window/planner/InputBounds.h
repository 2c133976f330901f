#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {

// What a planner box may hold for the plan to be one a real camera can have, and what the status
// line says when it does not. A box's text is read strictly; an empty box or a lone point is
// missing, and a value outside the range is named with the range, never asked for again.
struct InputBound {
  double lowest;
  double highest;
  bool lowestAllowed;         // false: the value must lie above `lowest`
  std::string_view missing;   // "Type the focal length"
  std::string_view tooSmall;  // "The focal length must be 0.5 to 1500 mm"
  std::string_view tooLarge;
};

struct BoxReading {
  std::optional<double> value;  // none: the box's text is no value the plan can use
  std::string_view fault;       // why, when there is no value
};

BoxReading readBox(std::string_view text, const InputBound& bound);

// The ranges the planner holds its inputs to.
inline constexpr InputBound SensorWidthBound{0.5,
                                             100,
                                             true,
                                             "Type the sensor's width",
                                             "The sensor width must be 0.5 to 100 mm",
                                             "The sensor width must be 0.5 to 100 mm"};
inline constexpr InputBound SensorHeightBound{0.5,
                                              100,
                                              true,
                                              "Type the sensor's height",
                                              "The sensor height must be 0.5 to 100 mm",
                                              "The sensor height must be 0.5 to 100 mm"};
inline constexpr InputBound PixelsBound{16,
                                        100000,
                                        true,
                                        "Type the camera's horizontal pixel count",
                                        "The pixel count must be 16 to 100 000",
                                        "The pixel count must be 16 to 100 000"};
inline constexpr InputBound FocalLengthBound{0.5,
                                             1500,
                                             true,
                                             "Type the focal length",
                                             "The focal length must be 0.5 to 1500 mm",
                                             "The focal length must be 0.5 to 1500 mm"};
inline constexpr InputBound CameraHeightBound{0,
                                              100,
                                              false,
                                              "Type the camera's mounting height",
                                              "The camera height must be above 0 m",
                                              "The camera height must be at most 100 m"};
inline constexpr InputBound TargetHeightBound{0,
                                              100,
                                              true,
                                              "Type the target's height",
                                              "The target height must be 0 to 100 m",
                                              "The target height must be 0 to 100 m"};
inline constexpr InputBound TargetDistanceBound{0,
                                                10000,
                                                true,
                                                "Type the target's distance",
                                                "The target distance must be 0 to 10 000 m",
                                                "The target distance must be 0 to 10 000 m"};
inline constexpr InputBound TiltBound{
    0, 90, true, "Type the tilt", "The tilt must be 0 to 90°", "The tilt must be 0 to 90°"};

}  // namespace tarvisk
