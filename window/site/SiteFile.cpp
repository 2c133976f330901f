/*
 * Turns the bytes of a site file into a Site, and a Site back into the file's text. On reading,
 * the size, the encoding and the JSON are checked first; then an older document is brought up to
 * the newest version and read in a fixed order: edition, floors, details, placements. The order
 * matters, because levels are looked up in the edition and a position is checked against the count
 * of floors. The nested readers share one problem text, so the first fault stands and no Site
 * comes back. Keys nobody asked for travel along as text and are written after the known ones.
 */
#include "site/SiteFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "Catalogue.h"
#include "calculators/NumberText.h"
#include "calculators/SensorFormats.h"
#include "coverage/PlanGeometry.h"
#include "engine/InputBounds.h"
#include "files/JsonText.h"
#include "optics/PlanProjection.h"
#include "planner/PlannerEntry.h"
#include "planning/MotionBlur.h"
#include "site/SiteFields.h"
#include "site/Utf8.h"

namespace tarvisk {

namespace {

// Read in the file's order, so that the keys it keeps are written back as they stood.
using Json = nlohmann::ordered_json;
using OrderedJson = nlohmann::ordered_json;

// The keys of the document.
constexpr const char* FormatKey = "format";
constexpr const char* VersionKey = "version";
constexpr const char* NameKey = "name";
constexpr const char* EditionKey = "density_edition";
constexpr const char* RetentionKey = "retention_days";
constexpr const char* PlacementsKey = "placements";
constexpr const char* CameraKey = "camera";
constexpr const char* LibraryModelKey = "library_model";
// The two lens keys come as a pair: readCamera refuses one without the other, and cameraJson
// writes both or neither.
constexpr const char* LibraryLensMinKey = "library_lens_f_min_mm";
constexpr const char* LibraryLensMaxKey = "library_lens_f_max_mm";
constexpr const char* CorridorKey = "corridor";
constexpr const char* CameraModelKey = "model";
constexpr const char* LensModelKey = "lens";
constexpr const char* SensorWidthKey = "sensor_width_mm";
constexpr const char* SensorHeightKey = "sensor_height_mm";
constexpr const char* PixelsKey = "pixels_across";
constexpr const char* ProjectionKey = "projection";
constexpr const char* DatasheetAnglesKey = "datasheet_angles_deg";
constexpr const char* TiltKey = "tilt_deg";
constexpr const char* LevelToMeetKey = "level_to_meet";
constexpr const char* ViewStartKey = "view_start_m";
constexpr const char* SpeedKey = "speed_m_s";
// readTask takes the speed under either key but refuses figures under both. It remembers which one
// was used, so that placementJson writes the same key again.
constexpr const char* SpeedKilometresKey = "speed_km_h";
constexpr const char* BitrateKey = "bitrate_mbit_s";
constexpr const char* HoursKey = "hours_a_day";
constexpr const char* FloorsKey = "floors";
constexpr const char* PlanFileKey = "plan_file";
constexpr const char* PlanPageKey = "plan_page";
constexpr const char* ScaleKey = "scale";
constexpr const char* ScaleFromKey = "from";
constexpr const char* ScaleToKey = "to";
constexpr const char* DistanceKey = "distance_m";
constexpr const char* NorthKey = "north_deg";
constexpr const char* NumberKey = "number";
constexpr const char* DrawingKey = "drawing";
constexpr const char* FloorKey = "floor";
constexpr const char* XKey = "x_m";
constexpr const char* YKey = "y_m";
constexpr const char* HeadingKey = "heading_deg";
constexpr const char* WallsKey = "walls";
constexpr const char* ObstaclesKey = "obstacles";
constexpr const char* ZonesKey = "zones";
// A wall's points are a path of at least two; the shapes under `outline_m` need at least three.
constexpr const char* PointsKey = "points_m";
constexpr const char* DoorsKey = "doors_m";
constexpr const char* OutlineKey = "outline_m";
constexpr const char* LevelNeededKey = "level_needed";
constexpr const char* ZoneHeightKey = "target_height_m";

// The site's details, its recorder and each placement's recording and notes: keys of version 2,
// read as their defaults when a file has none.
constexpr const char* ClientKey = "client";
constexpr const char* AddressKey = "address";
constexpr const char* DesignerKey = "designer";
constexpr const char* CompanyKey = "designer_company";
constexpr const char* RevisionKey = "revision";
constexpr const char* DateIssuedKey = "date_issued";
// Used in the site's own object and in each placement's, which are separate objects, so the two
// never meet.
constexpr const char* NotesKey = "notes";
constexpr const char* RecorderKey = "recorder";
constexpr const char* DisksKey = "disks";
constexpr const char* DiskSizeKey = "disk_size_tb";
constexpr const char* RaidKey = "raid";
constexpr const char* FillLimitKey = "fill_limit_percent";
constexpr const char* ChannelsKey = "channels";
constexpr const char* BandwidthKey = "bandwidth_mbit_s";
constexpr const char* BitrateSourceKey = "bitrate_source";
constexpr const char* CodecKey = "codec";
constexpr const char* SceneKey = "scene";
constexpr const char* SmartCodecKey = "smart_codec";

// The messages of readDocument, readFloors, readPlacement and readPoint spell out the figures of
// these limits, so a limit changed here needs its message changed as well.
constexpr int LongestRetention = 3650;  // ten years
constexpr double HighestBitrate = 1000;
// A page and a placement's number are read as long long and cast to int once they are within these
// limits, so the limits must stay within the range of int.
constexpr long long HighestPage = 100'000;
constexpr long long HighestNumber = 1'000'000;
// A plan far larger than any picture or page; a point beyond it is a mistake.
constexpr double FarthestPlanPoint = 10'000'000;

// A planner input the file holds as a number, judged as the planner judges its box.
struct PlanValue {
  const char* key;
  // A pointer to the member lets one row serve both ways: readPlacement stores through it and
  // placementJson reads through it, so the two cannot drift apart.
  double PlannerPlan::*field;
  const InputBound* bound;
  EntryKind kind;
};

// readPlacement needs every key of this table. A new row therefore makes files without its key
// unreadable, unless an upgrade step puts the key in.
constexpr PlanValue PlanValues[] = {
    {"focal_length_mm", &PlannerPlan::focalLength, &FocalLengthBound, EntryKind::Decimal},
    {"camera_height_m", &PlannerPlan::cameraHeight, &CameraHeightBound, EntryKind::Decimal},
    {"target_height_m", &PlannerPlan::targetHeight, &TargetHeightBound, EntryKind::Decimal},
    {"target_distance_m", &PlannerPlan::targetDistance, &TargetDistanceBound, EntryKind::Decimal},
};

// The task's inputs came after the first ones; a file without them reads their starting values.
struct TaskValue {
  // There is no kind here, unlike in PlanValue: readTask judges each of these as a decimal.
  const char* key;
  double TaskPlan::*field;
  const InputBound* bound;
};

// A row added here is read and written at once, and files that lack its key still open, because
// readTask leaves the field at its starting value.
constexpr TaskValue TaskValues[] = {
    {"person_height_m", &TaskPlan::personHeight, &PersonHeightBound},
    {"shutter_1_per_s", &TaskPlan::shutter, &ShutterBound},
    {"frame_rate_fps", &TaskPlan::frameRate, &FrameRateBound},
    {"blur_accepted_px", &TaskPlan::blurLimit, &BlurLimitBound},
    {"sideways_offset_m", &TaskPlan::offset, &OffsetBound},
};

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// A sentence's first letter made small to stand inside another; an abbreviation ("RAID") stays.
std::string lowerFirst(std::string_view text) {
  // The second letter decides: "RAID 5" has a capital A there and stays, while "A disk's size" has
  // a space and becomes "a disk's size". An empty text comes back empty.
  std::string lowered(text);
  const bool abbreviation = lowered.size() > 1 && lowered[1] >= 'A' && lowered[1] <= 'Z';
  if (!lowered.empty() && !abbreviation && lowered[0] >= 'A' && lowered[0] <= 'Z') {
    lowered[0] += 'a' - 'A';
  }
  return lowered;
}

// Reads one object of the document; the first fault it meets is the file's problem, told with
// where it is ("Placement "Gate": …").
class ObjectReader {
 public:
  // Only references to the object and the problem are held, so both must outlive the reader. The
  // problem must be empty at the start, or the reader counts as failed before it has read a key.
  ObjectReader(const Json& object, std::string where, std::string& problem)
      : object_(object), where_(std::move(where)), problem_(problem) {}

  // True also when another reader sharing the same problem text met the fault, such as one made by
  // `nested`.
  bool failed() const { return !problem_.empty(); }

