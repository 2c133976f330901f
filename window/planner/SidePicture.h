#pragma once

#include <optional>
#include <string>
#include <vector>

#include "planner/MountingPlanner.h"

namespace tarvisk {

// The side view laid out in an area of pixels: where each part of a plan is drawn, so that
// nothing leaves the picture and every point falls where the figures say. The drawing only
// paints what this gives; the fuzz target checks it without a toolkit.

// Pixels from the area's top left, y downwards.
struct PicturePoint {
  double x;
  double y;
};

// Room around the picture for its labels, which the font decides.
struct PictureMargins {
  double left;
  double right;
  double top;
  double bottom;
};

struct PictureBand {
  const DensityLevel* level;
  double left;
  double right;
  double top;
  double bottom;
};

// A figure labelled at its place: along the ground line, or at a height mark.
struct PictureMark {
  PicturePoint at;
  std::string text;
};

struct SidePicture {
  // The picture: the pole at `left`, the extent at `right`, the ground line at `ground`.
  double left;
  double right;
  double top;
  double ground;
  double pixelsPerMetre;  // along the ground
  int heightScale;        // heights are drawn this many times their length; 1 when to scale
  double extent;          // metres of ground, from the pole to `right`

  PicturePoint camera;
  PicturePoint poleFoot;
  // Where the edges of the view and the lens axis meet the ground or leave the picture.
  PicturePoint lowerEnd;
  PicturePoint upperEnd;
  PicturePoint axisEnd;
  std::vector<PicturePoint> blindZone;  // the unseen ground under the view; empty when none
  std::vector<PictureBand> bands;       // each clipped to the drawn ground
  double bandThickness;
  PicturePoint targetFoot;
  PicturePoint targetTop;

  std::vector<PictureMark> groundMarks;  // near and far edge at target height, the target
  // A ceiling fisheye's rings where the picture's plane cuts them ahead of the pole, on the top of
  // the bands: "ring 5.6 m".
  std::vector<PictureMark> ringMarks;
  PictureMark cameraMark;                   // the camera's height
  PictureMark targetMark;                   // the target's height
  std::string heightNote;                   // "heights × 4: angles drawn steeper"; empty to scale
  std::vector<const DensityLevel*> legend;  // the levels drawn, the highest first

  PicturePoint at(double along, double up) const;
};

// The pole at most a third of the picture's height is too flat to read: heights are then
// scaled up by a whole factor until it takes a third.
inline constexpr double PoleShareOfHeight = 1.0 / 3;

// None when the area leaves no room for a picture.
std::optional<SidePicture> layOutSidePicture(const SideViewPlan& plan, double width, double height,
                                             const PictureMargins& margins);

}  // namespace tarvisk
