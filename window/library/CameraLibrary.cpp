/*
 * Says what a library camera's sensor and lens come to, checks entries, words them for display and
 * puts them in or out of the library. A camera names its library lens by model only, so the lens
 * is looked up anew wherever it matters, and the name may point to a lens that is gone. The checks
 * stop at the first problem and return it as a sentence, or nothing. putCamera and putLens check
 * nothing themselves: cameraProblem and lensProblem have to be asked first.
 */
#include "library/CameraLibrary.h"

#include <algorithm>
#include <charconv>

#include "calculators/NumberText.h"
#include "optics/PlanProjection.h"

namespace tarvisk {

namespace {

// Changes only A to Z, whatever the locale; the bytes of a longer UTF-8 character pass through
// unchanged.
char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first because std::equal reads as many characters of b as a has.
bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

// Equal ends give one value: 4 and 4 read "4 mm", 2.8 and 12 read "2.8–12 mm". The unit brings its
// own leading space where it wants one.
std::string rangeText(double from, double to, std::string_view unit) {
  std::string text = numberText(from);
  if (to != from) text += "–" + numberText(to);
  return text + std::string(unit);
}

std::optional<std::string> angleProblem(const std::optional<AngleRange>& angle,
                                        std::string_view which) {
  if (!angle) return std::nullopt;
  // Written as what is allowed, so that a NaN, which fails both comparisons, is refused too.
  auto within = [](double a) { return a > 0 && a <= MostAngle; };
  if (!within(angle->wide) || !within(angle->narrow)) {
    return "the " + std::string(which) + " angle must be above 0 and up to 360°";
  }
  // Equal ends pass, as a lens of one focal length has them. Wide 30 with narrow 106 is refused as
  // the wrong way round.
  if (angle->narrow > angle->wide) {
    return "the " + std::string(which) +
           " angle narrows as the focal length grows: its wide end comes first";
  }
  return std::nullopt;
}

std::optional<std::string> focalProblem(const FocalRange& range) {
  auto within = [](double f) { return f >= LeastFocalLength && f <= MostFocalLength; };
  if (!within(range.shortest) || !within(range.longest)) {
    return std::string("the focal length must be 0.5 to 1500 mm");
  }
  if (range.longest < range.shortest) {
    return std::string("the lens's shortest focal length comes first");
  }
  return std::nullopt;
}

}  // namespace

// The enum value is the index, so CameraFormNames must keep the order of CameraForm.
std::string_view formName(CameraForm form) {
  return CameraFormNames[static_cast<std::size_t>(form)];
}

std::optional<CameraForm> formNamed(std::string_view name) {
  for (std::size_t i = 0; i < CameraFormCount; ++i) {
    if (sameWord(name, CameraFormNames[i])) return static_cast<CameraForm>(i);
  }
  return std::nullopt;
}

SensorArea sensorArea(const LibraryCamera& camera) {
  // A known format wins over the sizes, even if both are filled in. A name that is not found falls
  // back to the sizes, which are 0 by default; cameraProblem refuses such a camera.
  if (const NamedFormat* format = findNamedFormat(camera.sensorFormat)) {
    return activeArea(*format, camera.pixelsAcross, camera.pixelsDown);
  }
  return {camera.sensorWidth, camera.sensorHeight};
}

std::optional<FocalRange> lensRange(const CameraLibrary& library, const LibraryCamera& camera) {
  // The built-in lens is asked first here, in lensProjection and in lensText, so the three
  // describe the same lens.
  if (camera.builtInLens) return camera.builtInLens;
  if (const LibraryLens* lens = findLibraryLens(library, camera.lensModel)) return lens->focal;
  return std::nullopt;
}

const LibraryCamera* findLibraryCamera(const CameraLibrary& library, std::string_view model) {
  const auto found = std::find_if(library.cameras.begin(), library.cameras.end(),
                                  [&](const LibraryCamera& c) { return c.model == model; });
  // The pointer leads into the library's vector: adding or removing a camera can leave it
  // dangling. The model must match exactly, case included.
  return found == library.cameras.end() ? nullptr : &*found;
}

const LibraryLens* findLibraryLens(const CameraLibrary& library, std::string_view model) {
  // An empty name is how a camera says it has no library lens, so it must not match an entry
  // without a model.
  if (model.empty()) return nullptr;
  const auto found = std::find_if(library.lenses.begin(), library.lenses.end(),
                                  [&](const LibraryLens& l) { return l.model == model; });
  return found == library.lenses.end() ? nullptr : &*found;
}

// Runs the checks in a fixed order and gives the first that fails, so a camera with several
// problems shows them one at a time.
std::optional<std::string> cameraProblem(const CameraLibrary& library,
                                         const LibraryCamera& camera) {
  if (camera.model.empty()) return std::string("the camera has no model");
  // Bytes are counted, not letters: 150 letters of two bytes each make 300 and are refused.
  if (camera.model.size() > LongestName || camera.maker.size() > LongestName) {
    return std::string("a model or maker is at most 200 bytes long");
  }
  auto pixelsWithin = [](int p) { return p >= LeastPixels && p <= MostPixels; };
  if (!pixelsWithin(camera.pixelsAcross) || !pixelsWithin(camera.pixelsDown)) {
    return std::string("the pixels across and down must be 16 to 100 000");
  }
  if (!camera.sensorFormat.empty()) {
    if (!findNamedFormat(camera.sensorFormat)) {
      return "the sensor format " + camera.sensorFormat +
             " is not a type Tarvisk knows; give the active area's width and height instead";
    }
  } else {
    // The sizes are judged only when no format is named, since sensorArea passes over them
    // otherwise.
    auto sideWithin = [](double s) { return s >= LeastSensorSide && s <= MostSensorSide; };
    if (!sideWithin(camera.sensorWidth) || !sideWithin(camera.sensorHeight)) {
      return std::string("the sensor's width and height must be 0.5 to 100 mm");
    }
  }
  // A built-in lens and a library lens exclude each other; a camera with neither passes, as one
  // whose lens is not chosen yet.
  if (camera.builtInLens) {
    if (!camera.lensModel.empty()) {
      return std::string("a camera with a built-in lens takes no lens of the library");
    }
    if (auto problem = focalProblem(*camera.builtInLens)) return problem;
  } else if (!camera.lensModel.empty() && !findLibraryLens(library, camera.lensModel)) {
    return "the lens " + camera.lensModel + " is not in the library";
  }
  if (auto problem = angleProblem(camera.angles.horizontal, "horizontal")) return problem;
  if (auto problem = angleProblem(camera.angles.vertical, "vertical")) return problem;
  if (auto problem = angleProblem(camera.angles.diagonal, "diagonal")) return problem;
  // A fitted lens of the library is the camera's only as long as it is on it: the planner says
  // why its angles give no lens, so that changing the lens loses no camera.
  if (camera.builtInLens && camera.builtInProjection == ProjectionKind::Fitted) {
    // The fit comes last because it works on the sensor's area and the three angles, which the
    // checks above have held to their bounds by now.
    return fitProblem(camera);
  }
  return std::nullopt;
}

std::optional<std::string> fitProblem(const LibraryCamera& camera) {
  const std::optional<LensFitAngles> angles = fitAnglesOf(camera);
  if (!angles) {
    return std::string(
        "a fitted lens needs the datasheet's horizontal, vertical and diagonal angles");
  }
  // Having all three angles is not enough: they must also agree with a lens over the sensor's
  // width and height, which only trying the fit can tell.
  if (!fitProjection(*angles).fit) {
    return std::string("the datasheet's angles at the wide end give no lens over this sensor");
  }
  return std::nullopt;
}

ProjectionKind lensProjection(const CameraLibrary& library, const LibraryCamera& camera) {
  if (camera.builtInLens) return camera.builtInProjection;
  if (const LibraryLens* lens = findLibraryLens(library, camera.lensModel)) {
    return lens->projection;
  }
  return ProjectionKind::Rectilinear;
}

std::optional<LensFitAngles> fitAnglesOf(const LibraryCamera& camera) {
  const LibraryAngles& a = camera.angles;
  if (!a.horizontal || !a.vertical || !a.diagonal) return std::nullopt;
  const SensorArea area = sensorArea(camera);
  // The values go in by position: horizontal, vertical, diagonal, then width and height. The
  // narrow ends play no part in the fit.
  return LensFitAngles{a.horizontal->wide, a.vertical->wide, a.diagonal->wide, area.width,
                       area.height};
}

std::optional<std::string> lensProblem(const LibraryLens& lens) {
  if (lens.model.empty()) return std::string("the lens has no model");
  if (lens.model.size() > LongestName || lens.maker.size() > LongestName) {
    return std::string("a model or maker is at most 200 bytes long");
  }
  // A fitted projection is not judged here, as its angles belong to the camera the lens is put on.
  return focalProblem(lens.focal);
}

std::string sensorText(const LibraryCamera& camera) {
  const SensorArea area = sensorArea(camera);
  const std::string sizes = numberText(area.width) + " × " + numberText(area.height) + " mm";
  if (const NamedFormat* format = findNamedFormat(camera.sensorFormat)) {
    return namedFormatText(*format) + " (" + sizes + ")";
  }
  return sizes;
}

std::string lensText(const CameraLibrary& library, const LibraryCamera& camera) {
  // A lens of a known projection says which; every catalogue lens is rectilinear.
  auto projected = [](ProjectionKind kind) {
    return kind == ProjectionKind::Rectilinear ? std::string()
                                               : ", " + std::string(projectionName(kind).key);
  };
  if (camera.builtInLens) {
    return rangeText(camera.builtInLens->shortest, camera.builtInLens->longest, " mm") +
           projected(camera.builtInProjection);
  }
  if (camera.lensModel.empty()) return "no lens chosen";
  const LibraryLens* lens = findLibraryLens(library, camera.lensModel);
  // The name is still shown when the lens is gone, so that the user sees which one is missing.
  if (!lens) return camera.lensModel + " (not in the library)";
  return lens->model + " (" + rangeText(lens->focal.shortest, lens->focal.longest, " mm") +
         projected(lens->projection) + ")";
}

std::string exactText(double value) {
  // Room for any finite double in fixed notation: the largest has 309 digits, the smallest 324
  // decimals. The conversion cannot run out of space, so only its end pointer is used.
  char text[400];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

std::string angleText(const AngleRange& angle) {
  return rangeText(angle.wide, angle.narrow, "°");
}

// A camera of the same model is overwritten whole and keeps its place in the list; a new one goes
// to the end. This keeps models unique within the library.
bool putCamera(CameraLibrary& library, LibraryCamera camera) {
  for (LibraryCamera& kept : library.cameras) {
    if (kept.model == camera.model) {
      kept = std::move(camera);
      return true;
    }
  }
  library.cameras.push_back(std::move(camera));
  return false;
}

bool putLens(CameraLibrary& library, LibraryLens lens) {
  for (LibraryLens& kept : library.lenses) {
    if (kept.model == lens.model) {
      kept = std::move(lens);
      return true;
    }
  }
  library.lenses.push_back(std::move(lens));
  return false;
}

std::optional<std::string> removeLibraryLens(CameraLibrary& library, std::string_view model) {
  std::size_t users = 0;
  const LibraryCamera* first = nullptr;
  for (const LibraryCamera& camera : library.cameras) {
    // A camera with a built-in lens does not count as a user, whatever its lensModel says, because
    // the built-in one is what it uses.
    if (!camera.builtInLens && camera.lensModel == model) {
      if (!first) first = &camera;
      ++users;
    }
  }
  if (first) {
    // Names the first user and counts the rest: with three cameras on the lens, the first being A,
    // it reads "is on A and 2 other cameras".
    return "The lens " + std::string(model) + " is on " +
           (users == 1 ? first->model
                       : first->model + " and " + std::to_string(users - 1) +
                             (users == 2 ? " other camera" : " other cameras")) +
           "; give them another lens first.";
  }
  // A model the library does not hold removes nothing and gives no problem.
  std::erase_if(library.lenses, [&](const LibraryLens& lens) { return lens.model == model; });
  return std::nullopt;
}

}  // namespace tarvisk
