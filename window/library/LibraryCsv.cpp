/*
 * Turns a maker's table into library cameras and the library's cameras back into a table. On
 * import parseCsv splits the bytes into headings, rows and line numbers, mappingFor proposes a
 * column for each field, mappingProblem says what is still missing, and importCameras reads the
 * rows. The library is only read up to that point; addImported then changes it and remembers the
 * columns. A problem in parseCsv stops the whole table, while a bad row is refused alone with its
 * line and reason. The small readers at the end take the spellings datasheets use, and also the
 * hyphenated ranges exportCameras writes.
 */
#include "library/LibraryCsv.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "calculators/NumberText.h"
#include "library/LibraryLensFit.h"
#include "site/Utf8.h"

namespace tarvisk {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Only ASCII letters change, so UTF-8 characters such as × and – keep their bytes and can still be
// searched for afterwards.
std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The result is a view into the argument and must not outlive the text it was cut from.
std::string_view trimmed(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Goes through the text once and does not search what it has put in, so replacing "x" by "x" comes
// to an end. The text searched for must not be empty, or the search would stay in place forever.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out.append(to);
    start = at + from.size();
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

// The text with every spelling of one mark made that mark, and the spaces gone.
std::string squeezed(std::string_view text, std::initializer_list<std::string_view> marks,
                     std::string_view mark) {
  // The text is lowered before the marks are looked for, so marks with letters, such as "to", must
  // be given in lower case. The spaces go last: "2.8 TO 12" becomes "2.8 to 12", then "2.8 - 12",
  // then "2.8-12".
  std::string out = lowered(trimmed(text));
  for (std::string_view m : marks) replaceAll(out, m, mark);
  out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
  return out;
}

bool cutSuffix(std::string& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.resize(text.size() - suffix.size());
  return true;
}

std::optional<int> readWhole(std::string_view text) {
  // Nine digits at most keep the sum within an int: 999999999 fits, while ten digits might not.
  // Signs, points and spaces are refused by the loop below.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The two ends of "a-b"; one end for a text without the mark.
std::optional<std::pair<double, double>> readSpan(const std::string& text) {
  // Expects text that squeezed has already been through, where each kind of dash is a plain
  // hyphen. "2.8-12" gives 2.8 and 12; "4" gives 4 twice, which the rest of the program takes as a
  // single focal length or angle.
  const auto mark = text.find('-');
  if (mark == std::string::npos) {
    const auto value = readDecimal(text);
    if (!value) return std::nullopt;
    return std::pair{*value, *value};
  }
  const auto from = readDecimal(std::string_view(text).substr(0, mark));
  const auto to = readDecimal(std::string_view(text).substr(mark + 1));
  if (!from || !to) return std::nullopt;
  return std::pair{*from, *to};
}

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// The words a heading of each field is known by, the most particular fields first, so that
// "Sensor width" goes to the width before "sensor" can take it for the format.
struct HeadingWords {
  // The words are compared with lowered headings, so they must be in lower case themselves.
  CsvField field;
  std::initializer_list<std::string_view> words;
};

// The order carries meaning, as a word may sit inside another field's heading. "Lens model"
// contains "model", "format" contains "form", and "horizontal pixels" contains "horizontal", so
// Lens, Format and PixelsAcross each stand before the field that would otherwise take their
// column.
const HeadingWords Guesses[] = {
    {CsvField::SensorWidth, {"sensor width", "sensor w", "width [mm]", "width (mm)"}},
    {CsvField::SensorHeight, {"sensor height", "sensor h", "height [mm]", "height (mm)"}},
    {CsvField::PixelsAcross, {"pixels across", "horizontal pixels", "pixels h", "h pixels"}},
    {CsvField::PixelsDown, {"pixels down", "vertical pixels", "pixels v", "v pixels"}},
    {CsvField::FocalMin, {"f min", "focal min", "min focal", "fmin", "shortest"}},
    {CsvField::FocalMax, {"f max", "focal max", "max focal", "fmax", "longest"}},
    {CsvField::AngleHorizontal, {"horizontal angle", "hfov", "h fov", "fov h", "horizontal"}},
    {CsvField::AngleVertical, {"vertical angle", "vfov", "v fov", "fov v", "vertical"}},
    {CsvField::AngleDiagonal, {"diagonal angle", "dfov", "d fov", "fov d", "diagonal"}},
    {CsvField::Lens, {"lens model", "lens name"}},
    {CsvField::FocalRange, {"f range", "focal", "lens"}},
    {CsvField::Pixels, {"pixels across × down", "resolution", "pixels", "pixel"}},
    {CsvField::Format, {"format", "sensor size", "image sensor", "sensor", "imager"}},
    {CsvField::Maker, {"maker", "manufacturer", "brand", "vendor", "make"}},
    {CsvField::Form, {"form", "housing", "style", "category"}},
    {CsvField::Model, {"model", "product", "name", "part"}},
};

std::optional<std::string> cell(const std::vector<std::string>& row,
                                const std::unordered_map<CsvField, std::size_t>& columns,
                                CsvField field) {
  const auto found = columns.find(field);
  // A field without a column, a row that ends before the column and a blank cell all come out as
  // none, so readRow treats them alike as not given.
  if (found == columns.end() || found->second >= row.size()) return std::nullopt;
  // A table of the program's own export holds its texts guarded against running as formulas.
  const std::string_view text = unguardedText(trimmed(row[found->second]));
  if (text.empty()) return std::nullopt;
  return std::string(text);
}

// One row as a camera, or why not.
std::optional<LibraryCamera> readRow(const std::vector<std::string>& row,
                                     const std::unordered_map<CsvField, std::size_t>& columns,
                                     const CameraLibrary& library, std::string& reason) {
  auto get = [&](CsvField field) { return cell(row, columns, field); };
  // Returns nullopt so that a check can store its reason and leave readRow in one statement.
  // Reasons carry no full stop, since RefusedRow::text adds it.
  auto refuse = [&](std::string why) {
    reason = std::move(why);
    return std::nullopt;
  };
  LibraryCamera camera;
  const auto model = get(CsvField::Model);
  if (!model) return refuse("the row names no model");
  camera.model = *model;
  camera.maker = get(CsvField::Maker).value_or("");
  // The form may be left out, and the camera then stays a box; a form that is given but not
  // understood refuses the row.
  if (const auto form = get(CsvField::Form)) {
    const auto read = readForm(*form);
    if (!read) {
      return refuse("the form " + inQuotes(*form) +
                    " is none of box, bullet, dome, turret, fisheye and PTZ");
    }
    camera.form = *read;
  }

  // The single column comes first. A row that leaves it blank can still give its pixels in the two
  // separate columns.
  if (const auto pixels = get(CsvField::Pixels)) {
    const auto read = readPixels(*pixels);
    if (!read) {
      return refuse("the pixels " + inQuotes(*pixels) + " are not across × down, as 1920 × 1080");
    }
    camera.pixelsAcross = read->first;
    camera.pixelsDown = read->second;
  } else {
    const auto across = get(CsvField::PixelsAcross);
    const auto down = get(CsvField::PixelsDown);
    if (!across || !down) return refuse("the row gives no pixels across and down");
    const auto a = readWhole(*across);
    const auto d = readWhole(*down);
    if (!a) return refuse("the pixels across " + inQuotes(*across) + " are not a whole number");
    if (!d) return refuse("the pixels down " + inQuotes(*down) + " are not a whole number");
    camera.pixelsAcross = *a;
    camera.pixelsDown = *d;
  }

  // A datasheet's active area beats its type's, which stands for a range of sizes.
  const auto width = get(CsvField::SensorWidth);
  const auto height = get(CsvField::SensorHeight);
  const auto format = get(CsvField::Format);
  // One size alone refuses the row, even if a format is given too: half an active area is taken
  // for a mistake in the table, not as a reason to fall back.
  if (width || height) {
    const auto w = width ? readDecimal(*width) : std::nullopt;
    const auto h = height ? readDecimal(*height) : std::nullopt;
    if (!w || !h) {
      return refuse("the sensor's width " + inQuotes(width.value_or("")) + " and height " +
                    inQuotes(height.value_or("")) + " are not two sizes in mm");
    }
    camera.sensorWidth = *w;
    camera.sensorHeight = *h;
  } else if (format) {
    const NamedFormat* named = findNamedFormat(*format);
    if (!named) {
      return refuse("the format " + inQuotes(*format) +
                    " is not a type Tarvisk knows; give the sensor's width and height");
    }
    // Keeps the name of the format that was found, not the table's spelling of it.
    camera.sensorFormat = std::string(named->name);
  } else {
    return refuse("the row gives no sensor format and no sensor size");
  }

  // The focal columns go before the lens column, which is read only when they are all blank. So a
  // camera gets a built-in lens or a library lens but not both, which cameraProblem would refuse.
  // A row with none of them is a camera whose lens is not chosen yet.
  const auto range = get(CsvField::FocalRange);
  const auto fMin = get(CsvField::FocalMin);
  const auto fMax = get(CsvField::FocalMax);
  if (range) {
    const auto read = readFocalRange(*range);
    if (!read) {
      return refuse("the focal length " + inQuotes(*range) + " is not one f or a range, as 2.8–12");
    }
    camera.builtInLens = *read;
  } else if (fMin || fMax) {
    const auto shortest = readDecimal(fMin.value_or(*fMax));
    const auto longest = readDecimal(fMax.value_or(*fMin));
    if (!shortest || !longest) {
      return refuse("the focal lengths " + inQuotes(fMin.value_or("")) + " and " +
                    inQuotes(fMax.value_or("")) + " are not two lengths in mm");
    }
    camera.builtInLens = FocalRange{*shortest, *longest};
  } else if (const auto lens = get(CsvField::Lens)) {
    camera.lensModel = *lens;
  }

  // Each entry points at the camera's own field, so the loop writes the angles straight into it.
  // The word in the middle is for the message.
  const std::tuple<CsvField, std::string_view, std::optional<AngleRange>*> angles[] = {
      {CsvField::AngleHorizontal, "horizontal", &camera.angles.horizontal},
      {CsvField::AngleVertical, "vertical", &camera.angles.vertical},
      {CsvField::AngleDiagonal, "diagonal", &camera.angles.diagonal},
  };
  for (const auto& [field, which, angle] : angles) {
    if (const auto text = get(field)) {
      *angle = readAngle(*text);
      // A blank cell leaves the angle unset, which is allowed; only text that cannot be read
      // refuses the row.
      if (!*angle) {
        return refuse("the " + std::string(which) + " angle " + inQuotes(*text) +
                      " is not one angle or a range, as 106–30°");
      }
    }
  }
  // The readers above judge spelling only. Bounds, the order of ranges and whether the lens is in
  // the library are judged here: pixels of "8 x 8" read well, then fail against the least of 16.
  if (auto problem = cameraProblem(library, camera)) return refuse(*problem);
  return camera;
}

}  // namespace

const CsvFieldInfo& csvFieldInfo(CsvField field) {
  // Indexed by the enum value, so CsvFields must list the fields in the order of CsvField.
  return CsvFields[static_cast<std::size_t>(field)];
}

CsvParsing parseCsv(std::string_view bytes) {
  CsvParsing parsing;
  // The size is checked before anything walks over the bytes, so a huge file costs no time.
  if (bytes.size() > CsvFileLimit) {
    parsing.problem = "The table is over 20 MB, far larger than any maker's table; it is not read.";
    return parsing;
  }
  if (!isUtf8(bytes)) {
    parsing.problem =
        "The table is not UTF-8 text; save it from the spreadsheet as \"CSV UTF-8\" and import "
        "that.";
    return parsing;
  }
  // Left in place, the mark would become part of the first heading, which would then no longer
  // equal the export's own heading or a remembered one.
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());

  // The separator the heading line uses most, outside quotes.
  char separator = ',';
  {
    std::size_t most = 0;
    for (char candidate : {',', ';', '\t'}) {
      std::size_t count = 0;
      bool quoted = false;
      char before = ',';
      for (char c : bytes) {
        // A quote opens a quoted cell only at a cell's start; inside one it is an inch mark.
        if (c == '"' && (quoted || before == ',' || before == ';' || before == '\t')) {
          quoted = !quoted;
        }
        before = c;
        if (!quoted && (c == '\n' || c == '\r')) break;
        if (!quoted && c == candidate) ++count;
      }
      // A tie keeps the earlier candidate, and a heading line with no separator keeps the comma.
      // "Model;Maker;Form" counts 0 commas and 2 semicolons, so the semicolon is taken.
      if (count > most) {
        most = count;
        separator = candidate;
      }
    }
  }

  std::vector<std::vector<std::string>> rows;
  std::vector<std::size_t> lines;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  bool rowHasText = false;
  std::size_t line = 1;
  std::size_t rowLine = 1;
  std::size_t quoteLine = 0;
  auto endField = [&] {
    // A moved-from string has no promised content, so it is cleared before the next cell uses it;
    // endRow does the same with the row.
    row.push_back(std::move(field));
    field.clear();
  };
  auto endRow = [&] {
    endField();
    // A row of nothing but separators and blanks, as spreadsheets leave below a table, is dropped.
    // Its line is still counted, so later rows keep their true line numbers.
    if (rowHasText) {
      rows.push_back(std::move(row));
      lines.push_back(rowLine);
    }
    row.clear();
    rowHasText = false;
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (quoted) {
      if (c == '"') {
        // Two quotes inside a quoted cell stand for one, and the second is skipped: "1/2.8"""
        // reads as 1/2.8 followed by an inch mark.
        if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        // A line break inside quotes belongs to the cell, but still counts as a line of the file.
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == '"' && field.find_first_not_of(" \t") == std::string::npos) {
      // Only at a cell's start: inside a cell, as in 1/2.8", it is the inch mark.
      field.clear();
      quoted = true;
      quoteLine = line;
      // A quoted cell keeps its row even when there is nothing between the quotes.
      rowHasText = true;
    } else if (c == separator) {
      endField();
    } else if (c == '\r' || c == '\n') {
      // The two characters of a Windows line end are taken as one, or each row would be followed
      // by an empty one and the line count would double.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      endRow();
      ++line;
      rowLine = line;
    } else {
      field += c;
      if (c != ' ' && c != '\t') rowHasText = true;
    }
  }
  // An unclosed quote has swallowed all that follows it, so no row after it can be relied on. The
  // line where it opened is the place to look.
  if (quoted) {
    parsing.problem =
        "The table's quote opened on line " + std::to_string(quoteLine) + " is never closed.";
    return parsing;
  }
  // Ends a last row that has no line break after it. When the file does end in a break, this row
  // is empty and is dropped.
  endRow();
  // Taking the heading row off below needs at least one row. A table with headings alone passes
  // and gives a grid without rows.
  if (rows.empty()) {
    parsing.problem = "The table is empty: it has no heading line.";
    return parsing;
  }
  CsvGrid grid;
  grid.headings.reserve(rows[0].size());
  for (const std::string& heading : rows[0]) grid.headings.emplace_back(trimmed(heading));
  grid.rows.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));
  // Runs beside grid.rows, entry for entry, so both must skip the heading row; importCameras reads
  // the two by the same index.
  grid.lines.assign(lines.begin() + 1, lines.end());
  parsing.grid = std::move(grid);
  return parsing;
}