  // Keeps the first fault and drops later ones, so a caller may read several keys before it
  // checks. The full stop is added here, so `what` comes without one. The result is always false,
  // which lets a bool reader return the call itself.
  bool fail(std::string_view what) {
    if (problem_.empty()) problem_ = where_ + std::string(what) + ".";
    return false;
  }

  // The value of a key the document must have, checked for its kind.
  const Json* need(const char* key, bool (Json::*kind)() const noexcept,
                   std::string_view kindName) {
    // The key is marked before it is looked up, so even a key of the wrong kind counts as asked
    // for. A null is found and then fails the check of its kind, unlike in `may`.
    asked_.insert(key);
    const auto found = object_.find(key);
    if (found == object_.end()) {
      fail("the key " + inQuotes(key) + " is missing");
      return nullptr;
    }
    return checked(key, *found, kind, kindName);
  }

  // The value of a key a file may lack, or whose null stands for none; null then.
  const Json* may(const char* key, bool (Json::*kind)() const noexcept, std::string_view kindName) {
    // A null pointer has two meanings here: nothing was given, or the value was of the wrong kind
    // and the problem is now set. Callers tell them apart with failed().
    asked_.insert(key);
    const auto found = object_.find(key);
    if (found == object_.end() || found->is_null()) return nullptr;
    return checked(key, *found, kind, kindName);
  }

  std::optional<std::string> text(const char* key) {
    const Json* value = need(key, &Json::is_string, "a text");
    if (!value) return std::nullopt;
    return shownText(key, value->get<std::string>());
  }

  std::string optionalText(const char* key) {
    // An empty text comes back for a missing key, for a null and for a fault alike, so the caller
    // has to ask failed() before it relies on the result.
    const Json* value = may(key, &Json::is_string, "a text");
    return value ? shownText(key, value->get<std::string>()).value_or("") : std::string();
  }

  // A text that may run over several lines (an address, notes): line breaks are its own, any
  // other control character is refused as in a one-line text.
  std::string multilineText(const char* key) {
    const Json* value = may(key, &Json::is_string, "a text");
    if (!value) return {};
    const std::string text = value->get<std::string>();
    // Each line is checked on its own, without its line break. For "a\nb" the pieces are 0 to 1
    // and 2 to 3, then `start` is 4 and the loop ends. The `<=` lets an empty text or an empty
    // last line through as one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
      const std::size_t end = std::min(text.find('\n', start), text.size());
      if (!shownText(key, text.substr(start, end - start))) return {};
      start = end + 1;
    }
    return text;
  }

  // A whole number, saturated at the ends of long long so that any bound check reads it right.
  static long long wholeNumber(const Json& value) {
    // The JSON library holds whole numbers of 0 and above as unsigned, up to 18446744073709551615.
    // A plain cast of such a value could turn it negative; here it becomes 9223372036854775807 and
    // fails an upper bound as it should. The value must already be known to be a whole number.
    if (value.is_number_unsigned()) {
      const auto u = value.get<std::uint64_t>();
      constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
      return u > largest ? std::numeric_limits<long long>::max() : static_cast<long long>(u);
    }
    return value.get<std::int64_t>();
  }

  // A planner input: a value the planner takes, within its bounds, kept as the file holds it
  // however many digits it has.
  std::optional<double> plannerValue(const Json& value, const char* key, const InputBound& bound,
                                     EntryKind kind) {
    const double number = kind == EntryKind::WholeNumber ? static_cast<double>(wholeNumber(value))
                                                         : value.get<double>();
    // A whole number is shown from its integer rather than from the double, which could not hold
    // every digit of a very large one.
    const std::string shown =
        kind == EntryKind::WholeNumber ? std::to_string(wholeNumber(value)) : numberText(number);
    // `lowestAllowed` decides whether the lowest value itself passes. The same flag then picks the
    // message: too small when this test failed, otherwise too large.
    const bool aboveLowest = bound.lowestAllowed ? number >= bound.lowest : number > bound.lowest;
    if (!aboveLowest || number > bound.highest) {
      fail(std::string(key) + " is " + shown + "; " +
           lowerFirst(aboveLowest ? bound.tooLarge : bound.tooSmall));
      return std::nullopt;
    }
    return number;
  }

  // A reader of an object inside this one, told as this one is.
  ObjectReader nested(const Json& object) const { return {object, where_, problem_}; }
  // Changes the words before later faults of this reader only. Readers made by `nested` earlier
  // hold their own copy of the old text.
  void rename(std::string where) { where_ = std::move(where); }

  // A key read without need or may.
  void known(const char* key) { asked_.insert(key); }

  // The keys of the object that nothing asked for: a newer program's, kept to be written back.
  KeptKeys kept() const {
    // Call this only after every known key of the object has been asked for: a key not asked for
    // yet would be reported as unknown and kept a second time beside the value read from it.
    KeptKeys keys;
    for (const auto& [key, value] : object_.items()) {
      if (!asked_.count(key)) {
        // Stored as compact JSON text, whatever the kind of the value. With the `replace` handler,
        // bytes that are not UTF-8 are replaced where the writer would otherwise throw.
        keys.entries.emplace_back(key, value.dump(-1, ' ', false, Json::error_handler_t::replace));
      }
    }
    return keys;
  }

 private:
  // A text reaches titles, tables and reports: a control character in it (a NUL, a line break)
  // would break them, so it is refused with the text shown.
  std::optional<std::string> shownText(const char* key, std::string text) {
    // The message shows the text with its control characters made visible, so that the fault
    // itself can be displayed without the trouble it reports.
    if (const auto control = firstControlCharacter(text)) {
      char code[8];
      // A code of four hex digits, such as U+000A, takes six characters and the closing NUL, which
      // fits the eight; snprintf would cut a longer one short.
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*control));
      fail("the key " + inQuotes(key) + " holds a control character (" + code +
           "): " + inQuotes(withControlsShown(text)));
      return std::nullopt;
    }
    return text;
  }

  const Json* checked(const char* key, const Json& value, bool (Json::*kind)() const noexcept,
                      std::string_view kindName) {
    // `kind` is one of the library's own tests, such as is_string, called on the value through the
    // member pointer. The pointer returned leads into the document and holds only while the
    // document is unchanged.
    if ((value.*kind)()) return &value;
    fail("the key " + inQuotes(key) + " must be " + std::string(kindName));
    return nullptr;
  }

  const Json& object_;
  std::string where_;
  std::string& problem_;
  // Each reader has its own set, so a key asked for in a nested object does not count as known in
  // the object around it.
  std::set<std::string, std::less<>> asked_;
};

// The camera as the own camera it becomes, named by its values.
std::string ownCameraText(PlanCamera camera) {
  // The camera was passed by value, so the names are cleared in the copy alone and planCameraText
  // describes it by its sizes.
  camera.cameraModel.clear();
  camera.lensModel.clear();
  return planCameraText(camera);
}

// A catalogue camera whose model the catalogue holds takes its figures from there; one it does
// not becomes an own camera with the sizes the file kept.
void resolveCamera(PlanCamera& camera, const std::string& placement,
                   std::vector<std::string>& notes) {
  // A library camera is planned with the values the file kept, whether or not this machine's
  // library holds it.
  if (!camera.libraryModel.empty()) {
    // The library model takes precedence: catalogue names standing beside it are dropped without a
    // note, and the sizes stay as they were read.
    camera.cameraModel.clear();
    camera.lensModel.clear();
    return;
  }
  // From here on the camera is not from the library, so a lens range read without a library model
  // has nothing to belong to.
  camera.libraryLens.reset();
  if (camera.cameraModel.empty()) {
    // A lens without a camera model is dropped too; this is an own camera, described by its sizes.
    camera.lensModel.clear();
    return;
  }
  const CameraSpec* spec = findCamera(camera.cameraModel);
  // A model that is not found and a sensor type without a known format both leave `format` null,
  // and both lead to the own camera below.
  const SensorFormat* format = spec ? sensorFormatOf(spec->SensorType) : nullptr;
  // The note is made before the names are cleared. `unknown` must be a text of its own, not a view
  // of one of the names cleared here; both calls build a new string for it.
  auto becomeOwn = [&](std::string_view unknown) {
    notes.push_back("Placement " + inQuotes(placement) + ": the " + std::string(unknown) +
                    " is not in the catalogue, so it is planned as an own camera of " +
                    ownCameraText(camera) + ".");
    camera.cameraModel.clear();
    camera.lensModel.clear();
  };
  if (!format) return becomeOwn("camera " + camera.cameraModel);
  // An `FMin` of "0" marks a camera that takes a separate lens. With any other value the lens is
  // built in, so a lens named in the file is left out with a note and the camera keeps its
  // catalogue model.
  if (spec->FMin != "0") {
    if (!camera.lensModel.empty()) {
      notes.push_back("Placement " + inQuotes(placement) + ": " + camera.cameraModel +
                      " has a built-in lens, so the lens " + camera.lensModel + " is left out.");
      camera.lensModel.clear();
    }
  } else if (!camera.lensModel.empty() && !findLens(camera.lensModel)) {
    return becomeOwn("lens " + camera.lensModel);
  }
  // The catalogue wins over the file: the sizes and pixels that readCamera took from the file are
  // overwritten. An own camera has returned before this point and keeps its own, and its
  // projection as well.
  camera.sensorWidth = format->Width;
  camera.sensorHeight = format->Height;
  camera.pixels = spec->PixelsA;
  if (camera.projection != ProjectionKind::Rectilinear) {
    notes.push_back("Placement " + inQuotes(placement) + ": the catalogue's lenses are " +
                    "rectilinear, so the projection " +
                    inQuotes(projectionName(camera.projection).key) + " is left out.");
    camera.projection = ProjectionKind::Rectilinear;
    // The angles go with the projection they were typed for, so that the catalogue camera carries
    // no remains of it.
    camera.datasheetAngles = {};
  }
}

