/*
 * Judges two readers by a round trip: what a reader accepts is written out, read again and
 * compared, and the first mismatch comes back as a text. Refused input has only to carry a
 * message. The library check compares the parsed value and then the bytes; the table check
 * compares the cameras, once in each of two export styles.
 */
#include "LibraryFileInvariant.h"

#include "library/LibraryCsv.h"
#include "library/LibraryFile.h"

namespace tarvisk {

std::optional<std::string> libraryFileFault(std::string_view bytes) {
  const LibraryReading reading = readLibrary(bytes);
  if (!reading.library) {
    if (reading.problem.empty()) return std::string("no library and no message");
    if (!reading.leftOut.empty()) return std::string("no library, yet entries left out");
    return std::nullopt;
  }
  if (!reading.problem.empty()) return "a library and the message " + reading.problem;
  for (const std::string& entry : reading.leftOut) {
    if (entry.empty() || entry.back() != '.') return "an entry left out without a sentence";
  }
  // The second reading is held against the first, not against the input: the input may be laid out
  // differently or hold entries that were left out.
  const std::string written = writeLibrary(*reading.library);
  const LibraryReading again = readLibrary(written);
  if (!again.library) return "what was written does not read: " + again.problem;
  if (!again.leftOut.empty()) return "what was written leaves out " + again.leftOut.front();
  if (!(*again.library == *reading.library)) {
    return std::string("what was written reads as another library");
  }
  // Two libraries can compare equal and still be written differently if the writer uses something
  // that == passes over; the bytes settle it.
  if (writeLibrary(*again.library) != written)
    return std::string("writing it again gives other bytes");
  return std::nullopt;
}

std::optional<std::string> cameraTableFault(std::string_view bytes) {
  const CsvParsing parsing = parseCsv(bytes);
  if (!parsing.grid) {
    if (parsing.problem.empty()) return std::string("no table and no message");
    return std::nullopt;
  }
  const CsvGrid& grid = *parsing.grid;
  if (grid.lines.size() != grid.rows.size()) return std::string("a row without its line");
  const CameraLibrary library;
  const CsvMapping mapping = mappingFor(grid.headings, library.csvColumns);
  const CsvImport imported = importCameras(grid, mapping, library);
  // The sum shows a row that vanished or was counted twice: 5 rows giving 3 cameras and 1 refusal
  // add up to 4 and fail.
  if (imported.cameras.size() + imported.refused.size() != grid.rows.size()) {
    return std::string("a row is neither a camera nor refused");
  }
  for (const RefusedRow& row : imported.refused) {
    if (row.reason.empty()) return "line " + std::to_string(row.line) + " refused without why";
  }
  CameraLibrary kept;
  kept.cameras = imported.cameras;
  for (CsvStyle style : {CsvStyle::Rfc4180, CsvStyle::SemicolonDecimalComma}) {
    const CsvParsing exported = parseCsv(exportCameras(kept, style));
    if (!exported.grid) return "the export does not read: " + exported.problem;
    // No stored column choice is handed to mappingFor here, so the exported headings alone must
    // lead back to the right columns.
    const CsvImport again =
        importCameras(*exported.grid, mappingFor(exported.grid->headings, {}), kept);
    if (!again.refused.empty()) return "the export refuses " + again.refused.front().text();
    if (again.cameras != kept.cameras) return std::string("the export reads as other cameras");
  }
  return std::nullopt;
}

}  // namespace tarvisk