CsvMapping mappingFor(const std::vector<std::string>& headings, const CsvMapping& remembered) {
  // The remembered columns are used all or none: each remembered heading must be in this table
  // letter for letter. One missing heading means another kind of table, and guessing starts
  // afresh.
  const bool rememberedFits =
      !remembered.empty() && std::all_of(remembered.begin(), remembered.end(), [&](const auto& m) {
        return std::find(headings.begin(), headings.end(), m.second) != headings.end();
      });
  if (rememberedFits) return remembered;

  CsvMapping guessed;
  // Marks the columns already given away, so that one column does not serve two fields.
  std::vector<bool> taken(headings.size(), false);
  auto take = [&](CsvField field, std::size_t column) {
    guessed[field] = headings[column];
    taken[column] = true;
  };
  // An export's own headings first, word for word.
  for (const CsvFieldInfo& info : CsvFields) {
    for (std::size_t column = 0; column < headings.size(); ++column) {
      if (!taken[column] && lowered(headings[column]) == lowered(info.label)) {
        take(info.field, column);
        break;
      }
    }
  }
  for (const HeadingWords& guess : Guesses) {
    if (guessed.count(guess.field)) continue;
    for (std::size_t column = 0; column < headings.size() && !guessed.count(guess.field);
         ++column) {
      if (taken[column]) continue;
      const std::string heading = lowered(headings[column]);
      for (std::string_view word : guess.words) {
        // A word may stand anywhere in the heading. The leftmost free column holding one of the
        // words wins, whatever that word's place in the list.
        if (heading.find(word) != std::string::npos) {
          take(guess.field, column);
          break;
        }
      }
    }
  }
  // One column of pixels or two, one of f or two: never both.
  if (guessed.count(CsvField::PixelsAcross) && guessed.count(CsvField::PixelsDown)) {
    // readRow asks the single column first, so a wrong guess for it would spoil good pairs. With
    // "Pixels across", "Pixels down" and "Pixel size", the last is guessed as Pixels by its
    // "pixel", and its sizes would refuse the rows. With only half a pair found, the single column
    // stays.
    guessed.erase(CsvField::Pixels);
  }
  if (guessed.count(CsvField::FocalMin) || guessed.count(CsvField::FocalMax)) {
    guessed.erase(CsvField::FocalRange);
  }
  return guessed;
}

