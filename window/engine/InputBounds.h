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

// What a task box must hold, and what the status line says when it does not.
inline constexpr InputBound ViewStartBound{0,
                                           10000,
                                           true,
                                           "Type where the view should start",
                                           "The view's start must be 0 to 10 000 m",
                                           "The view's start must be 0 to 10 000 m"};
inline constexpr InputBound PersonHeightBound{0,
                                              3,
                                              false,
                                              "Type the person's height",
                                              "The person's height must be above 0 m",
                                              "The person's height must be at most 3 m"};
inline constexpr InputBound SpeedBound{0,
                                       360,
                                       true,
                                       "Type the target's speed",
                                       "The speed must be 0 to 100 m/s (360 km/h)",
                                       "The speed must be 0 to 100 m/s (360 km/h)"};
inline constexpr InputBound ShutterBound{0,
                                         100000,
                                         false,
                                         "Type the shutter time as the x of 1/x s",
                                         "The shutter's x must be above 0",
                                         "The shutter's x must be at most 100 000"};
inline constexpr InputBound FrameRateBound{0,
                                           1000,
                                           false,
                                           "Type the frame rate",
                                           "The frame rate must be above 0 fps",
                                           "The frame rate must be at most 1000 fps"};
inline constexpr InputBound BlurLimitBound{0,
                                           100,
                                           false,
                                           "Type the blur accepted",
                                           "The blur accepted must be above 0 px",
                                           "The blur accepted must be at most 100 px"};
inline constexpr InputBound OffsetBound{0,
                                        10000,
                                        true,
                                        "Type the sideways offset, 0 on the axis",
                                        "The sideways offset must be 0 to 10 000 m",
                                        "The sideways offset must be 0 to 10 000 m"};

// The speed box takes up to 360 in either unit; in m/s no more than this.
inline constexpr double MostMetresPerSecond = 100;

}  // namespace tarvisk