// The lens's projection, rectilinear when the file names none; a fitted one with the three
// datasheet angles it is fitted to, each one an angle of view. Angles that give no lens are
// read as they are: the planner says so, and a person's typing is never lost.
bool readProjection(ObjectReader& camera, PlanCamera& read) {
  const Json* projection = camera.may(ProjectionKey, &Json::is_string, "a text");
  // `may` gives null for a wrong kind too, so the fault is ruled out first; after that a null can
  // only mean that the file names no projection.
  if (camera.failed()) return false;
  if (!projection) return true;
  const std::string name = projection->get<std::string>();
  const std::optional<ProjectionKind> kind = projectionNamed(name);
  if (!kind) {
    // The known names are listed from the same table that defines them, so a projection added
    // there shows up in this message by itself.
    std::string known;
    for (const ProjectionName& each : ProjectionNames) {
      known += (known.empty() ? "" : ", ") + std::string(each.key);
    }
    return camera.fail("the projection " + inQuotes(withControlsShown(name)) +
                       " is not one Tarvisk knows (" + known + ")");
  }
  read.projection = *kind;
  // Angles typed for a fit stay with the camera while another projection is chosen.
  const Json* angles = *kind == ProjectionKind::Fitted
                           ? camera.need(DatasheetAnglesKey, &Json::is_array, "a list")
                           : camera.may(DatasheetAnglesKey, &Json::is_array, "a list");
  // For a fitted lens a missing list is already a fault and gives false here. For the others it
  // only means that there are no angles, which is fine.
  if (!angles) return !camera.failed();
  // The count is checked before the loop indexes the list: reading past the end of a constant JSON
  // array is undefined.
  if (angles->size() != 3) {
    return camera.fail(std::string(DatasheetAnglesKey) +
                       " must list three angles: across, down and over the diagonal");
  }
  for (std::size_t i = 0; i < 3; ++i) {
    const Json& angle = (*angles)[i];
    if (!angle.is_number()) {
      return camera.fail(std::string(DatasheetAnglesKey) + " must list numbers");
    }
    const double degrees = angle.get<double>();
    // Both ends are left out: 0 and 360 are refused, 0.1 and 359.9 pass.
    if (!(degrees > 0 && degrees < 360)) {
      return camera.fail(std::string(DatasheetAnglesKey) + " holds " + numberText(degrees) +
                         "; an angle of view is above 0 and below 360°");
    }
    read.datasheetAngles[i] = degrees;
  }
  return true;
}

// Reads the camera as the file has it; readPlacement hands the result to resolveCamera later,
// which may replace its figures. `kept` is set only when the whole camera was read.
std::optional<PlanCamera> readCamera(ObjectReader& placement, KeptKeys& kept) {
  const Json* object = placement.need(CameraKey, &Json::is_object, "an object");
  if (!object) return std::nullopt;
  ObjectReader camera = placement.nested(*object);
  PlanCamera read;
  read.cameraModel = camera.optionalText(CameraModelKey);
  read.lensModel = camera.optionalText(LensModelKey);
  const Json* width = camera.need(SensorWidthKey, &Json::is_number, "a number");
  const Json* height = camera.need(SensorHeightKey, &Json::is_number, "a number");
  const Json* pixels = camera.need(PixelsKey, &Json::is_number_integer, "a whole number");
  // This one check covers the two texts and the three needed values. It has to come before the
  // pointers are dereferenced, since any of them may be null after a fault.
  if (camera.failed()) return std::nullopt;
  const auto w = camera.plannerValue(*width, SensorWidthKey, SensorWidthBound, EntryKind::Decimal);
  const auto h =
      camera.plannerValue(*height, SensorHeightKey, SensorHeightBound, EntryKind::Decimal);
  const auto across = camera.plannerValue(*pixels, PixelsKey, PixelsBound, EntryKind::WholeNumber);
  if (!w || !h || !across) return std::nullopt;
  read.sensorWidth = *w;
  read.sensorHeight = *h;
  // The bound has been checked by now, so the cast works on a number the planner accepts.
  read.pixels = static_cast<int>(*across);
  if (!readProjection(camera, read)) return std::nullopt;
  read.libraryModel = camera.optionalText(LibraryModelKey);
  const Json* shortest = camera.may(LibraryLensMinKey, &Json::is_number, "a number");
  const Json* longest = camera.may(LibraryLensMaxKey, &Json::is_number, "a number");
  if (const Json* turned = camera.may(CorridorKey, &Json::is_boolean, "true or false")) {
    read.corridor = turned->get<bool>();
  }
  // Needed before the pair is judged: a focal length of the wrong kind gives null, just as a
  // missing one does.
  if (camera.failed()) return std::nullopt;
  if (shortest && longest) {
    const auto from =
        camera.plannerValue(*shortest, LibraryLensMinKey, FocalLengthBound, EntryKind::Decimal);
    const auto to =
        camera.plannerValue(*longest, LibraryLensMaxKey, FocalLengthBound, EntryKind::Decimal);
    if (!from || !to) return std::nullopt;
    // Equal ends are accepted, so a lens with one focal length is written with the same number
    // twice.
    if (*to < *from) {
      camera.fail("the library lens's shortest focal length comes first");
      return std::nullopt;
    }
    read.libraryLens = FocalRange{*from, *to};
  } else if (shortest || longest) {
    camera.fail("the library lens needs both its shortest and its longest focal length");
    return std::nullopt;
  }
  // Taken last, when each camera key has been asked for, so that only unknown keys remain.
  kept = camera.kept();
  return read;
}

// A number above 0 and up to `upper`, or the fault told as `what`.
std::optional<double> positiveUpTo(ObjectReader& reader, const char* key, double upper,
                                   std::string_view what, std::optional<double> fallback) {
  // With a fallback the key is optional, as for the bitrate and the hours. Without one it is
  // needed, as for the scale's distance. A null in the file counts as a missing key either way.
  const Json* value = reader.may(key, &Json::is_number, "a number");
  if (!value) {
    if (reader.failed()) return std::nullopt;
    if (!fallback) reader.fail("the key " + inQuotes(key) + " is missing");
    return fallback;
  }
  const double number = value->get<double>();
  if (number > 0 && number <= upper) return number;
  reader.fail(std::string(key) + " is " + numberText(number) + "; " + std::string(what));
  return std::nullopt;
}

// A word of a fixed list ("H.265"), or the fault naming the list.
template <typename Value>
bool readChoice(ObjectReader& reader, const char* key,
                std::optional<Value> (*named)(std::string_view), std::string_view choices,
                Value& value) {
  // A missing word leaves `value` untouched, so the caller's starting value stands. That counts as
  // success; only a fault gives false.
  const Json* text = reader.may(key, &Json::is_string, "a text");
  if (!text) return !reader.failed();
  const auto chosen = named(text->get<std::string>());
  if (!chosen) {
    return reader.fail("the key " + inQuotes(key) + " is " + inQuotes(text->get<std::string>()) +
                       "; it is one of " + std::string(choices));
  }
  value = *chosen;
  return true;
}

// Fills the placement directly, even when a later key fails. That does no harm, because
// readPlacement drops the whole placement on false.
bool readRecording(ObjectReader& placement, Placement& read) {
  Recording& recording = read.recording;
  if (!readChoice(placement, BitrateSourceKey, &bitrateSourceNamed, "typed, measured, estimated",
                  recording.source) ||
      !readChoice(placement, CodecKey, &codecNamed, "H.264, H.265, MJPEG", recording.codec) ||
      !readChoice(placement, SceneKey, &sceneNamed, "simple, typical, complex", recording.scene)) {
    return false;
  }
  // A value of the wrong kind is not noticed here: it leaves the pointer null and the problem set,
  // and the failed() at the end turns that into false.
  if (const Json* smart = placement.may(SmartCodecKey, &Json::is_boolean, "true or false")) {
    recording.smartCodec = smart->get<bool>();
  }
  read.notes = placement.multilineText(NotesKey);
  return !placement.failed();
}