// Asks for the columns readRow cannot do without: the model, the pixels and the sensor, the last
// two in either of their forms. Lens, angles, maker and form may be missing.
std::optional<std::string> mappingProblem(const CsvMapping& mapping) {
  auto has = [&](CsvField field) { return mapping.count(field) > 0; };
  if (!has(CsvField::Model)) return std::string("Choose the column of the model.");
  if (!has(CsvField::Pixels) && !(has(CsvField::PixelsAcross) && has(CsvField::PixelsDown))) {
    return std::string(
        "Choose the column of the pixels, or the columns of pixels across and down.");
  }
  if (!has(CsvField::Format) && !(has(CsvField::SensorWidth) && has(CsvField::SensorHeight))) {
    return std::string(
        "Choose the column of the sensor format, or the columns of the sensor's width and "
        "height.");
  }
  return std::nullopt;
}

std::string RefusedRow::text() const {
  return "Line " + std::to_string(line) + (model.empty() ? "" : " (" + model + ")") + ": " +
         reason + ".";
}

CsvImport importCameras(const CsvGrid& grid, const CsvMapping& mapping,
                        const CameraLibrary& library) {
  std::unordered_map<CsvField, std::size_t> columns;
  for (const auto& [field, heading] : mapping) {
    const auto found = std::find(grid.headings.begin(), grid.headings.end(), heading);
    // With equal headings the first column is used. A field whose heading is not in this table
    // gets no column, and its cells read as not given.
    if (found != grid.headings.end()) {
      columns[field] = static_cast<std::size_t>(found - grid.headings.begin());
    }
  }
  CsvImport imported;
  imported.cameras.reserve(grid.rows.size());
  std::unordered_map<std::string, std::size_t> lineOfModel;
  for (std::size_t i = 0; i < grid.rows.size(); ++i) {
    const std::size_t line = grid.lines[i];
    std::string reason;
    auto camera = readRow(grid.rows[i], columns, library, reason);
    // Read again apart from the camera, because a refused row gives no camera but its message
    // should still name the model.
    const std::string model = cell(grid.rows[i], columns, CsvField::Model).value_or("");
    if (camera) {
      // Within one table the first camera of a model wins, and a later one is refused with the
      // line of the first. Only rows that read well are entered, so a refused row does not block a
      // good one of the same model further down.
      const auto [earlier, first] = lineOfModel.emplace(camera->model, line);
      if (!first) {
        reason = "the model is on line " + std::to_string(earlier->second) + " already";
        camera.reset();
      }
    }
    if (!camera) {
      imported.refused.push_back({line, model, std::move(reason)});
      continue;
    }
    if (const AnglesCheck check = checkAngles(library, *camera);
        check.kind == AnglesCheck::Kind::Disagrees) {
      // "Line 7 (X): kept; the datasheet's angles … check the sensor format and the angles."
      std::string said = check.text;
      // The check's text is a sentence of its own; without its full stop and capital it can follow
      // "kept; " in the middle of another.
      if (!said.empty() && said.back() == '.') said.pop_back();
      if (said.rfind("The ", 0) == 0) said[0] = 't';
      imported.toCheck.push_back({line, camera->model, "kept; " + said});
    }
    // The camera is moved away here, so its model had to be copied into the list above beforehand.
    imported.cameras.push_back(std::move(*camera));
  }
  return imported;
}

