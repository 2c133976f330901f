#pragma once

// The "Cameras…" window's camera as its boxes hold it, and the camera those texts make. The
// window shows a camera's draft, a person edits the texts, and cameraOf either gives the camera
// or the one sentence that says what to mend; nothing is taken half.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "library/CameraLibrary.h"

namespace tarvisk {

enum class LensChoice : std::size_t { BuiltIn, LibraryLens, NoLens };

struct CameraDraft {
  std::string model;
  std::string maker;
  CameraForm form = CameraForm::Box;
  std::size_t format = 0;  // 0: by its sizes; n: NamedFormats[n - 1]
  std::string sensorWidth;
  std::string sensorHeight;
  std::string pixelsAcross = "1920";
  std::string pixelsDown = "1080";
  LensChoice lens = LensChoice::BuiltIn;
  std::string focalLength = "2.8-12";                       // one f or a range
  ProjectionKind projection = ProjectionKind::Rectilinear;  // the built-in lens's
  std::string lensModel;
  std::string angleHorizontal;
  std::string angleVertical;
  std::string angleDiagonal;
  bool operator==(const CameraDraft&) const = default;
};

// The format list's texts: "Width × height", then "1/4-inch" … "1-inch".
std::vector<std::string> formatChoices();

CameraDraft draftOf(const LibraryCamera& camera);

struct DraftReading {
  std::optional<LibraryCamera> camera;
  std::string problem;  // why none, one sentence
};

// The lens is checked against the library's lenses.
DraftReading cameraOf(const CameraLibrary& library, const CameraDraft& draft);

// The sizes are typed only for a sensor chosen by no format.
inline bool draftTakesSizes(const CameraDraft& draft) {
  return draft.format == 0;
}

// A lens of the library as its boxes hold it.
struct LensDraft {
  std::string model;
  std::string maker;
  std::string focalLength;  // one f or a range
  ProjectionKind projection = ProjectionKind::Rectilinear;
  bool operator==(const LensDraft&) const = default;
};

LensDraft lensDraftOf(const LibraryLens& lens);

struct LensDraftReading {
  std::optional<LibraryLens> lens;
  std::string problem;
};

LensDraftReading lensOf(const LensDraft& draft);

// "1/2.8-inch at 1920 × 1080 px: 5.568 × 3.132 mm", for the line beside the format; empty when
// the texts give no area.
std::string draftAreaText(const CameraDraft& draft);

// What the datasheet's angles say against the sensor and the f (library/LibraryLensFit.h), for
// the line under the angles; empty while the texts make no camera, or there is nothing to say.
std::string draftAnglesText(const CameraLibrary& library, const CameraDraft& draft);

}  // namespace tarvisk
