#pragma once

// The installer's own camera library: cameras and lenses kept beside the compiled-in catalogue,
// which stays as it is.
//
// How the pieces meet: a CameraLibrary is plain data. LibraryFile reads and writes it as one JSON
// document; LibraryCsv imports a maker's table into it and exports it; LibraryEditing turns the
// texts of the "Cameras…" window into a camera, with what is wrong with them. A camera's sensor is
// named by its type (sensors/NamedFormats.h) or given by its active area; sensorArea gives the
// area either way, so nobody else reads the two apart.

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/FocalRange.h"
#include "optics/LensProjection.h"
#include "sensors/NamedFormats.h"

namespace tarvisk {

enum class CameraForm { Box, Bullet, Dome, Turret, Fisheye, Ptz };
inline constexpr std::size_t CameraFormCount = 6;

// As the window lists them and the file and the CSV table write them.
inline constexpr std::array<std::string_view, CameraFormCount> CameraFormNames{
    "box", "bullet", "dome", "turret", "fisheye", "PTZ"};

std::string_view formName(CameraForm form);
// Any case: "Dome", "ptz"; none for another word.
std::optional<CameraForm> formNamed(std::string_view name);

// A datasheet's angle of view in degrees: at the lens's shortest and longest focal length, the
// same for a lens of one focal length.
struct AngleRange {
  double wide = 0;
  double narrow = 0;
  bool operator==(const AngleRange&) const = default;
};

struct LibraryAngles {
  std::optional<AngleRange> horizontal;
  std::optional<AngleRange> vertical;
  std::optional<AngleRange> diagonal;
  bool operator==(const LibraryAngles&) const = default;
};

struct LibraryLens {
  std::string model;
  std::string maker;
  FocalRange focal;
  // How it maps angles to the image; a fitted one is fitted to the datasheet angles of the camera
  // it is on, at their wide end.
  ProjectionKind projection = ProjectionKind::Rectilinear;
  bool operator==(const LibraryLens&) const = default;
};

struct LibraryCamera {
  std::string model;  // unique within its library
  std::string maker;
  CameraForm form = CameraForm::Box;
  std::string sensorFormat;  // a NamedFormat's name ("1/2.8"); empty: the sizes below
  double sensorWidth = 0;    // mm, the active area, when no format is named
  double sensorHeight = 0;
  int pixelsAcross = 1920;
  int pixelsDown = 1080;
  std::optional<FocalRange> builtInLens;  // none: a library lens, or no lens chosen
  ProjectionKind builtInProjection = ProjectionKind::Rectilinear;  // the built-in lens's
  std::string lensModel;  // a lens of the library, for a camera without its own
  LibraryAngles angles;
  bool operator==(const LibraryCamera&) const = default;
};

// The columns a maker's table was last imported with: for each field, the heading of its column.
enum class CsvField {
  Model,
  Maker,
  Form,
  Format,
  SensorWidth,
  SensorHeight,
  Pixels,  // "1920 × 1080" in one column
  PixelsAcross,
  PixelsDown,
  FocalRange,  // "2.8–12" or "4" in one column
  FocalMin,
  FocalMax,
  Lens,
  AngleHorizontal,
  AngleVertical,
  AngleDiagonal,
};
inline constexpr std::size_t CsvFieldCount = 16;
using CsvMapping = std::map<CsvField, std::string>;

struct CameraLibrary {
  std::vector<LibraryCamera> cameras;
  std::vector<LibraryLens> lenses;
  CsvMapping csvColumns;  // empty until a table was imported
  bool operator==(const CameraLibrary&) const = default;
};

// The sensor's active area: the named format's, following the pixels, or the sizes given.
SensorArea sensorArea(const LibraryCamera& camera);

// The focal lengths the camera's lens reaches: its own, or its library lens's; none for a camera
// without a lens, or whose lens the library no longer holds.
std::optional<FocalRange> lensRange(const CameraLibrary& library, const LibraryCamera& camera);

// The projection of the camera's lens, built-in or of the library; rectilinear without a lens.
ProjectionKind lensProjection(const CameraLibrary& library, const LibraryCamera& camera);

// The datasheet's angles at the wide end over the camera's sensor, which a fitted lens is fitted
// to; none unless all three are given.
std::optional<LensFitAngles> fitAnglesOf(const LibraryCamera& camera);

const LibraryCamera* findLibraryCamera(const CameraLibrary& library, std::string_view model);
const LibraryLens* findLibraryLens(const CameraLibrary& library, std::string_view model);

// What is wrong with the camera, one sentence without its model; none when nothing is. The lens
// is checked against the library's lenses.
std::optional<std::string> cameraProblem(const CameraLibrary& library, const LibraryCamera& camera);
std::optional<std::string> lensProblem(const LibraryLens& lens);
// What keeps the camera's datasheet angles from fitting a lens of the fitted kind; none when
// they fit.
std::optional<std::string> fitProblem(const LibraryCamera& camera);

// "1/2.8-inch (5.568 × 3.132 mm)", "5.6 × 3.1 mm".
std::string sensorText(const LibraryCamera& camera);
// "2.8–12 mm", "4 mm", "1.6 mm, equidistant", "KT-VZ31/8S (3.1–8 mm)", "no lens chosen".
std::string lensText(const CameraLibrary& library, const LibraryCamera& camera);
// The value in plain decimals, as short as reads back as the same double ("5.6", "100000"), for
// the texts a person edits and the tables read back.
std::string exactText(double value);

// "106°", "106–30°".
std::string angleText(const AngleRange& angle);

// Puts the camera in, in place of one of the same model; gives whether it replaced one.
bool putCamera(CameraLibrary& library, LibraryCamera camera);
bool putLens(CameraLibrary& library, LibraryLens lens);

// The lens out of the library; a lens some camera is on stays, and the problem says which.
std::optional<std::string> removeLibraryLens(CameraLibrary& library, std::string_view model);

// The bounds a library entry is held to, the planner's where it has one.
inline constexpr double LeastSensorSide = 0.5;
inline constexpr double MostSensorSide = 100;
inline constexpr int LeastPixels = 16;
inline constexpr int MostPixels = 100000;
inline constexpr double LeastFocalLength = 0.5;
inline constexpr double MostFocalLength = 1500;
inline constexpr double MostAngle = 360;  // a fisheye's horizontal angle may go round
inline constexpr std::size_t LongestName = 200;

}  // namespace tarvisk