// Does what putCamera does for each camera, but finds places through a map, so a large table does
// not search the whole library for each row.
ImportSummary addImported(CameraLibrary& library, std::vector<LibraryCamera> cameras,
                          const CsvMapping& mapping) {
  ImportSummary summary;
  std::unordered_map<std::string, std::size_t> placeOfModel;
  placeOfModel.reserve(library.cameras.size() + cameras.size());
  for (std::size_t i = 0; i < library.cameras.size(); ++i) {
    placeOfModel.emplace(library.cameras[i].model, i);
  }
  for (LibraryCamera& camera : cameras) {
    const auto found = placeOfModel.find(camera.model);
    if (found != placeOfModel.end()) {
      library.cameras[found->second] = std::move(camera);
      ++summary.replaced;
    } else {
      // Must come before the push: the model is still there to be copied, and the size is the
      // index the camera is about to get. Entering it also makes a repeated model among the
      // cameras replace the earlier one.
      placeOfModel.emplace(camera.model, library.cameras.size());
      library.cameras.push_back(std::move(camera));
      ++summary.added;
    }
  }
  // Remembered for mappingFor, which proposes the same columns when a table with these headings
  // comes again.
  library.csvColumns = mapping;
  return summary;
}

// The cameras to check are part of the imported ones, while refused rows are not. With 10 added, 2
// replaced and 1 refused it reads "12 cameras imported, 2 of them in place of cameras of the same
// model; 1 row refused."
std::string importSummaryText(const ImportSummary& summary, std::size_t refused,
                              std::size_t toCheck) {
  const std::size_t imported = summary.added + summary.replaced;
  std::string text =
      std::to_string(imported) + (imported == 1 ? " camera" : " cameras") + " imported";
  if (summary.replaced > 0) {
    text += ", " + std::to_string(summary.replaced) + " of them in place of " +
            (summary.replaced == 1 ? "a camera" : "cameras") + " of the same model";
  }
  if (refused > 0) {
    text += "; " + std::to_string(refused) + (refused == 1 ? " row" : " rows") + " refused";
  }
  if (toCheck > 0) text += "; " + std::to_string(toCheck) + " kept with angles to check";
  return text + ".";
}