// A number of the recorder held to its field's bound; the fault told with the key.
std::optional<double> recorderValue(ObjectReader& recorder, const char* key,
                                    const FieldBound& bound, double fallback) {
  // `bound.whole` picks both the test and its words, so 4.5 disks is refused as no whole number
  // before the bound is looked at.
  const Json* value = recorder.may(key, bound.whole ? &Json::is_number_integer : &Json::is_number,
                                   bound.whole ? "a whole number" : "a number");
  if (!value) return recorder.failed() ? std::nullopt : std::optional<double>(fallback);
  const double number =
      bound.whole ? static_cast<double>(ObjectReader::wholeNumber(*value)) : value->get<double>();
  // The fault is a full sentence from fieldFault, turned into the second half of this one: for 65
  // disks the message begins "disks is 65; the number of disks".
  if (auto fault = fieldFault(bound, number)) {
    fault->pop_back();  // the full stop: fail ends the sentence
    recorder.fail(std::string(key) + " is " + numberText(number) + "; " + lowerFirst(*fault));
    return std::nullopt;
  }
  return number;
}

// Reads the texts first and then the recorder. A file without a recorder, or with null, succeeds
// and leaves `site.recorder` as it was.
bool readDetails(ObjectReader& top, Site& site) {
  SiteDetails& details = site.details;
  details.client = top.optionalText(ClientKey);
  details.address = top.multilineText(AddressKey);
  details.designer = top.optionalText(DesignerKey);
  details.company = top.optionalText(CompanyKey);
  details.revision = top.optionalText(RevisionKey);
  details.dateIssued = top.optionalText(DateIssuedKey);
  details.notes = top.multilineText(NotesKey);
  // optionalText and multilineText give an empty text on a fault, and an empty date is fine to
  // dateFault, so a fault has to be caught before the date is judged.
  if (top.failed()) return false;
  if (auto fault = dateFault(details.dateIssued)) {
    std::string said = lowerFirst(*fault);
    if (!said.empty() && said.back() == '.') said.pop_back();
    return top.fail(said);
  }
  const Json* object = top.may(RecorderKey, &Json::is_object, "an object");
  if (!object) return !top.failed();
  ObjectReader reader = top.nested(*object);
  reader.rename("Recorder: ");
  Recorder recorder;
  // The starting values of a new Recorder are the fallbacks, so a file may give only some of the
  // keys. All five are read before any is checked; the first fault is still the one told.
  const auto disks = recorderValue(reader, DisksKey, DisksField, recorder.disks);
  const auto size = recorderValue(reader, DiskSizeKey, DiskSizeField, recorder.diskTerabytes);
  const auto fill = recorderValue(reader, FillLimitKey, FillLimitField, recorder.fillLimit);
  const auto channels = recorderValue(reader, ChannelsKey, ChannelsField, recorder.channels);
  const auto bandwidth = recorderValue(reader, BandwidthKey, BandwidthField, recorder.bandwidth);
  if (!readChoice(reader, RaidKey, &raidNamed, "none, RAID 1, RAID 5, RAID 6, RAID 10",
                  recorder.raid)) {
    return false;
  }
  if (!disks || !size || !fill || !channels || !bandwidth) return false;
  recorder.disks = static_cast<int>(*disks);
  recorder.diskTerabytes = *size;
  recorder.fillLimit = *fill;
  recorder.channels = static_cast<int>(*channels);
  recorder.bandwidth = *bandwidth;
  // Runs once every value has been read, because a RAID level's rule concerns the recorder as a
  // whole and not one key.
  if (auto fault = recorderFault(recorder)) {
    std::string said = lowerFirst(*fault);
    if (!said.empty() && said.back() == '.') said.pop_back();
    return reader.fail(said);
  }
  // Stored only at the end, so the site never holds a recorder that broke a rule.
  site.recorder = recorder;
  site.keptRecorder = reader.kept();
  return true;
}

// Declared here because detailsJson needs it; it is defined with the other writers below.
void writeKept(OrderedJson& json, const KeptKeys& kept);

// The counterpart of readDetails. Empty texts are written too, so these keys are present in every
// file written.
void detailsJson(const Site& site, OrderedJson& document) {
  const SiteDetails& details = site.details;
  document[ClientKey] = details.client;
  document[AddressKey] = details.address;
  document[DesignerKey] = details.designer;
  document[CompanyKey] = details.company;
  document[RevisionKey] = details.revision;
  document[DateIssuedKey] = details.dateIssued;
  document[NotesKey] = details.notes;
  if (!site.recorder) {
    // A null, which readDetails takes as no recorder.
    document[RecorderKey] = OrderedJson();
    return;
  }
  const Recorder& recorder = *site.recorder;
  OrderedJson json = OrderedJson::object();
  json[DisksKey] = recorder.disks;
  json[DiskSizeKey] = recorder.diskTerabytes;
  json[RaidKey] = raidName(recorder.raid);
  json[FillLimitKey] = recorder.fillLimit;
  json[ChannelsKey] = recorder.channels;
  json[BandwidthKey] = recorder.bandwidth;
  // Must follow the known keys: writeKept skips a key that is already there, so the recorder's own
  // values win.
  writeKept(json, site.keptRecorder);
  document[RecorderKey] = std::move(json);
}

void recordingJson(const Placement& placement, OrderedJson& json) {
  json[BitrateSourceKey] = bitrateSourceName(placement.recording.source);
  json[CodecKey] = codecName(placement.recording.codec);
  json[SceneKey] = sceneName(placement.recording.scene);
  json[SmartCodecKey] = placement.recording.smartCodec;
  json[NotesKey] = placement.notes;
}

// The edition decides which level names are allowed, so it must be the site's own, read before any
// placement.
bool readTask(ObjectReader& placement, const DensityEdition& edition, TaskPlan& task) {
  task.levelToMeet = placement.optionalText(LevelToMeetKey);
  if (placement.failed()) return false;
  if (!task.levelToMeet.empty() && !levelNamed(edition, task.levelToMeet)) {
    return placement.fail("the level to meet " + inQuotes(task.levelToMeet) +
                          " is not a level of " + std::string(edition.name));
  }
  if (const Json* start = placement.may(ViewStartKey, &Json::is_number, "a number")) {
    // plannerValue gives none only when it has set the problem, so an empty `viewStart` after this
    // line is a fault and not a missing key.
    task.viewStart =
        placement.plannerValue(*start, ViewStartKey, ViewStartBound, EntryKind::Decimal);
    if (!task.viewStart) return false;
  }
  // A missing key keeps the starting value of the TaskPlan. A value of the wrong kind passes this
  // loop as missing, and the failed() after it ends the reading.
  for (const TaskValue& input : TaskValues) {
    if (const Json* value = placement.may(input.key, &Json::is_number, "a number")) {
      const auto number =
          placement.plannerValue(*value, input.key, *input.bound, EntryKind::Decimal);
      if (!number) return false;
      task.*input.field = *number;
    }
  }
  const Json* metres = placement.may(SpeedKey, &Json::is_number, "a number");
  const Json* kilometres = placement.may(SpeedKilometresKey, &Json::is_number, "a number");
  if (placement.failed()) return false;
  // With two figures there is no telling which one holds. A null under one of the keys does not
  // count as a figure.
  if (metres && kilometres) {
    return placement.fail("the speed is given both in m/s and in km/h");
  }
  if (metres || kilometres) {
    const char* key = metres ? SpeedKey : SpeedKilometresKey;
    const auto speed =
        placement.plannerValue(metres ? *metres : *kilometres, key, SpeedBound, EntryKind::Decimal);
    if (!speed) return false;
    // SpeedBound judges the number as it is written, whatever its unit; this second check compares
    // it after conversion. Only the comparison converts, and the message shows the figure from the
    // file.
    if (*speed * (kilometres ? KilometresPerHour : 1) > MostMetresPerSecond) {
      return placement.fail(std::string(key) + " is " + numberText(*speed) + "; " +
                            lowerFirst(SpeedBound.tooLarge));
    }
    // Kept in the unit of the file together with the flag, so that writing it back involves no
    // conversion and no rounding.
    task.speed = *speed;
    task.speedInKilometresPerHour = kilometres != nullptr;
  }
  return true;
}

// A number from `lowest` up to `highest` (below it, for `belowHighest`), or the fault told as
// `what`. A key the file lacks is none, without a fault, unless `needed`.
enum class Upper { Included, Excluded };
// Needed makes a missing key a fault, Optional makes it an empty result.
enum class Presence { Needed, Optional };

