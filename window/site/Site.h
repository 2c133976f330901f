#pragma once

// A site plan: every camera of one site, each a placement planned in the mounting planner.
//
// How the pieces meet: a Site is plain data. SiteFile reads and writes it as one JSON document;
// PlacementFigures computes a placement's figures by loading it into a mounting planner of its
// own, so every figure is the planner's, with its rounding; RecordingStorage (calc/storage) gives
// the storage. The catalogue tables must be loaded before a site is read or evaluated.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coverage/Shapes.h"
#include "engine/PlannerPlan.h"
#include "planning/DensityEditions.h"
#include "storage/BitrateEstimate.h"
#include "storage/Recorder.h"

namespace tarvisk {

inline constexpr double DefaultBitrate = 4.0;   // Mbit/s
inline constexpr double DefaultHoursADay = 24;  // a camera records all day
inline constexpr int DefaultRetentionDays = 30;

inline constexpr std::string_view FirstFloorName = "Floor 1";
// No site reaches this far from its plan's corner; a position beyond is a mistake.
inline constexpr double FarthestPosition = 100'000;  // m

// The keys of a file's object that this program does not know, in the file's order, each with
// its value as JSON text: they are written back unchanged, so that a newer program's additions
// survive a save by this one.
struct KeptKeys {
  std::vector<std::pair<std::string, std::string>> entries;
  bool empty() const { return entries.empty(); }
  bool operator==(const KeptKeys&) const = default;
};

// A point on a floor's plan in the plan's own units (a picture's pixels, an SVG's user units, a
// PDF page's points), from its top-left corner, y downwards.
struct PlanPoint {
  double x = 0;
  double y = 0;
  bool operator==(const PlanPoint&) const = default;
};

// The plan's scale: two points clicked on it and the distance between them, kept so that the
// scale can be checked and set again.
struct PlanScale {
  PlanPoint from;
  PlanPoint to;
  double distance = 0;  // m
  KeptKeys kept;
  bool operator==(const PlanScale&) const = default;
};

// Metres per plan unit; none for two points at one place or no distance.
std::optional<double> metresPerUnit(const PlanScale& scale);

// What stops a view on a floor, and the zones that must be seen, in metres as the placements'
// positions are (coverage/Shapes.h; the coverage itself is coverage/Coverage.h's).
struct FloorWall {
  coverage::Wall shape;
  KeptKeys kept;
  bool operator==(const FloorWall&) const = default;
};

struct FloorObstacle {
  coverage::Obstacle shape;
  KeptKeys kept;
  bool operator==(const FloorObstacle&) const = default;
};

struct FloorZone {
  std::string name;  // unique within its floor: "Entrance"
  coverage::Outline outline;
  std::string level;                   // a level of the site's edition it must get
  std::optional<double> targetHeight;  // m; none: each camera's own target height
  KeptKeys kept;
  bool operator==(const FloorZone&) const = default;
};

struct Floor {
  std::string name;
  // The plan's file, relative to the site file's folder with "/" between folders; empty for a
  // floor without a plan, drawn on a grid in metres.
  std::string planFile;
  int planPage = 1;  // the page of a PDF plan, from 1
  std::optional<PlanScale> scale;
  std::optional<double> north;  // degrees clockwise from the plan's up to north
  std::vector<FloorWall> walls;
  std::vector<FloorObstacle> obstacles;
  std::vector<FloorZone> zones;
  KeptKeys kept;
  bool operator==(const Floor&) const = default;
};

// A floor of that name, without a plan.
inline Floor floorNamed(std::string_view name) {
  Floor floor;
  floor.name = std::string(name);
  return floor;
}

// Where a placement stands on the drawing: metres from its floor's plan's top-left corner, x to
// the right and y downwards, and the way it looks, in degrees clockwise from the plan's up.
struct DrawingPosition {
  std::size_t floor = 0;
  double x = 0;
  double y = 0;
  double heading = 0;  // from 0 up to 360
  KeptKeys kept;
  bool operator==(const DrawingPosition&) const = default;
};

// Where a placement's bitrate comes from. A measured bitrate is typed too, and it rescales the
// estimates of every placement with the same camera.
enum class BitrateSource { Typed, Measured, Estimated };

// How a placement records: the bitrate typed or the settings it is estimated from. The frame
// rate is the task's (PlannerPlan::task.frameRate): one figure serves the motion and the storage.
struct Recording {
  BitrateSource source = BitrateSource::Typed;
  Codec codec = Codec::H264;
  Scene scene = Scene::Typical;
  bool smartCodec = false;
  bool operator==(const Recording&) const = default;
};

// One planned camera of a site.
struct Placement {
  std::string name;  // unique within its site: "Front door"
  int number = 0;    // unique within its site, from 1: shown beside it on the drawing
  PlannerPlan plan;  // its task is the level of the site's edition it must meet
  double bitrate = DefaultBitrate;  // typed or measured; unused while estimated
  double hoursADay = DefaultHoursADay;
  Recording recording;
  std::string notes;
  std::optional<DrawingPosition> position;  // none: not on the drawing
  KeptKeys kept;
  KeptKeys keptCamera;
  bool operator==(const Placement&) const = default;
};

// Who the site is for and who planned it, as the report's title page gives it.
struct SiteDetails {
  std::string client;
  std::string address;     // may run over several lines
  std::string designer;    // the person
  std::string company;     // the designer's company
  std::string revision;    // "A", "2", "draft 3"
  std::string dateIssued;  // YYYY-MM-DD or empty
  std::string notes;
  bool operator==(const SiteDetails&) const = default;
};

struct Site {
  std::string name;
  DensityStandard edition = DensityStandard::Iec2025;
  int retentionDays = DefaultRetentionDays;
  SiteDetails details;
  std::optional<Recorder> recorder;  // none: no recorder planned yet
  KeptKeys keptRecorder;             // the recorder's keys a newer program wrote
  std::vector<Floor> floors{floorNamed(FirstFloorName)};
  std::vector<Placement> placements;
  KeptKeys kept;
  bool operator==(const Site&) const = default;
};

// The level of `edition` named `name`; null for none of its levels.
const DensityLevel* levelNamed(const DensityEdition& edition, std::string_view name);

// The edition named as it names itself ("IEC 62676-4:2025"); none for a name of no edition.
std::optional<DensityStandard> editionNamed(std::string_view name);

// The task in another edition: its lowest level of at least the same density, or its highest
// level when none reaches that far; empty stays empty.
std::string taskInEdition(std::string_view task, DensityStandard from, DensityStandard to);

// The site's edition changes, and with it every task and every zone's level (taskInEdition).
void changeEdition(Site& site, DensityStandard edition);

// The number after the highest of the site's placements.
int nextNumber(const Site& site);

// A name no placement of the site has: `base`, else "base 2", "base 3", …
std::string unusedName(const Site& site, std::string_view base);

// Where a copy of the placement goes and what it is called: its series is the names of one base
// ("Loading bay", "Loading bay 2", …); the copy takes the number after the series' highest and
// stands after the series' last row.
struct SeriesCopy {
  std::string name;
  std::size_t row;
};
SeriesCopy nextInSeries(const Site& site, std::size_t row);

}  // namespace tarvisk