std::string exportCameras(const CameraLibrary& library, CsvStyle style) {
  // The cells of each row below follow this order one for one, so a column added here needs its
  // cell at the same place. Pixels and focal lengths go out in two columns each, so their
  // single-column fields are absent.
  static constexpr CsvField Columns[] = {
      CsvField::Model,         CsvField::Maker,         CsvField::Form,
      CsvField::Format,        CsvField::SensorWidth,   CsvField::SensorHeight,
      CsvField::PixelsAcross,  CsvField::PixelsDown,    CsvField::FocalMin,
      CsvField::FocalMax,      CsvField::Lens,          CsvField::AngleHorizontal,
      CsvField::AngleVertical, CsvField::AngleDiagonal,
  };
  CsvTable table;
  // The headings are the labels mappingFor looks for first, so an exported table finds its columns
  // again without guessing.
  for (CsvField field : Columns) table.header.emplace_back(csvFieldInfo(field).label);
  using Kind = CsvCell::Kind;
  auto number = [](double value) { return CsvCell{exactText(value), Kind::Number}; };
  auto text = [](std::string value) { return CsvCell{std::move(value), Kind::Text}; };
  // An angle range is a text; a decimal comma inside it is the style's business, not the cell's.
  auto angle = [&](const std::optional<AngleRange>& a) {
    if (!a) return text("");
    // A single angle goes out as a number; a range is written with a plain hyphen, which readAngle
    // takes as it stands.
    if (a->wide == a->narrow) return number(a->wide);
    std::string range = exactText(a->wide) + "-" + exactText(a->narrow);
    if (style == CsvStyle::SemicolonDecimalComma)
      std::replace(range.begin(), range.end(), '.', ',');
    return text(std::move(range));
  };
  for (const LibraryCamera& camera : library.cameras) {
    // With a format named, the sizes are left blank and not written as 0, because readRow prefers
    // sizes to the format and would take the zeros for the sensor.
    const bool byFormat = !camera.sensorFormat.empty();
    table.rows.push_back({
        text(camera.model),
        text(camera.maker),
        text(std::string(formName(camera.form))),
        text(byFormat ? camera.sensorFormat : ""),
        byFormat ? text("") : number(camera.sensorWidth),
        byFormat ? text("") : number(camera.sensorHeight),
        number(camera.pixelsAcross),
        number(camera.pixelsDown),
        camera.builtInLens ? number(camera.builtInLens->shortest) : text(""),
        camera.builtInLens ? number(camera.builtInLens->longest) : text(""),
        text(camera.lensModel),
        angle(camera.angles.horizontal),
        angle(camera.angles.vertical),
        angle(camera.angles.diagonal),
    });
  }
  return csvText(table, style);
}

