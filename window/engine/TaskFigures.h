#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculators/FocalRange.h"
#include "engine/Figure.h"
#include "planning/DensityEditions.h"
#include "planning/MountingGeometry.h"
#include "planning/PersonInView.h"

namespace tarvisk {

// The figures of a plan's task. What is needed (a focal length, a tilt, a blur) is rounded up,
// what is promised (a distance, a count of frames) is cut down, and where a person is seen starts
// rounded up and ends cut down.

// "Met: 260.1 of 250 px/m", "Not met: 193.9 of 250 px/m"
Figure levelMetFigure(const DensityLevel& level, double density);
// "10.4 mm: beyond the lens's 3.8 to 8.0 mm"; the lens's words are left out without a lens.
Figure focalLengthNeededFigure(double focalLength, const std::optional<FocalRange>& lens);
// "Use 10.4 mm"
std::string useFocalLengthCaption(double focalLength);
// "4.4 m", "nowhere: not even straight below", "beyond 10 km"
Figure farthestFigure(const std::optional<double>& distance);
// "2.0 to 5.1 m", "from 2.0 m, the top of the view above the horizon", "5.2 m to beyond 10 km"
Figure viewWithTiltFigure(const ViewEdges& edges);
// "5.9 to 13.7 m", "1.93 to 2.09 m", "less than 0.02 m, at about 2.0 m", "from 5.9 m on",
// "55.4 m to beyond 10 km", "nowhere"
Figure headToFeetFigure(const std::optional<GroundStretch>& stretch);
// "9.7 px"
Figure blurFigure(double pixels);
// "1/291 s", "any: the target stands still"
Figure longestShutterFigure(const std::optional<double>& divisor);
// "15 frames", "1 frame: fewer than two", "no end in view", "none: the target stands still"
Figure framesFigure(const std::optional<double>& frames);
// "in view: it reaches 1.9 m to each side there", "outside: it reaches 1.9 m to each side there"
Figure offsetFigure(bool inside, double halfWidth);
// "The target is 3.0 m to the side, beyond the view's 1.9 m there"
std::string besideViewMessage(double offset, double halfWidth);
// "The shutter of 1/10 s is longer than a frame at 25 fps"
std::string shutterLongerThanFrameMessage(double shutter, double frameRate);

}  // namespace tarvisk
