#pragma once

// A maker's table into the library, and the library out as a table.
//
// A table is read whole (parseCsv): its separator is the one its heading line uses most of
// comma, semicolon and tab, quotes as RFC 4180 has them. Its columns are mapped to the fields a
// camera has once (mappingFor: the mapping remembered from the last import when its headings are
// all there, else one guessed from the headings' words, which the person corrects in the window);
// the mapping used is kept in the library for the next import. Every row is a camera or is refused
// with its line and why; a refused row costs no other row.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/CameraLibrary.h"
#include "report/CsvText.h"

namespace tarvisk {

struct CsvFieldInfo {
  CsvField field;
  std::string_view key;    // in the library file
  std::string_view label;  // in the window, and the heading an export writes
};

inline constexpr std::array<CsvFieldInfo, CsvFieldCount> CsvFields{{
    {CsvField::Model, "model", "Model"},
    {CsvField::Maker, "maker", "Maker"},
    {CsvField::Form, "form", "Form"},
    {CsvField::Format, "format", "Format"},
    {CsvField::SensorWidth, "sensor_width", "Sensor width [mm]"},
    {CsvField::SensorHeight, "sensor_height", "Sensor height [mm]"},
    {CsvField::Pixels, "pixels", "Pixels across × down"},
    {CsvField::PixelsAcross, "pixels_across", "Pixels across"},
    {CsvField::PixelsDown, "pixels_down", "Pixels down"},
    {CsvField::FocalRange, "focal_range", "f range [mm]"},
    {CsvField::FocalMin, "focal_min", "f min [mm]"},
    {CsvField::FocalMax, "focal_max", "f max [mm]"},
    {CsvField::Lens, "lens", "Lens"},
    {CsvField::AngleHorizontal, "angle_horizontal", "Horizontal angle [°]"},
    {CsvField::AngleVertical, "angle_vertical", "Vertical angle [°]"},
    {CsvField::AngleDiagonal, "angle_diagonal", "Diagonal angle [°]"},
}};

const CsvFieldInfo& csvFieldInfo(CsvField field);

// No maker's table comes near it; a larger file is refused before it is read.
inline constexpr std::size_t CsvFileLimit = 20'000'000;

struct CsvGrid {
  std::vector<std::string> headings;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::size_t> lines;  // the line each row starts on, the headings' being 1
};

struct CsvParsing {
  std::optional<CsvGrid> grid;
  std::string problem;  // why there is none, one sentence
};

CsvParsing parseCsv(std::string_view bytes);

// The remembered mapping when every heading it names is in `headings`, else one guessed.
CsvMapping mappingFor(const std::vector<std::string>& headings, const CsvMapping& remembered);

// What the mapping lacks for a camera to be read from a row; none when it lacks nothing.
std::optional<std::string> mappingProblem(const CsvMapping& mapping);

struct RefusedRow {
  std::size_t line;
  std::string model;  // empty when the row names none
  std::string reason;
  // "Line 12 (KT-X): the pixels "1920" are not across × down, as 1920 × 1080."
  std::string text() const;
};

struct CsvImport {
  std::vector<LibraryCamera> cameras;
  std::vector<RefusedRow> refused;
  // Rows kept whose datasheet's angles disagree with their sensor and f (library/LibraryLensFit.h),
  // each with what to check.
  std::vector<RefusedRow> toCheck;
};

// Every row of the table read with the mapping; the lens column is checked against the library's
// lenses.
CsvImport importCameras(const CsvGrid& grid, const CsvMapping& mapping,
                        const CameraLibrary& library);

struct ImportSummary {
  std::size_t added = 0;
  std::size_t replaced = 0;  // cameras of a model the library held already
};

// The imported cameras into the library, each in place of one of its model, and the mapping
// remembered for the next import.
ImportSummary addImported(CameraLibrary& library, std::vector<LibraryCamera> cameras,
                          const CsvMapping& mapping);

// "1200 cameras imported, 3 of them in place of cameras of the same model; 2 rows refused; 4
// kept with angles to check."
std::string importSummaryText(const ImportSummary& summary, std::size_t refused,
                              std::size_t toCheck = 0);

// Every camera a row, under the headings of CsvFields that import reads back without a mapping to
// set: a camera by format leaves the sizes empty, one with a library lens the f columns.
std::string exportCameras(const CameraLibrary& library, CsvStyle style);

// A datasheet's texts, as the table and the window's boxes give them; none for a text that is not
// one. A comma is read as the decimal mark.
std::optional<double> readDecimal(std::string_view text);
// "1920 × 1080", "1920x1080", "1920*1080".
std::optional<std::pair<int, int>> readPixels(std::string_view text);
// "2.8–12 mm", "2.8-12", "2.8~12mm", "4 mm", "f=4".
std::optional<FocalRange> readFocalRange(std::string_view text);
// "106°", "106–30°", "106.5".
std::optional<AngleRange> readAngle(std::string_view text);
// "Mini dome" is a dome, "PTZ dome" a PTZ, "Eyeball" a turret; none for a text of no form.
std::optional<CameraForm> readForm(std::string_view text);

}  // namespace tarvisk