std::optional<double> numberWithin(ObjectReader& reader, const char* key, double lowest,
                                   double highest, Upper upper, std::string_view what,
                                   Presence presence = Presence::Needed) {
  // An empty result for an optional key may mean a missing key or a fault; readFloors asks
  // failed() after it for that reason.
  const Json* value = presence == Presence::Needed ? reader.need(key, &Json::is_number, "a number")
                                                   : reader.may(key, &Json::is_number, "a number");
  if (!value) return std::nullopt;
  const double number = value->get<double>();
  // The lowest value is always allowed. `Excluded` suits angles: of a full turn 0 passes and 360
  // does not, so each direction has one way of being written.
  const bool inside =
      number >= lowest && (upper == Upper::Included ? number <= highest : number < highest);
  if (inside) return number;
  reader.fail(std::string(key) + " is " + numberText(number) + "; " + std::string(what));
  return std::nullopt;
}

// A whole number from `lowest` to `highest`, or the fault told as `what`; none for a key the
// file lacks.
std::optional<long long> wholeWithin(ObjectReader& reader, const char* key, long long lowest,
                                     long long highest, std::string_view what) {
  // Compared as long long, before the caller narrows it to int. An empty result is also what a
  // fault gives, so callers ask failed() next.
  const Json* value = reader.may(key, &Json::is_number_integer, "a whole number");
  if (!value) return std::nullopt;
  const long long number = ObjectReader::wholeNumber(*value);
  if (number >= lowest && number <= highest) return number;
  reader.fail(std::string(key) + " is " + std::to_string(number) + "; " + std::string(what));
  return std::nullopt;
}

// A point of the plan, written [x, y] in the plan's units.
std::optional<PlanPoint> readPoint(ObjectReader& reader, const char* key) {
  const Json* value = reader.need(key, &Json::is_array, "a list of two numbers, [x, y]");
  if (!value) return std::nullopt;
  // The size comes first in the condition, so the two elements are looked at only when they exist.
  if (value->size() != 2 || !(*value)[0].is_number() || !(*value)[1].is_number()) {
    reader.fail("the key " + inQuotes(key) + " must be a list of two numbers, [x, y]");
    return std::nullopt;
  }
  const PlanPoint point{(*value)[0].get<double>(), (*value)[1].get<double>()};
  // Negative coordinates are allowed to the same distance, and a point exactly at the limit
  // passes.
  if (std::abs(point.x) > FarthestPlanPoint || std::abs(point.y) > FarthestPlanPoint) {
    reader.fail(std::string(key) +
                " lies beyond any plan, more than 10000000 units from its "
                "corner");
    return std::nullopt;
  }
  return point;
}

// The scale is built apart and handed to the floor only when complete; without the key, or with
// null, the floor has none and that is no fault.
bool readScale(ObjectReader& floor, Floor& read) {
  const Json* object = floor.may(ScaleKey, &Json::is_object, "an object");
  if (!object) return !floor.failed();
  ObjectReader scale = floor.nested(*object);
  PlanScale kept;
  const auto from = readPoint(scale, ScaleFromKey);
  // The second point is not read after a fault in the first, so the one test of `to` covers both.
  const auto to = from ? readPoint(scale, ScaleToKey) : std::nullopt;
  if (!to) return false;
  const auto distance =
      positiveUpTo(scale, DistanceKey, FarthestPosition,
                   "the scale's distance is above 0 and up to 100 km", std::nullopt);
  if (!distance) return false;
  kept.from = *from;
  kept.to = *to;
  kept.distance = *distance;
  // Two equal points have no length to divide the distance by, and metresPerUnit then gives
  // nothing.
  if (!metresPerUnit(kept)) {
    return scale.fail("the scale's two points are one point, so they give no scale");
  }
  kept.kept = scale.kept();
  read.scale = std::move(kept);
  return true;
}

// A list of points [[x, y], …] in metres, as `what` ("wall 2") has them; at least `fewest`.
std::optional<coverage::Outline> readPoints(ObjectReader& reader, const char* key,
                                            const std::string& what, std::size_t fewest,
                                            const char* noun) {
  const Json* list = reader.need(key, &Json::is_array, "a list of points, [[x, y], …]");
  if (!list) return std::nullopt;
  // Counts the points as listed, equal ones included. A wall with one point gives "wall 2 has 1
  // point; a wall has at least 2".
  if (list->size() < fewest) {
    reader.fail(what + " has " + std::to_string(list->size()) +
                (list->size() == 1 ? " point; " : " points; ") + noun + " has at least " +
                std::to_string(fewest));
    return std::nullopt;
  }
  coverage::Outline points;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& point = (*list)[i];
    // Counted from 1 for the person reading the message, while the list is indexed from 0.
    const std::string which = "point " + std::to_string(i + 1) + " of " + what;
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      reader.fail(which + " must be a list of two numbers, [x, y] in metres");
      return std::nullopt;
    }
    const coverage::Xy read{point[0].get<double>(), point[1].get<double>()};
    if (std::abs(read.x) > FarthestPosition || std::abs(read.y) > FarthestPosition) {
      reader.fail(which + " lies beyond 100 km of the plan's corner");
      return std::nullopt;
    }
    points.push_back(read);
  }
  return points;
}

// The doors of a wall, [[from, width], …] in metres along it; none without the key.
bool readDoors(ObjectReader& reader, const std::string& what, std::vector<coverage::Door>& doors) {
  const Json* list = reader.may(DoorsKey, &Json::is_array, "a list of doors, [[from, width], …]");
  // A null from `may` is a wall without doors unless the problem is set.
  if (!list) return !reader.failed();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& door = (*list)[i];
    const std::string which = "door " + std::to_string(i + 1) + " of " + what;
    if (!door.is_array() || door.size() != 2 || !door[0].is_number() || !door[1].is_number()) {
      return reader.fail(which +
                         " must be a list of two numbers, [from, width] in metres along the wall");
    }
    const coverage::Door read{door[0].get<double>(), door[1].get<double>()};
    // Both numbers may be 0. The upper limit keeps a door within the distance allowed to the
    // points of a wall.
    if (read.from < 0 || read.from > FarthestPosition || read.width < 0 ||
        read.width > FarthestPosition) {
      return reader.fail(which + " must start 0 m or more along the wall and be 0 m or more wide");
    }
    doors.push_back(read);
  }
  return true;
}

// The objects of a list a floor may hold, each read by `read` as "noun N"; none without the key.
bool readEach(ObjectReader& floor, const char* key, const char* noun,
              const std::function<bool(ObjectReader&, const std::string&)>& read) {
  // Stops at the first entry that fails. Entries read before it stay in the floor, which
  // readFloors then drops.
  const Json* list = floor.may(key, &Json::is_array, "a list");
  if (!list) return !floor.failed();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string what = std::string(noun) + " " + std::to_string(i + 1);
    // The entry's reader is made before the entry is known to be an object. Making it only stores
    // a reference; nothing is looked up until the check on the next line has passed.
    ObjectReader entry = floor.nested((*list)[i]);
    if (!(*list)[i].is_object()) return floor.fail(what + " must be an object");
    if (!read(entry, what)) return false;
  }
  return true;
}