std::optional<double> readDecimal(std::string_view text) {
  // A comma is read as the decimal mark: "5,6 mm" becomes "5.6mm", then "5.6".
  std::string plain = squeezed(text, {","}, ".");
  cutSuffix(plain, "mm");
  return parseStrict(plain);
}

std::optional<std::pair<int, int>> readPixels(std::string_view text) {
  std::string plain = squeezed(text, {"\u00d7", "*", "x"}, "x");
  // The unit goes before the mark is looked for, as it holds an x itself: "1920px" would otherwise
  // be split at its unit. "1920 × 1080 px" ends as "1920x1080", which gives 1920 and 1080.
  cutSuffix(plain, "px");
  const auto mark = plain.find('x');
  if (mark == std::string::npos) return std::nullopt;
  const auto across = readWhole(std::string_view(plain).substr(0, mark));
  const auto down = readWhole(std::string_view(plain).substr(mark + 1));
  if (!across || !down) return std::nullopt;
  return std::pair{*across, *down};
}

std::optional<FocalRange> readFocalRange(std::string_view text) {
  std::string plain = squeezed(text, {"\u2013", "\u2014", "~", "to"}, "-");
  if (plain.starts_with("f=")) plain.erase(0, 2);
  // Removed wherever it stands, since both ends may carry the unit: "f=2.8mm – 12mm" becomes
  // "2.8-12". The order of the two ends is left to cameraProblem.
  replaceAll(plain, "mm", "");
  replaceAll(plain, ",", ".");
  const auto span = readSpan(plain);
  if (!span) return std::nullopt;
  return FocalRange{span->first, span->second};
}

