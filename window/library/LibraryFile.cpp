/*
 * Reads a camera library from JSON text and writes one back. Reading goes from the outside in:
 * size, encoding, JSON syntax, format name and version, then the lenses, the cameras and the
 * remembered import columns. A fault in the document as a whole gives no library and one problem;
 * a fault in a single entry leaves out that entry, with a sentence in leftOut. Each entry is read
 * through an EntryReader, which gathers the fault while readLens or readCamera fills the record.
 * Writing mirrors this with the same keys, and what it omits the reader takes as the default.
 */
#include "library/LibraryFile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "calculators/NumberText.h"
#include "files/JsonText.h"
#include "library/LibraryCsv.h"
#include "optics/PlanProjection.h"
#include "site/Utf8.h"

namespace tarvisk {

namespace {

using Json = nlohmann::ordered_json;
using OrderedJson = nlohmann::ordered_json;

// Reader and writer share these names, and they are what stands in saved files: a renamed key is
// no longer found in a file saved before.
constexpr const char* FormatKey = "format";
constexpr const char* VersionKey = "version";
constexpr const char* CamerasKey = "cameras";
constexpr const char* LensesKey = "lenses";
constexpr const char* CsvColumnsKey = "csv_import_columns";
constexpr const char* ModelKey = "model";
constexpr const char* MakerKey = "maker";
constexpr const char* FormKey = "form";
constexpr const char* SensorFormatKey = "sensor_format";
constexpr const char* SensorWidthKey = "sensor_width_mm";
constexpr const char* SensorHeightKey = "sensor_height_mm";
constexpr const char* PixelsAcrossKey = "pixels_across";
constexpr const char* PixelsDownKey = "pixels_down";
constexpr const char* FocalMinKey = "focal_min_mm";
constexpr const char* FocalMaxKey = "focal_max_mm";
constexpr const char* BuiltInLensKey = "built_in_lens";
constexpr const char* LensKey = "lens";
constexpr const char* AngleHorizontalKey = "angle_horizontal_deg";
constexpr const char* AngleVerticalKey = "angle_vertical_deg";
constexpr const char* AngleDiagonalKey = "angle_diagonal_deg";
// In a lens and in a built-in lens; written only for a lens that is not rectilinear.
constexpr const char* ProjectionKey = "projection";

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Reads one entry; its first fault is what the entry is left out for.
class EntryReader {
 public:
  explicit EntryReader(const Json& object) : object_(object) {}

  const std::string& fault() const { return fault_; }
  bool failed() const { return !fault_.empty(); }
  // Later faults are dropped, so callers may read several keys in a row and ask failed() once; the
  // sentence then names the first.
  void fail(std::string what) {
    if (fault_.empty()) fault_ = std::move(what);
  }

  // A key set to null counts as a missing one.
  const Json* find(const char* key) {
    const auto found = object_.find(key);
    return found == object_.end() || found->is_null() ? nullptr : &*found;
  }

  // An empty result can mean a missing key, a wrong type or a text that is really empty; only
  // failed() tells a fault from the rest. An empty text under a needed key is no fault here.
  std::string text(const char* key, bool needed) {
    const Json* value = find(key);
    if (!value) {
      if (needed) fail("the key " + inQuotes(key) + " is missing");
      return {};
    }
    if (!value->is_string()) {
      fail("the key " + inQuotes(key) + " must be a text");
      return {};
    }
    return value->get<std::string>();
  }

  // None stands for both a missing and a mistyped number, so a needed one may be dereferenced only
  // after failed() has been asked.
  std::optional<double> number(const char* key, bool needed) {
    const Json* value = find(key);
    if (!value) {
      if (needed) fail("the key " + inQuotes(key) + " is missing");
      return std::nullopt;
    }
    if (!value->is_number()) {
      fail("the key " + inQuotes(key) + " must be a number");
      return std::nullopt;
    }
    return value->get<double>();
  }

  // A value written as 1920.0 is a floating-point number to the JSON library and is refused.
  // Integers too large or too small are not faults here: they are clamped to just outside the
  // accepted counts, for the later check of the whole camera.
  int wholeNumber(const char* key) {
    const Json* value = find(key);
    if (!value) {
      fail("the key " + inQuotes(key) + " is missing");
      return 0;
    }
    if (!value->is_number_integer()) {
      fail("the key " + inQuotes(key) + " must be a whole number");
      return 0;
    }
    // Out of int's range reads as a count the bounds refuse.
    if (value->is_number_unsigned()) {
      const auto u = value->get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(MostPixels) ? MostPixels + 1 : static_cast<int>(u);
    }
    // Negative values come this way, since the parser stores the others as unsigned; -5 gives -1.
    const auto i = value->get<std::int64_t>();
    return i < 0 ? -1 : i > MostPixels ? MostPixels + 1 : static_cast<int>(i);
  }