// The walls, obstacles and zones of a floor, in metres as its placements' positions are.
bool readShapes(ObjectReader& floor, Floor& read, const DensityEdition& edition) {
  // Walls, obstacles and zones are read in turn, each only if the one before it went well. Each
  // entry's kept keys are taken after its known keys have been asked for.
  const bool walls =
      readEach(floor, WallsKey, "wall", [&](ObjectReader& entry, const std::string& what) {
        FloorWall wall;
        auto points = readPoints(entry, PointsKey, what, 2, "a wall");
        if (!points || !readDoors(entry, what, wall.shape.doors)) return false;
        wall.shape.points = std::move(*points);
        wall.kept = entry.kept();
        read.walls.push_back(std::move(wall));
        return true;
      });
  if (!walls) return false;
  const bool obstacles =
      readEach(floor, ObstaclesKey, "obstacle", [&](ObjectReader& entry, const std::string& what) {
        auto outline = readPoints(entry, OutlineKey, what, 3, "an obstacle");
        if (!outline) return false;
        read.obstacles.push_back({{std::move(*outline)}, entry.kept()});
        return true;
      });
  if (!obstacles) return false;
  // The names are collected for one floor at a time, so zones on different floors may share a
  // name.
  std::set<std::string, std::less<>> names;
  return readEach(floor, ZonesKey, "zone", [&](ObjectReader& entry, const std::string& number) {
    FloorZone zone;
    const auto name = entry.text(NameKey);
    if (!name) return false;
    // Until the name is known the zone is told by its number, "zone 2"; after this the messages
    // use its quoted name.
    if (name->empty()) return entry.fail(number + " has no name");
    zone.name = *name;
    const std::string what = "zone " + inQuotes(zone.name);
    if (!names.insert(zone.name).second)
      return entry.fail("two zones are named " + inQuotes(zone.name));
    auto outline = readPoints(entry, OutlineKey, what, 3, "a zone");
    if (!outline) return false;
    // readPoints only counted the points and checked their range. Here the shape itself is judged:
    // three equal points pass the count but have fewer than 3 points apart.
    switch (coverage::outlineFault(*outline)) {
      case coverage::OutlineFault::None: break;
      case coverage::OutlineFault::TooFewPoints:
        return entry.fail(what + " has fewer than 3 points apart; a zone has at least 3");
      case coverage::OutlineFault::NoArea:
        return entry.fail(what + " has no area: its points lie on one line");
      case coverage::OutlineFault::EdgesCross:
        return entry.fail("the edges of " + what + " cross each other");
    }
    zone.outline = std::move(*outline);
    const auto level = entry.text(LevelNeededKey);
    if (!level) return false;
    // The level has to exist in the edition of the site, which is why the edition is read before
    // the floors.
    if (!levelNamed(edition, *level)) {
      return entry.fail("the level " + inQuotes(*level) + " that " + what +
                        " needs is not a level of " + std::string(edition.name));
    }
    zone.level = *level;
    if (const Json* height = entry.may(ZoneHeightKey, &Json::is_number, "a number")) {
      const double metres = height->get<double>();
      if (!(metres >= TargetHeightBound.lowest && metres <= TargetHeightBound.highest)) {
        return entry.fail("the target height of " + what + " is " + numberText(metres) + " m; " +
                          lowerFirst(TargetHeightBound.tooLarge));
      }
      zone.targetHeight = metres;
    }
    // Catches a target height of the wrong kind, which gave a null pointer above just as a missing
    // one does.
    if (entry.failed()) return false;
    zone.kept = entry.kept();
    read.zones.push_back(std::move(zone));
    return true;
  });
}

// The floors, before the placements that stand on them; a file without any has one.
bool readFloors(ObjectReader& top, std::vector<Floor>& floors, const DensityEdition& edition) {
  const Json* list = top.may(FloorsKey, &Json::is_array, "a list");
  // Without the key `floors` is left as the caller had it, so the floor a new Site starts with
  // remains.
  if (!list) return !top.failed();
  if (list->empty()) return top.fail("the list of floors is empty; a site has at least one");
  // The starting floor makes way for those of the file. This comes after the checks of the list,
  // so it is removed only when there is at least one entry to follow.
  floors.clear();
  std::set<std::string, std::less<>> names;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    ObjectReader floor = top.nested(entry);
    // The floor is told by its number until its name has been read, and by its name from then on.
    floor.rename("Floor " + std::to_string(i + 1) + ": ");
    if (!entry.is_object()) return floor.fail("it must be an object");
    Floor read;
    const auto name = floor.text(NameKey);
    if (!name) return false;
    if (name->empty()) return floor.fail("the name is empty");
    read.name = *name;
    floor.rename("Floor " + inQuotes(read.name) + ": ");
    read.planFile = floor.optionalText(PlanFileKey);
    const auto page =
        wholeWithin(floor, PlanPageKey, 1, HighestPage, "the plan's page goes from 1 to 100000");
    // `page` is empty both for a missing key and for a page out of range; this check separates the
    // two before the starting page is allowed to stand.
    if (floor.failed()) return false;
    if (page) read.planPage = static_cast<int>(*page);
    if (!readScale(floor, read)) return false;
    read.north = numberWithin(floor, NorthKey, 0, 360, Upper::Excluded,
                              "north goes from 0 up to 360°", Presence::Optional);
    if (floor.failed() || !readShapes(floor, read, edition)) return false;
    if (!names.insert(read.name).second) {
      // The message concerns two floors, so the words naming just this one are taken away: it
      // reads `Two floors are named "Ground".`
      floor.rename("");
      return floor.fail("Two floors are named " + inQuotes(read.name));
    }
    read.kept = floor.kept();
    floors.push_back(std::move(read));
  }
  return true;
}

// Where the placement stands on the drawing; none, without a fault, for one not on it.
bool readDrawing(ObjectReader& placement, std::size_t floors,
                 std::optional<DrawingPosition>& position) {
  const Json* object = placement.may(DrawingKey, &Json::is_object, "an object");
  if (!object) return !placement.failed();
  ObjectReader drawing = placement.nested(*object);
  const Json* floor = drawing.need(FloorKey, &Json::is_number_integer, "a whole number");
  if (!floor) return false;
  const long long number = ObjectReader::wholeNumber(*floor);
  // The test below 1 comes first, so the cast to unsigned never sees a negative number, which
  // would turn into a huge one.
  if (number < 1 || static_cast<unsigned long long>(number) > floors) {
    return drawing.fail("floor " + std::to_string(number) + " does not exist; the site has " +
                        std::to_string(floors) + (floors == 1 ? " floor" : " floors"));
  }
  constexpr std::string_view Within = "a position lies within 100 km of the plan's corner";
  // Each number is read only if the one before it was good, so the single test of `heading` covers
  // all three.
  const auto x =
      numberWithin(drawing, XKey, -FarthestPosition, FarthestPosition, Upper::Included, Within);
  const auto y =
      x ? numberWithin(drawing, YKey, -FarthestPosition, FarthestPosition, Upper::Included, Within)
        : std::nullopt;
  const auto heading = y ? numberWithin(drawing, HeadingKey, 0, 360, Upper::Excluded,
                                        "the heading goes from 0 up to 360°")
                         : std::nullopt;
  if (!heading) return false;
  // The file counts floors from 1 and the program from 0: floor 2 of the file becomes index 1.
  // drawingJson adds the 1 again.
  position =
      DrawingPosition{static_cast<std::size_t>(number - 1), *x, *y, *heading, drawing.kept()};
  return true;
}

// Reads one placement against the floors and the edition already in `site`, so both must be filled
// in before. An empty result means the problem is set; `notes` takes what resolveCamera changed.
std::optional<Placement> readPlacement(ObjectReader& placement, const Site& site,
                                       std::vector<std::string>& notes) {
  const DensityEdition& edition = densityEdition(site.edition);
  Placement read;
  const auto name = placement.text(NameKey);
  if (!name) return std::nullopt;
  if (name->empty()) {
    placement.fail("the name is empty");
    return std::nullopt;
  }
  read.name = *name;
  placement.rename("Placement " + inQuotes(read.name) + ": ");
  const auto shownNumber = wholeWithin(placement, NumberKey, 1, HighestNumber,
                                       "a placement's number goes from 1 to 1000000");
  if (placement.failed()) return std::nullopt;
  // Without the key the number stays at its starting value; readDocument takes 0 as not numbered
  // and gives out a free one.
  if (shownNumber) read.number = static_cast<int>(*shownNumber);
  const auto camera = readCamera(placement, read.keptCamera);
  if (!camera) return std::nullopt;
  read.plan.camera = *camera;
  for (const PlanValue& input : PlanValues) {
    const Json* value = placement.need(input.key, &Json::is_number, "a number");
    if (!value) return std::nullopt;
    const auto number = placement.plannerValue(*value, input.key, *input.bound, input.kind);
    if (!number) return std::nullopt;
    read.plan.*input.field = *number;
  }
  if (const Json* tilt = placement.may(TiltKey, &Json::is_number, "a number")) {
    read.plan.tilt = placement.plannerValue(*tilt, TiltKey, TiltBound, EntryKind::Decimal);
    // An empty tilt at this point is a value refused by its bound, since a missing tilt never
    // enters this branch.
    if (!read.plan.tilt) return std::nullopt;
  }
  if (!readTask(placement, edition, read.plan.task)) return std::nullopt;
  const auto bitrate = positiveUpTo(placement, BitrateKey, HighestBitrate,
                                    "the bitrate is above 0 and up to 1000 Mbit/s", DefaultBitrate);
  const auto hours =
      positiveUpTo(placement, HoursKey, 24, "a camera records above 0 and up to 24 hours a day",
                   DefaultHoursADay);
  if (!bitrate || !hours) return std::nullopt;
  read.bitrate = *bitrate;
  read.hoursADay = *hours;
  if (!readDrawing(placement, site.floors.size(), read.position)) return std::nullopt;
  if (!readRecording(placement, read)) return std::nullopt;
  // Done once every key has been read, so a note is added only for a placement that reads without
  // a fault.
  resolveCamera(read.plan.camera, read.name, notes);
  read.kept = placement.kept();
  return read;
}

