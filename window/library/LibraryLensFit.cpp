#include "library/LibraryLensFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calculators/NumberText.h"
#include "optics/PlanProjection.h"

namespace tarvisk {

namespace {

// The datasheet's angles at one end of the lens, with its f there (none without a lens).
struct AnglesAt {
  std::string_view end;  // "shortest", "longest"
  std::optional<double> focalLength;
  std::array<std::optional<double>, 3> angles;  // across, down, diagonal
  bool whole() const { return angles[0] && angles[1] && angles[2]; }
};

constexpr std::array<std::string_view, 3> AngleNames{"horizontal", "vertical", "diagonal"};

AnglesAt anglesAt(const LibraryAngles& given, const std::optional<FocalRange>& lens, bool wide) {
  AnglesAt at{wide ? "shortest" : "longest", std::nullopt, {}};
  if (lens) at.focalLength = wide ? lens->shortest : lens->longest;
  const std::array<const std::optional<AngleRange>*, 3> ranges{&given.horizontal, &given.vertical,
                                                               &given.diagonal};
  for (std::size_t i = 0; i < 3; ++i) {
    if (*ranges[i]) at.angles[i] = wide ? (*ranges[i])->wide : (*ranges[i])->narrow;
  }
  return at;
}

std::string areaText(const SensorArea& area) {
  return numberText(area.width) + " × " + numberText(area.height) + " mm";
}

std::string twoDecimals(double value) {
  return numberText(std::round(value * 100) / 100);
}

// The rectilinear lens's angles of f over the area: across, down, diagonal.
std::array<double, 3> rectilinearAngles(const SensorArea& area, double f) {
  const FrameAngles angles = frameAngles(LensProjection{}, area.width, area.height, f);
  return {angles.across.degrees, angles.down.degrees, angles.diagonal.degrees};
}

// What is wrong with the angles at one end; none when nothing is.
std::optional<std::string> disagreement(const AnglesAt& at, const SensorArea& area) {
  const std::string where = "The datasheet's angles at the " + std::string(at.end) + " f";
  if (at.whole()) {
    const ProjectionFitResult result =
        fitProjection({*at.angles[0], *at.angles[1], *at.angles[2], area.width, area.height});
    if (!result.fit) {
      return where + " cannot come from one lens over " + areaText(area) +
             ": the wider side sees the wider angle, the diagonal the widest.";
    }
    const ProjectionFit& fit = *result.fit;
    if (fit.largestError > FitAngleTolerance) {
      return where + " fit no one lens over " + areaText(area) + " closer than " +
             twoDecimals(fit.largestError) + "°: check the three angles and the sensor.";
    }
    if (at.focalLength && std::abs(fit.k1 / *at.focalLength - 1) > ImpliedFocalTolerance) {
      return where + " give a lens of " + twoDecimals(fit.k1) + " mm on the axis over " +
             areaText(area) + ", not " + numberText(*at.focalLength) +
             " mm: check the sensor format and the angles.";
    }
    return std::nullopt;
  }
  if (!at.focalLength) return std::nullopt;
  const std::array<double, 3> rectilinear = rectilinearAngles(area, *at.focalLength);
  for (std::size_t i = 0; i < 3; ++i) {
    if (at.angles[i] && *at.angles[i] < (1 - NarrowerTolerance) * rectilinear[i]) {
      return "The datasheet's " + std::string(AngleNames[i]) + " angle at the " +
             std::string(at.end) + " f, " + numberText(*at.angles[i]) +
             "°, is narrower than a rectilinear lens of " + numberText(*at.focalLength) +
             " mm sees over " + areaText(area) + " (" + twoDecimals(rectilinear[i]) +
             "°): check the sensor format and the angle.";
    }
  }
  return std::nullopt;
}

bool anyAngle(const LibraryAngles& angles) {
  return angles.horizontal || angles.vertical || angles.diagonal;
}

}  // namespace

PlannedProjection plannedProjection(const CameraLibrary& library, const LibraryCamera& camera) {
  const SensorArea area = sensorArea(camera);
  const std::optional<FocalRange> lens = lensRange(library, camera);
  const AnglesAt wide = anglesAt(camera.angles, lens, true);
  // A projection the lens is given is followed as it is; a fitted one is fitted to the three
  // angles at the shortest f, whatever they say. A rectilinear lens, every lens's default, is
  // read from its angles below.
  const ProjectionKind given = lensProjection(library, camera);
  if (given == ProjectionKind::Fitted) {
    if (!wide.whole()) return {};
    return {ProjectionKind::Fitted, {*wide.angles[0], *wide.angles[1], *wide.angles[2]}};
  }
  if (given != ProjectionKind::Rectilinear) return {given, {}};
  if (!wide.whole() || disagreement(wide, area)) return {};
  const std::array<double, 3> angles{*wide.angles[0], *wide.angles[1], *wide.angles[2]};
  const ProjectionFitResult result =
      fitProjection({angles[0], angles[1], angles[2], area.width, area.height});
  // The rectilinear lens of the f the lens has, or without one of the f the angles imply.
  const std::array<double, 3> rectilinear =
      rectilinearAngles(area, wide.focalLength.value_or(result.fit->k1));
  bool wider = camera.form == CameraForm::Fisheye;
  for (std::size_t i = 0; i < 3; ++i) {
    wider = wider || angles[i] > rectilinear[i] + WiderThanRectilinear;
  }
  if (!wider) return {};
  return {ProjectionKind::Fitted, angles};
}

AnglesCheck checkAngles(const CameraLibrary& library, const LibraryCamera& camera) {
  const SensorArea area = sensorArea(camera);
  const std::optional<FocalRange> lens = lensRange(library, camera);
  const AnglesAt wide = anglesAt(camera.angles, lens, true);
  // A fisheye whose lens is given a projection of its own needs no angles to be planned.
  const ProjectionKind given = lensProjection(library, camera);
  const bool needsFit = given == ProjectionKind::Rectilinear || given == ProjectionKind::Fitted;
  if (camera.form == CameraForm::Fisheye && needsFit && !wide.whole()) {
    return {AnglesCheck::Kind::NeedsAngles,
            "A fisheye is planned through its datasheet's three angles at the shortest f; "
            "without them its plans take a rectilinear lens."};
  }
  if (!anyAngle(camera.angles)) return {};
  if (!lens && !wide.whole()) {
    return {AnglesCheck::Kind::None,
            "Without the lens's f the datasheet's angles are kept but not checked."};
  }
  std::vector<AnglesAt> ends{wide};
  if (lens && lens->longest != lens->shortest) ends.push_back(anglesAt(camera.angles, lens, false));
  for (const AnglesAt& at : ends) {
    if (auto problem = disagreement(at, area)) {
      return {AnglesCheck::Kind::Disagrees, std::move(*problem)};
    }
  }
  if (!wide.whole()) {
    return {AnglesCheck::Kind::Agrees,
            "The datasheet's angles agree with the sensor and the f; all three at the shortest "
            "f would give the lens's projection."};
  }
  const ProjectionFit fit =
      *fitProjection({*wide.angles[0], *wide.angles[1], *wide.angles[2], area.width, area.height})
           .fit;
  // The miss is rounded up, as the planner says it: never closer than it is.
  const double miss = std::max(std::ceil(fit.largestError * 100) / 100, 0.01);
  const ProjectionKind planned = plannedProjection(library, camera).kind;
  const std::string follows = planned == ProjectionKind::Fitted ? "its plans follow the fit."
                              : planned == ProjectionKind::Rectilinear
                                  ? "it is planned as a rectilinear lens."
                                  : "its plans follow the lens's " +
                                        std::string(projectionName(planned).key) + " projection.";
  return {AnglesCheck::Kind::Agrees, "The datasheet's angles at the shortest f fit a lens of " +
                                         twoDecimals(fit.k1) + " mm on the axis over " +
                                         areaText(area) + ", within " + numberText(miss) + "°; " +
                                         follows};
}

}  // namespace tarvisk
