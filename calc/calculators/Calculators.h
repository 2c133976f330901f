#pragma once

#include <optional>

#include "calculators/SensorFormats.h"

namespace tarvisk {

// The arithmetic of the four calculators, free of any window, so that each can be tested and
// measured alone. Reading the boxes and writing the labels is the window's job.

struct SceneView {
  double sizeW;  // m, not rounded
  double sizeH;
  double sizeD;
  double angleW;  // degrees, RoundTo 2 decimals
  double angleH;
  double angleD;
};

// Scene size and angles of view of one sensor format for focal length f (mm, above 0) at the
// working distance L (m, above 0).
SceneView sceneView(const SensorFormat& format, double f, double workingDistance);

// The 4:3 coupling of the object's width and height, RoundTo 1 decimal.
double heightFromWidth(double width);
double widthFromHeight(double height);

// Focal length (mm) at which an object `width` metres wide fills the sensor width at `distance`
// metres; none when width is not above 0.
std::optional<double> focalLengthFor(double sensorWidth, double width, double distance);

// Distance (m) at which an object `width` metres wide fills the sensor width at focal length f.
double distanceFor(double sensorWidth, double focalLength, double width);

// Minimum illumination at F-number f1 from m0 lux at f0, RoundTo 4 decimals; none when the
// arithmetic fails (f0 of 0, an overflow, a result that is not a finite number).
std::optional<double> illuminationAt(double m0, double f0, double f1);

}  // namespace tarvisk