// The file's history: each step makes a document of one version into one of the next, so that
// the reader below reads the newest version alone. A step changes only what the two versions
// read differently.
struct UpgradeStep {
  // The version a step starts from; it leaves a document of the version one higher.
  int from;
  void (*apply)(Json& document);
};

// Version 1 had no drawing, and its reader dropped the keys it did not know: whatever a file of
// it holds under the drawing's keys meant nothing, so its placements are not on the drawing and
// are numbered in their order.
void toVersion2(Json& document) {
  // Takes the plans, scales, walls, obstacles and zones along, as they all lie inside the floors.
  // readFloors then finds no key and keeps the starting floor.
  document.erase(FloorsKey);
  const auto placements = document.find(PlacementsKey);
  // A broken list is left as it is: the reader after the upgrade reports it in its own words.
  if (placements == document.end() || !placements->is_array()) return;
  int number = 0;
  for (Json& placement : *placements) {
    // Counted before the check, so a broken entry uses up its number too. Three placements get 1,
    // 2 and 3, whatever numbers the file gave them.
    ++number;
    if (!placement.is_object()) continue;
    placement.erase(DrawingKey);
    placement[NumberKey] = number;
  }
}

// Keep the steps in rising order of version: readDocument goes through the list once, and each
// step raises the number the next one is matched with.
constexpr UpgradeStep Upgrades[] = {
    {1, toVersion2},
};
// Raising SiteFormatVersion without adding a step stops the build. Only the count is checked here,
// not the order.
static_assert(std::size(Upgrades) == SiteFormatVersion - 1, "a step to every version");

// One sentence naming the keys the file holds that this program does not know, or none.
std::optional<std::string> keptKeysNote(const Site& site) {
  std::vector<std::string> named;
  // Adds each key with its place, as in `"colour" (floor "Ground")`. The keys are not checked for
  // control characters on reading, so they are made visible here.
  auto name = [&named](const KeptKeys& kept, const std::string& where) {
    for (const auto& entry : kept.entries)
      named.push_back(inQuotes(withControlsShown(entry.first)) + " (" + where + ")");
  };
  name(site.kept, "site");
  name(site.keptRecorder, "recorder");
  for (const Floor& floor : site.floors) {
    name(floor.kept, "floor " + inQuotes(floor.name));
    if (floor.scale) name(floor.scale->kept, "scale of floor " + inQuotes(floor.name));
    for (std::size_t i = 0; i < floor.walls.size(); ++i)
      name(floor.walls[i].kept,
           "wall " + std::to_string(i + 1) + " of floor " + inQuotes(floor.name));
    for (std::size_t i = 0; i < floor.obstacles.size(); ++i)
      name(floor.obstacles[i].kept,
           "obstacle " + std::to_string(i + 1) + " of floor " + inQuotes(floor.name));
    for (const FloorZone& zone : floor.zones)
      name(zone.kept, "zone " + inQuotes(zone.name) + " of floor " + inQuotes(floor.name));
  }
  for (const Placement& placement : site.placements) {
    name(placement.kept, "placement " + inQuotes(placement.name));
    name(placement.keptCamera, "camera of placement " + inQuotes(placement.name));
    if (placement.position) {
      name(placement.position->kept, "drawing of placement " + inQuotes(placement.name));
    }
  }
  if (named.empty()) return std::nullopt;
  std::string note =
      "The file holds keys this Tarvisk does not know, kept and written back "
      "unchanged: ";
  // The comma goes before each name but the first.
  for (std::size_t i = 0; i < named.size(); ++i) note += (i ? ", " : "") + named[i];
  return note + ".";
}

// Takes the document by value because the upgrade steps change it. On a fault the result is empty
// and `problem` holds one sentence.
std::optional<Site> readDocument(Json document, std::string& problem,
                                 std::vector<std::string>& notes) {
  constexpr std::string_view NotASite = "The file is not a Tarvisk site.";
  if (!document.is_object()) {
    problem = NotASite;
    return std::nullopt;
  }
  const auto format = document.find(FormatKey);
  if (format == document.end() || !format->is_string() ||
      format->get<std::string>() != SiteFormatName) {
    problem = NotASite;
    return std::nullopt;
  }
  long long number = 0;
  {
    // A reader of its own in a block of its own: it ends before the upgrade steps erase and add
    // keys, so no pointer into the old document is left over.
    ObjectReader top(document, "Site: ", problem);
    const Json* version = top.need(VersionKey, &Json::is_number_integer, "a whole number");
    if (!version) return std::nullopt;
    number = ObjectReader::wholeNumber(*version);
  }
  // Judged before anything else is read, so a newer file is told as newer and not by the first key
  // whose meaning has changed.
  if (number > SiteFormatVersion) {
    problem = "The site was saved by a newer Tarvisk (file version " + std::to_string(number) +
              "); this one reads up to version " + std::to_string(SiteFormatVersion) + ".";
    return std::nullopt;
  }
  if (number < 1) {
    problem = "Site: the version " + std::to_string(number) + " is not one Tarvisk wrote.";
    return std::nullopt;
  }
  // A file of the newest version matches no step. One of version 1 runs the first step and goes on
  // with 2.
  for (const UpgradeStep& step : Upgrades) {
    if (step.from == number) {
      step.apply(document);
      ++number;
    }
  }
  ObjectReader top(document, "Site: ", problem);
  // These two were read outside this reader. Unless it is told about them, they would count as
  // unknown and appear in the note on kept keys.
  top.known(FormatKey);
  top.known(VersionKey);
  Site site;
  const auto name = top.text(NameKey);
  const auto edition = top.text(EditionKey);
  if (!name || !edition) return std::nullopt;
  site.name = *name;
  const auto standard = editionNamed(*edition);
  if (!standard) {
    top.fail("the density edition " + inQuotes(*edition) + " is not one Tarvisk knows");
    return std::nullopt;
  }
  site.edition = *standard;
  if (const Json* retention = top.may(RetentionKey, &Json::is_number_integer, "a whole number")) {
    const long long days = ObjectReader::wholeNumber(*retention);
    if (days < 1 || days > LongestRetention) {
      top.fail("retention_days is " + std::to_string(days) +
               "; the retention goes from 1 to 3650 days");
      return std::nullopt;
    }
    site.retentionDays = static_cast<int>(days);
  }
  // The floors have to be complete before the placements are read, because readDrawing checks the
  // floor's number against their count.
  if (top.failed() || !readFloors(top, site.floors, densityEdition(site.edition)))
    return std::nullopt;
  if (!readDetails(top, site)) return std::nullopt;
  const Json* placements = top.need(PlacementsKey, &Json::is_array, "a list");
  if (!placements) return std::nullopt;
  std::set<std::string> names;
  std::set<int> numbers;
  for (std::size_t i = 0; i < placements->size(); ++i) {
    const Json& entry = (*placements)[i];
    const std::string where = "Placement " + std::to_string(i + 1) + ": ";
    if (!entry.is_object()) {
      problem = where + "it must be an object.";
      return std::nullopt;
    }
    ObjectReader reader(entry, where, problem);
    auto placement = readPlacement(reader, site, notes);
    if (!placement) return std::nullopt;
    if (!names.insert(placement->name).second) {
      problem = "Two placements are named " + inQuotes(placement->name) + ".";
      return std::nullopt;
    }
    // 0 stands for no number and may occur many times; only numbers given in the file can clash.
    if (placement->number != 0 && !numbers.insert(placement->number).second) {
      problem = "Two placements are numbered " + std::to_string(placement->number) + ".";
      return std::nullopt;
    }
    site.placements.push_back(std::move(*placement));
  }
  // A placement without a number takes the lowest one free, in the file's order.
  int free = 1;
  // Runs after the whole list was read, so a number given later in the file is not taken by an
  // earlier placement. With none, 1, none, 3 the two without get 2 and 4. `free` never has to go
  // back, as every number below it is taken.
  for (Placement& placement : site.placements) {
    if (placement.number != 0) continue;
    while (numbers.count(free)) ++free;
    placement.number = free;
    numbers.insert(free);
  }
  // Comes after the last known key, the placements, has been asked for.
  site.kept = top.kept();
  if (const auto note = keptKeysNote(site)) notes.push_back(*note);
  return site;
}

// The kept keys after the object's own, as they stood in the file.
void writeKept(OrderedJson& json, const KeptKeys& kept) {
  for (const auto& [key, text] : kept.entries) {
    // The program's own value wins. A camera without a projection, for instance, has its
    // `datasheet_angles_deg` kept as unknown; once the camera is written with angles of its own,
    // the kept ones give way.
    if (json.contains(key)) continue;
    // The text was made by `kept` from a parsed value, so it parses again. The last argument turns
    // exceptions off.
    json[key] = OrderedJson::parse(text, nullptr, false);
  }
}