  // Takes exactly a pair such as [106, 30], the wide end first; the order of the two is not
  // checked here.
  std::optional<AngleRange> angle(const char* key) {
    const Json* value = find(key);
    if (!value) return std::nullopt;
    if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number() ||
        !(*value)[1].is_number()) {
      fail("the key " + inQuotes(key) + " must be two numbers, at the wide and the narrow end");
      return std::nullopt;
    }
    return AngleRange{(*value)[0].get<double>(), (*value)[1].get<double>()};
  }

  // A missing key means rectilinear, which is why the writer can leave it out. An entry that has
  // failed already also gets rectilinear, so the value counts only while failed() is false.
  ProjectionKind projection() {
    const std::string name = text(ProjectionKey, false);
    if (name.empty() || failed()) return ProjectionKind::Rectilinear;
    if (const auto kind = projectionNamed(name)) return *kind;
    std::string names;
    for (const ProjectionName& known : ProjectionNames) {
      // Joins the known keys as "a, b and c"; the "and" goes before Fitted, so the list reads well
      // only with Fitted last in ProjectionNames.
      names += (names.empty()                          ? ""
                : known.kind == ProjectionKind::Fitted ? " and "
                                                       : ", ") +
               std::string(known.key);
    }
    fail("the projection " + inQuotes(name) + " is none of " + names);
    return ProjectionKind::Rectilinear;
  }

 private:
  // Not owned: the JSON object has to outlive the reader.
  const Json& object_;
  std::string fault_;
};

std::optional<LibraryLens> readLens(EntryReader& entry) {
  LibraryLens lens;
  lens.model = entry.text(ModelKey, true);
  lens.maker = entry.text(MakerKey, false);
  const auto shortest = entry.number(FocalMinKey, true);
  const auto longest = entry.number(FocalMaxKey, true);
  // Past this check both numbers are present, so dereferencing them is sound.
  if (entry.failed()) return std::nullopt;
  lens.focal = {*shortest, *longest};
  lens.projection = entry.projection();
  if (entry.failed()) return std::nullopt;
  if (auto problem = lensProblem(lens)) entry.fail(*problem);
  if (entry.failed()) return std::nullopt;
  return lens;
}

// The library passed in is the one being filled, with its lenses already read, so that
// cameraProblem can judge the camera against them.
std::optional<LibraryCamera> readCamera(EntryReader& entry, const CameraLibrary& library) {
  LibraryCamera camera;
  camera.model = entry.text(ModelKey, true);
  camera.maker = entry.text(MakerKey, false);
  const std::string form = entry.text(FormKey, true);
  if (entry.failed()) return std::nullopt;
  if (const auto named = formNamed(form)) {
    camera.form = *named;
  } else {
    entry.fail("the form " + inQuotes(form) +
               " is none of box, bullet, dome, turret, fisheye and PTZ");
    return std::nullopt;
  }
  camera.sensorFormat = entry.text(SensorFormatKey, false);
  // A format name takes precedence: the size keys beside it are neither read nor checked. Without
  // one, both sizes are needed.
  if (camera.sensorFormat.empty()) {
    const auto width = entry.number(SensorWidthKey, true);
    const auto height = entry.number(SensorHeightKey, true);
    if (entry.failed()) return std::nullopt;
    camera.sensorWidth = *width;
    camera.sensorHeight = *height;
  }
  camera.pixelsAcross = entry.wholeNumber(PixelsAcrossKey);
  camera.pixelsDown = entry.wholeNumber(PixelsDownKey);
  if (const Json* builtIn = entry.find(BuiltInLensKey)) {
    if (!builtIn->is_object()) {
      entry.fail("the key " + inQuotes(BuiltInLensKey) + " must be an object");
      return std::nullopt;
    }
    // The inner object has a reader of its own, so its keys are looked up there and not in the
    // camera. Its fault is passed on with a prefix, as in: its built-in lens: the key
    // "focal_min_mm" is missing.
    EntryReader lens(*builtIn);
    const auto shortest = lens.number(FocalMinKey, true);
    const auto longest = lens.number(FocalMaxKey, true);
    const ProjectionKind projection = lens.projection();
    if (lens.failed()) {
      entry.fail("its built-in lens: " + lens.fault());
      return std::nullopt;
    }
    camera.builtInLens = FocalRange{*shortest, *longest};
    camera.builtInProjection = projection;
  }
  camera.lensModel = entry.text(LensKey, false);
  camera.angles.horizontal = entry.angle(AngleHorizontalKey);
  camera.angles.vertical = entry.angle(AngleVerticalKey);
  camera.angles.diagonal = entry.angle(AngleDiagonalKey);
  // Gathers any fault from the pixels down to the angles, so cameraProblem sees only a camera
  // whose values were all read.
  if (entry.failed()) return std::nullopt;
  if (auto problem = cameraProblem(library, camera)) entry.fail(*problem);
  if (entry.failed()) return std::nullopt;
  return camera;
}

// Reads every entry of a list, leaving out and naming those that cannot be read.
template <typename Read, typename Keep>
void readEntries(const Json& list, std::string_view kind, std::vector<std::string>& leftOut,
                 Read read, Keep keep) {
  // Holds the models of entries read without fault. A broken entry does not reserve its model, so
  // a later good entry of the same name is kept; of two good ones the first stays.
  std::set<std::string> models;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& item = list[i];
    std::string where = std::string(kind) + " " + std::to_string(i + 1);
    if (!item.is_object()) {
      leftOut.push_back(where + " is left out: it must be an object.");
      continue;
    }
    EntryReader entry(item);
    // The model is looked up apart from the reading, so the notice can name an entry that fails,
    // as Camera 3 "KT-X" is left out.
    const auto model = item.find(ModelKey);
    if (model != item.end() && model->is_string() && !model->get<std::string>().empty()) {
      where += " " + inQuotes(model->get<std::string>());
    }
    auto read_ = read(entry);
    if (read_ && !models.insert(read_->model).second) {
      entry.fail("the model is in the library already, as an earlier entry");
    }
    if (entry.failed()) {
      leftOut.push_back(where + " is left out: " + entry.fault() + ".");
      continue;
    }
    keep(std::move(*read_));
  }
}

