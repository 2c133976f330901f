/*
 * Turns cameras and lenses of the library into the texts of edit boxes, and such texts back.
 * draftOf and lensDraftOf write them; cameraOf and lensOf read them field by field, put the
 * assembled record to the library's checks, and give either the record or a problem. The area line
 * needs only a format and the pixels, while the angles line needs a draft cameraOf accepts.
 * Nothing is kept between calls.
 */
#include "library/LibraryEditing.h"

#include <tuple>

#include "calculators/NumberText.h"
#include "library/LibraryCsv.h"
#include "library/LibraryLensFit.h"

namespace tarvisk {

namespace {

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Writes a range in a form the readers take back: 2.8 and 12 give "2.8-12", 4 and 4 give "4".
std::string rangeText(double from, double to) {
  return to == from ? exactText(from) : exactText(from) + "-" + exactText(to);
}

// Keeps a number only if the cast to int changes nothing: 1920.5 would become 1920, so it gives
// none. The bound is tested before the cast, as a larger double may not fit an int.
std::optional<int> wholeOf(const std::string& text) {
  const auto value = readDecimal(text);
  if (!value || *value > 1e9 || *value != static_cast<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

// A choice's position is the draft's format number, so the sizes entry stays first and the rest
// keep NamedFormats' order.
std::vector<std::string> formatChoices() {
  std::vector<std::string> choices{"Width × height"};
  for (const NamedFormat& format : NamedFormats) choices.push_back(namedFormatText(format));
  return choices;
}

CameraDraft draftOf(const LibraryCamera& camera) {
  CameraDraft draft;
  draft.model = camera.model;
  draft.maker = camera.maker;
  draft.form = camera.form;
  // Stays 0, the choice by sizes, when no name matches; a match at i = 2 gives 3.
  draft.format = 0;
  for (std::size_t i = 0; i < NamedFormats.size(); ++i) {
    if (NamedFormats[i].name == camera.sensorFormat) draft.format = i + 1;
  }
  const SensorArea area = sensorArea(camera);
  draft.sensorWidth = exactText(area.width);
  draft.sensorHeight = exactText(area.height);
  draft.pixelsAcross = std::to_string(camera.pixelsAcross);
  draft.pixelsDown = std::to_string(camera.pixelsDown);
  if (camera.builtInLens) {
    draft.lens = LensChoice::BuiltIn;
    draft.focalLength = rangeText(camera.builtInLens->shortest, camera.builtInLens->longest);
    draft.projection = camera.builtInProjection;
  } else {
    draft.lens = camera.lensModel.empty() ? LensChoice::NoLens : LensChoice::LibraryLens;
    // A fresh draft holds "2.8-12" here, which would otherwise show as this camera's own f.
    draft.focalLength.clear();
    draft.lensModel = camera.lensModel;
  }
  auto angle = [](const std::optional<AngleRange>& a) {
    return a ? rangeText(a->wide, a->narrow) : std::string();
  };
  draft.angleHorizontal = angle(camera.angles.horizontal);
  draft.angleVertical = angle(camera.angles.vertical);
  draft.angleDiagonal = angle(camera.angles.diagonal);
  return draft;
}

// Stops at the first fault, so a draft with several is mended one sentence at a time. The camera
// is built apart and moved into the reading last, so a refusal carries none of it.
DraftReading cameraOf(const CameraLibrary& library, const CameraDraft& draft) {
  DraftReading reading;
  auto refuse = [&](std::string why) {
    reading.problem = std::move(why) + ".";
    return reading;
  };
  LibraryCamera camera;
  camera.model = draft.model;
  camera.maker = draft.maker;
  camera.form = draft.form;
  if (camera.model.empty()) return refuse("Type the camera's model");
  const auto across = wholeOf(draft.pixelsAcross);
  const auto down = wholeOf(draft.pixelsDown);
  if (!across)
    return refuse("The pixels across " + inQuotes(draft.pixelsAcross) + " are not a whole number");
  if (!down)
    return refuse("The pixels down " + inQuotes(draft.pixelsDown) + " are not a whole number");
  camera.pixelsAcross = *across;
  camera.pixelsDown = *down;
  // A number past the end of the list falls to the sizes, which keeps the index inside
  // NamedFormats.
  if (draft.format > 0 && draft.format <= NamedFormats.size()) {
    camera.sensorFormat = std::string(NamedFormats[draft.format - 1].name);
  } else {
    const auto width = readDecimal(draft.sensorWidth);
    const auto height = readDecimal(draft.sensorHeight);
    if (!width || !height) {
      return refuse("Type the sensor's width and height in mm, or choose its format");
    }
    camera.sensorWidth = *width;
    camera.sensorHeight = *height;
  }
  // Only the chosen kind's texts are read: an f left in its box under NoLens neither counts nor
  // causes a refusal.
  switch (draft.lens) {
    case LensChoice::BuiltIn: {
      const auto range = readFocalRange(draft.focalLength);
      if (!range) {
        return refuse("The focal length " + inQuotes(draft.focalLength) +
                      " is not one f or a range, as 2.8-12");
      }
      camera.builtInLens = *range;
      camera.builtInProjection = draft.projection;
      break;
    }
    case LensChoice::LibraryLens:
      if (draft.lensModel.empty()) return refuse("Choose the lens of the library");
      camera.lensModel = draft.lensModel;
      break;
    case LensChoice::NoLens: break;
  }
  const std::tuple<const std::string*, std::string_view, std::optional<AngleRange>*> angles[] = {
      {&draft.angleHorizontal, "horizontal", &camera.angles.horizontal},
      {&draft.angleVertical, "vertical", &camera.angles.vertical},
      {&draft.angleDiagonal, "diagonal", &camera.angles.diagonal},
  };
  for (const auto& [text, which, angle] : angles) {
    // A blank box is no fault; that angle stays unset.
    if (text->find_first_not_of(' ') == std::string::npos) continue;
    *angle = readAngle(*text);
    if (!*angle) {
      return refuse("The " + std::string(which) + " angle " + inQuotes(*text) +
                    " is not one angle or a range, as 106-30");
    }
  }
  // fitProblem runs only on a camera cameraProblem has passed, and only for a Fitted projection.
  std::optional<std::string> problem = cameraProblem(library, camera);
  if (!problem && lensProjection(library, camera) == ProjectionKind::Fitted) {
    problem = fitProblem(camera);
  }
  if (problem) {
    std::string sentence = *problem;
    // Raises the first letter to open a sentence, as 'p' - 'a' + 'A' is 'P'; the sum presumes an
    // ASCII small letter there.
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    return refuse(sentence);
  }
  reading.camera = std::move(camera);
  return reading;
}

LensDraft lensDraftOf(const LibraryLens& lens) {
  return {lens.model, lens.maker, rangeText(lens.focal.shortest, lens.focal.longest),
          lens.projection};
}

LensDraftReading lensOf(const LensDraft& draft) {
  LensDraftReading reading;
  const auto range = readFocalRange(draft.focalLength);
  // A missing model is told before a bad f, though the f is read first.
  if (draft.model.empty()) {
    reading.problem = "Type the lens's model.";
  } else if (!range) {
    reading.problem =
        "The focal length " + inQuotes(draft.focalLength) + " is not one f or a range, as 2.8-12.";
  } else {
    LibraryLens lens{draft.model, draft.maker, *range, draft.projection};
    if (auto problem = lensProblem(lens)) {
      (*problem)[0] = static_cast<char>((*problem)[0] - 'a' + 'A');
      reading.problem = *problem + ".";
    } else {
      reading.lens = std::move(lens);
    }
  }
  return reading;
}

std::string draftAreaText(const CameraDraft& draft) {
  if (draft.format == 0 || draft.format > NamedFormats.size()) return {};
  const auto across = wholeOf(draft.pixelsAcross);
  const auto down = wholeOf(draft.pixelsDown);
  if (!across || !down) return {};
  const NamedFormat& format = NamedFormats[draft.format - 1];
  const SensorArea area = activeArea(format, *across, *down);
  return namedFormatText(format) + " at " + std::to_string(*across) + " × " +
         std::to_string(*down) + " px: " + numberText(area.width) + " × " +
         numberText(area.height) + " mm";
}

std::string draftAnglesText(const CameraLibrary& library, const CameraDraft& draft) {
  // Reads the whole draft, so a fault in any box cameraOf reads empties this line too.
  const DraftReading reading = cameraOf(library, draft);
  if (!reading.camera) return {};
  return checkAngles(library, *reading.camera).text;
}

}  // namespace tarvisk