OrderedJson pointJson(const PlanPoint& point) {
  return OrderedJson::array({point.x, point.y});
}

// The counterpart of readFloors for one floor. A missing plan file, scale or north is written as
// null, which `may` reads as none.
OrderedJson floorJson(const Floor& floor) {
  OrderedJson json = OrderedJson::object();
  json[NameKey] = floor.name;
  json[PlanFileKey] = floor.planFile.empty() ? OrderedJson() : OrderedJson(floor.planFile);
  json[PlanPageKey] = floor.planPage;
  if (floor.scale) {
    OrderedJson scale = OrderedJson::object();
    scale[ScaleFromKey] = pointJson(floor.scale->from);
    scale[ScaleToKey] = pointJson(floor.scale->to);
    scale[DistanceKey] = floor.scale->distance;
    writeKept(scale, floor.scale->kept);
    json[ScaleKey] = std::move(scale);
  } else {
    json[ScaleKey] = OrderedJson();
  }
  json[NorthKey] = floor.north ? OrderedJson(*floor.north) : OrderedJson();
  // Written only where a floor has them, so that a floor without keeps its older text.
  auto points = [](const std::vector<coverage::Xy>& list) {
    OrderedJson written = OrderedJson::array();
    for (const coverage::Xy& point : list)
      written.push_back(OrderedJson::array({point.x, point.y}));
    return written;
  };
  if (!floor.walls.empty()) {
    // The reference points into `json`, whose keys lie in one growing vector. No key may be added
    // to `json` while it is in use, because that could move the list away from under it.
    OrderedJson& walls = json[WallsKey] = OrderedJson::array();
    for (const FloorWall& wall : floor.walls) {
      OrderedJson entry = OrderedJson::object();
      entry[PointsKey] = points(wall.shape.points);
      if (!wall.shape.doors.empty()) {
        // The same holds for this reference and `entry`: the kept keys are added only after the
        // last door.
        OrderedJson& doors = entry[DoorsKey] = OrderedJson::array();
        for (const coverage::Door& door : wall.shape.doors)
          doors.push_back(OrderedJson::array({door.from, door.width}));
      }
      writeKept(entry, wall.kept);
      walls.push_back(std::move(entry));
    }
  }
  if (!floor.obstacles.empty()) {
    OrderedJson& obstacles = json[ObstaclesKey] = OrderedJson::array();
    for (const FloorObstacle& obstacle : floor.obstacles) {
      OrderedJson entry = OrderedJson::object();
      entry[OutlineKey] = points(obstacle.shape.outline);
      writeKept(entry, obstacle.kept);
      obstacles.push_back(std::move(entry));
    }
  }
  if (!floor.zones.empty()) {
    OrderedJson& zones = json[ZonesKey] = OrderedJson::array();
    for (const FloorZone& zone : floor.zones) {
      OrderedJson entry = OrderedJson::object();
      entry[NameKey] = zone.name;
      entry[OutlineKey] = points(zone.outline);
      entry[LevelNeededKey] = zone.level;
      entry[ZoneHeightKey] = zone.targetHeight ? OrderedJson(*zone.targetHeight) : OrderedJson();
      writeKept(entry, zone.kept);
      zones.push_back(std::move(entry));
    }
  }
  writeKept(json, floor.kept);
  return json;
}

// The counterpart of readDrawing: a placement that is not on the drawing is written as null.
OrderedJson drawingJson(const std::optional<DrawingPosition>& position) {
  if (!position) return OrderedJson();
  OrderedJson json = OrderedJson::object();
  json[FloorKey] = position->floor + 1;
  json[XKey] = position->x;
  json[YKey] = position->y;
  json[HeadingKey] = position->heading;
  writeKept(json, position->kept);
  return json;
}

OrderedJson cameraJson(const PlanCamera& camera) {
  OrderedJson json = OrderedJson::object();
  // The names and the library keys are written only when they are set, but the sizes always are:
  // readCamera needs them, and an own camera made from an unknown model lives by them.
  if (!camera.cameraModel.empty()) json[CameraModelKey] = camera.cameraModel;
  if (!camera.lensModel.empty()) json[LensModelKey] = camera.lensModel;
  json[SensorWidthKey] = camera.sensorWidth;
  json[SensorHeightKey] = camera.sensorHeight;
  json[PixelsKey] = camera.pixels;
  // The default is written as no key, so that a rectilinear placement reads as before.
  if (camera.projection != ProjectionKind::Rectilinear) {
    json[ProjectionKey] = projectionName(camera.projection).key;
    const auto& angles = camera.datasheetAngles;
    // A fitted lens always writes its angles, because readProjection needs the key then. Another
    // projection writes them only if one of them is not 0.
    if (camera.projection == ProjectionKind::Fitted || angles != std::array<double, 3>{}) {
      json[DatasheetAnglesKey] = angles;
    }
  }
  if (!camera.libraryModel.empty()) {
    json[LibraryModelKey] = camera.libraryModel;
    if (camera.libraryLens) {
      json[LibraryLensMinKey] = camera.libraryLens->shortest;
      json[LibraryLensMaxKey] = camera.libraryLens->longest;
    }
  }
  if (camera.corridor) json[CorridorKey] = true;
  return json;
}

OrderedJson placementJson(const Placement& placement) {
  OrderedJson json = OrderedJson::object();
  json[NameKey] = placement.name;
  // A placement made without a number takes the lowest one free when it is read.
  if (placement.number > 0) json[NumberKey] = placement.number;
  json[CameraKey] = cameraJson(placement.plan.camera);
  // The camera's unknown keys go back into the camera's object, not beside it in the placement.
  writeKept(json[CameraKey], placement.keptCamera);
  for (const PlanValue& input : PlanValues) json[input.key] = placement.plan.*input.field;
  json[TiltKey] = placement.plan.tilt ? OrderedJson(*placement.plan.tilt) : OrderedJson();
  const TaskPlan& task = placement.plan.task;
  json[LevelToMeetKey] = task.levelToMeet.empty() ? OrderedJson() : OrderedJson(task.levelToMeet);
  json[ViewStartKey] = task.viewStart ? OrderedJson(*task.viewStart) : OrderedJson();
  // One key only, chosen by the flag: readTask refuses a placement with figures under both.
  json[task.speedInKilometresPerHour ? SpeedKilometresKey : SpeedKey] = task.speed;
  for (const TaskValue& input : TaskValues) json[input.key] = task.*input.field;
  json[BitrateKey] = placement.bitrate;
  json[HoursKey] = placement.hoursADay;
  recordingJson(placement, json);
  json[DrawingKey] = drawingJson(placement.position);
  writeKept(json, placement.kept);
  return json;
}

}  // namespace

// The entry point for reading. The result has either a site, perhaps with notes, or a problem. The
// checks run from the cheapest on, each relying on the one before it.
SiteReading readSite(std::string_view bytes) {
  SiteReading reading;
  // Comes first, so that an oversized file is neither scanned nor parsed.
  if (bytes.size() > SiteFileLimit) {
    reading.problem = oversizeProblem();
    return reading;
  }
  if (!isUtf8(bytes)) {
    reading.problem = "The file is not UTF-8 text, so it is not a Tarvisk site.";
    return reading;
  }
  JsonReading json = readJsonText(bytes, "site");
  if (!json.document) {
    reading.problem = std::move(json.problem);
    return reading;
  }
  Json document = std::move(*json.document);
  reading.site = readDocument(std::move(document), reading.problem, reading.notes);
  // Notes gathered before the fault speak of placements the caller will not get, so they go.
  if (!reading.site) reading.notes.clear();
  return reading;
}

// The entry point for writing. It always writes the newest version, whatever version the site was
// read from, and checks no bounds itself; readSite does that when the file is opened again.
std::string writeSite(const Site& site) {
  OrderedJson document = OrderedJson::object();
  document[FormatKey] = SiteFormatName;
  document[VersionKey] = SiteFormatVersion;
  document[NameKey] = site.name;
  document[EditionKey] = densityEdition(site.edition).name;
  document[RetentionKey] = site.retentionDays;
  detailsJson(site, document);
  OrderedJson floors = OrderedJson::array();
  for (const Floor& floor : site.floors) floors.push_back(floorJson(floor));
  document[FloorsKey] = std::move(floors);
  OrderedJson placements = OrderedJson::array();
  for (const Placement& placement : site.placements) placements.push_back(placementJson(placement));
  document[PlacementsKey] = std::move(placements);
  // The document's unknown keys come last, after the placements, once every key of the program's
  // own is in place.
  writeKept(document, site.kept);
  // A name cut from a text that is not UTF-8 cannot make the writer throw.
  return document.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

std::string oversizeProblem() {
  return "The file is over 10 MB, far larger than any site; it is not read.";
}

}  // namespace tarvisk