// Goes by CsvFields, so a key that is none of its fields is passed over. A bad column costs only
// itself; the others still reach the mapping.
bool readColumns(const Json& columns, CsvMapping& mapping, std::vector<std::string>& leftOut) {
  if (!columns.is_object()) {
    leftOut.push_back("The columns of the last import are left out: they must be an object.");
    return false;
  }
  for (const CsvFieldInfo& field : CsvFields) {
    const auto found = columns.find(std::string(field.key));
    if (found == columns.end() || found->is_null()) continue;
    if (!found->is_string() || found->get<std::string>().empty()) {
      leftOut.push_back("The column of the last import for " + std::string(field.label) +
                        " is left out: it must be a heading's text.");
      continue;
    }
    mapping[field.field] = found->get<std::string>();
  }
  return true;
}

std::optional<CameraLibrary> readDocument(const Json& document, LibraryReading& reading) {
  constexpr std::string_view NotALibrary = "The file is not a Tarvisk camera library.";
  const auto format = document.is_object() ? document.find(FormatKey) : document.end();
  if (!document.is_object() || format == document.end() || !format->is_string() ||
      format->get<std::string>() != LibraryFormatName) {
    reading.problem = NotALibrary;
    return std::nullopt;
  }
  const auto version = document.find(VersionKey);
  if (version == document.end() || !version->is_number_integer()) {
    reading.problem = "Library: the key \"version\" must be a whole number.";
    return std::nullopt;
  }
  long long number = 0;
  if (version->is_number_unsigned()) {
    const auto u = version->get<std::uint64_t>();
    // A number past long long's range is held at the largest value and so is refused as newer; a
    // plain conversion could turn it negative and give the wrong sentence.
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
    number = u > largest ? std::numeric_limits<long long>::max() : static_cast<long long>(u);
  } else {
    number = version->get<std::int64_t>();
  }
  if (number > LibraryFormatVersion) {
    reading.problem = "The library was saved by a newer Tarvisk (file version " +
                      std::to_string(number) + "); this one reads up to version " +
                      std::to_string(LibraryFormatVersion) + ".";
    return std::nullopt;
  }
  if (number < 1) {
    reading.problem =
        "Library: the version " + std::to_string(number) + " is not one Tarvisk wrote.";
    return std::nullopt;
  }
  CameraLibrary library;
  // Both lists are checked before any entry is read, since a wrong type here refuses the whole
  // document. A missing list is an empty one, but null is refused.
  for (const char* key : {LensesKey, CamerasKey}) {
    const auto list = document.find(key);
    if (list != document.end() && !list->is_array()) {
      reading.problem = "Library: the key " + inQuotes(key) + " must be a list.";
      return std::nullopt;
    }
  }
  // Lenses go first: readCamera checks each camera against library.lenses, which would still be
  // empty the other way round.
  if (const auto lenses = document.find(LensesKey); lenses != document.end()) {
    readEntries(
        *lenses, "Lens", reading.leftOut, [](EntryReader& entry) { return readLens(entry); },
        [&](LibraryLens lens) { library.lenses.push_back(std::move(lens)); });
  }
  if (const auto cameras = document.find(CamerasKey); cameras != document.end()) {
    readEntries(
        *cameras, "Camera", reading.leftOut,
        [&](EntryReader& entry) { return readCamera(entry, library); },
        [&](LibraryCamera camera) { library.cameras.push_back(std::move(camera)); });
  }
  if (const auto columns = document.find(CsvColumnsKey);
      columns != document.end() && !columns->is_null()) {
    readColumns(*columns, library.csvColumns, reading.leftOut);
  }
  return library;
}