std::optional<AngleRange> readAngle(std::string_view text) {
  std::string plain = squeezed(text, {"\u2013", "\u2014", "~", "to"}, "-");
  // Taken out of the whole text, as in "106°–30°", which gives 106 and 30. The first value is the
  // wide end; "30–106" is read too, and refused later by cameraProblem.
  replaceAll(plain, "\u00b0", "");
  replaceAll(plain, "deg", "");
  replaceAll(plain, ",", ".");
  const auto span = readSpan(plain);
  if (!span) return std::nullopt;
  return AngleRange{span->first, span->second};
}

std::optional<CameraForm> readForm(std::string_view text) {
  const std::string word = lowered(trimmed(text));
  // The program's own names come first; only other wordings, such as "IR bullet camera", go on to
  // the search for parts.
  if (const auto exact = formNamed(word)) return exact;
  // The first part found wins, so the order settles mixed wordings: "speed dome" must stand before
  // "dome" to give PTZ, and "turret dome" gives a turret.
  static const std::pair<std::string_view, CameraForm> Words[] = {
      {"ptz", CameraForm::Ptz},         {"speed dome", CameraForm::Ptz},
      {"fisheye", CameraForm::Fisheye}, {"fish-eye", CameraForm::Fisheye},
      {"panoram", CameraForm::Fisheye}, {"turret", CameraForm::Turret},
      {"eyeball", CameraForm::Turret},  {"dome", CameraForm::Dome},
      {"bullet", CameraForm::Bullet},   {"box", CameraForm::Box},
  };
  for (const auto& [part, form] : Words) {
    if (word.find(part) != std::string::npos) return form;
  }
  return std::nullopt;
}

}  // namespace tarvisk
