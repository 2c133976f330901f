/*
 * Links a projection's kind, its row in ProjectionNames and the lens model the figures follow. A
 * fitted lens is worked out anew from the camera's angles and sensor at each call, with nothing
 * cached. `lensProjectionOf` and `fitText` both rest on `projectionFitOf`, so the projection and
 * the words about it come from the same fit.
 */
#include "optics/PlanProjection.h"

#include <algorithm>
#include <cmath>

#include "calculators/NumberText.h"

namespace tarvisk {

const ProjectionName& projectionName(ProjectionKind kind) {
  return ProjectionNames[projectionIndex(kind)];
}

std::size_t projectionIndex(ProjectionKind kind) {
  const auto found = std::find_if(ProjectionNames.begin(), ProjectionNames.end(),
                                  [kind](const ProjectionName& name) { return name.kind == kind; });
  // A kind without a row falls back to 0, the rectilinear row, so `projectionName` has a row to
  // refer to.
  return found == ProjectionNames.end() ? 0
                                        : static_cast<std::size_t>(found - ProjectionNames.begin());
}

std::optional<ProjectionKind> projectionNamed(std::string_view key) {
  for (const ProjectionName& name : ProjectionNames) {
    // The match is exact, case included: "equisolid" is found, "Equisolid" is not.
    if (name.key == key) return name.kind;
  }
  return std::nullopt;
}

ProjectionFitResult projectionFitOf(const PlanCamera& camera) {
  const auto& a = camera.datasheetAngles;
  return fitProjection({a[0], a[1], a[2], camera.sensorWidth, camera.sensorHeight});
}

std::optional<LensProjection> lensProjectionOf(const PlanCamera& camera) {
  if (camera.projection != ProjectionKind::Fitted) return LensProjection{camera.projection};
  const ProjectionFitResult result = projectionFitOf(camera);
  if (!result.fit) return std::nullopt;
  return result.fit->projection;
}

std::string fitText(const PlanCamera& camera) {
  const std::string area =
      numberText(camera.sensorWidth) + " × " + numberText(camera.sensorHeight) + " mm";
  const ProjectionFitResult result = projectionFitOf(camera);
  if (!result.fit) {
    // Each case returns, since the code after the switch reads result.fit, which is empty here.
    switch (*result.error) {
      case FitError::NotAnAngle:
        return "Type the datasheet's angles across, down and over the diagonal, each above 0 "
               "and below 360°";
      case FitError::NoArea: return "The sensor's size gives no area to fit the angles over";
      case FitError::Inconsistent:
        return "The datasheet's angles cannot come from one lens over " + area +
               ": the wider side sees the wider angle, the diagonal the widest";
    }
  }
  // The fit's miss is rounded up: the angles are never said to agree better than they do.
  const double miss = std::max(std::ceil(result.fit->largestError * 100) / 100, 0.01);
  // A largest error of 0.0213° shows as 0.03° and an exact fit as 0.01°; k1 goes to the nearest
  // hundredth, 2.774 to 2.77.
  return "Fitted over " + area + ": f = " + numberText(std::round(result.fit->k1 * 100) / 100) +
         " mm on the axis, the angles within " + numberText(miss) + "°";
}

}  // namespace tarvisk