OrderedJson focalJson(const FocalRange& range, ProjectionKind projection) {
  OrderedJson json = OrderedJson::object();
  json[FocalMinKey] = range.shortest;
  json[FocalMaxKey] = range.longest;
  if (projection != ProjectionKind::Rectilinear) {
    json[ProjectionKey] = projectionName(projection).key;
  }
  return json;
}

OrderedJson cameraJson(const LibraryCamera& camera) {
  OrderedJson json = OrderedJson::object();
  json[ModelKey] = camera.model;
  json[MakerKey] = camera.maker;
  json[FormKey] = formName(camera.form);
  // Writes either the format name or the sizes, the same choice readCamera makes, so sizes held
  // beside a name are not saved.
  if (!camera.sensorFormat.empty()) {
    json[SensorFormatKey] = camera.sensorFormat;
  } else {
    json[SensorWidthKey] = camera.sensorWidth;
    json[SensorHeightKey] = camera.sensorHeight;
  }
  json[PixelsAcrossKey] = camera.pixelsAcross;
  json[PixelsDownKey] = camera.pixelsDown;
  if (camera.builtInLens) {
    json[BuiltInLensKey] = focalJson(*camera.builtInLens, camera.builtInProjection);
  }
  if (!camera.lensModel.empty()) json[LensKey] = camera.lensModel;
  const std::pair<const char*, const std::optional<AngleRange>*> angles[] = {
      {AngleHorizontalKey, &camera.angles.horizontal},
      {AngleVerticalKey, &camera.angles.vertical},
      {AngleDiagonalKey, &camera.angles.diagonal},
  };
  for (const auto& [key, angle] : angles) {
    // An angle the camera lacks gets no key, and reads back as unset.
    if (*angle) json[key] = OrderedJson::array({(*angle)->wide, (*angle)->narrow});
  }
  return json;
}

}  // namespace

LibraryReading readLibrary(std::string_view bytes) {
  LibraryReading reading;
  // The size is tested first, before the encoding check and the parser go through the bytes.
  if (bytes.size() > LibraryFileLimit) {
    reading.problem = libraryOversizeProblem();
    return reading;
  }
  if (!isUtf8(bytes)) {
    reading.problem = "The file is not UTF-8 text, so it is not a Tarvisk camera library.";
    return reading;
  }
  JsonReading json = readJsonText(bytes, "library");
  if (!json.document) {
    reading.problem = std::move(json.problem);
    return reading;
  }
  const Json document = std::move(*json.document);
  reading.library = readDocument(document, reading);
  // Notes on left-out entries go only with a library; without one the caller has the problem
  // alone.
  if (!reading.library) reading.leftOut.clear();
  return reading;
}

// The ordered JSON type keeps keys as they are inserted, so the order of these steps is the order
// in the file.
std::string writeLibrary(const CameraLibrary& library) {
  OrderedJson document = OrderedJson::object();
  document[FormatKey] = LibraryFormatName;
  document[VersionKey] = LibraryFormatVersion;
  OrderedJson lenses = OrderedJson::array();
  for (const LibraryLens& lens : library.lenses) {
    OrderedJson json = OrderedJson::object();
    json[ModelKey] = lens.model;
    json[MakerKey] = lens.maker;
    json[FocalMinKey] = lens.focal.shortest;
    json[FocalMaxKey] = lens.focal.longest;
    if (lens.projection != ProjectionKind::Rectilinear) {
      json[ProjectionKey] = projectionName(lens.projection).key;
    }
    lenses.push_back(std::move(json));
  }
  document[LensesKey] = std::move(lenses);
  OrderedJson cameras = OrderedJson::array();
  for (const LibraryCamera& camera : library.cameras) cameras.push_back(cameraJson(camera));
  document[CamerasKey] = std::move(cameras);
  OrderedJson columns = OrderedJson::object();
  // Goes by CsvFields rather than the mapping, which gives the columns a fixed order; with no
  // mapping remembered an empty object is written.
  for (const CsvFieldInfo& field : CsvFields) {
    const auto found = library.csvColumns.find(field.field);
    if (found != library.csvColumns.end()) columns[std::string(field.key)] = found->second;
  }
  document[CsvColumnsKey] = std::move(columns);
  // A model cut from a text that is not UTF-8 cannot make the writer throw.
  return document.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

// The size is spelled out here and not taken from LibraryFileLimit, so the two have to be changed
// together.
std::string libraryOversizeProblem() {
  return "The file is over 20 MB, far larger than any camera library; it is not read.";
}

}  // namespace tarvisk
