#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tarvisk {

// The site's columns, said once. The site window's table, the report's summary and the CSV each
// write, in this order, the columns that carry a heading of theirs, under that heading; a column is
// added, moved or renamed here and every writer follows.

enum class SiteColumn : std::size_t {
  Number,  // the placement's number, as the drawing shows it beside its symbol
  Name,
  Camera,
  Lens,
  SensorWidth,
  SensorHeight,
  Pixels,
  FocalLength,
  CameraHeight,
  Tilt,  // the tilt to set: typed, or the lens axis on the target
  TargetHeight,
  TargetDistance,
  Density,
  Level,
  Task,
  TaskMet,
  BlindZone,
  FarEdge,
  Bitrate,
  Hours,
  BitrateSource,
  Storage,
  StorageTebibytes,
  // The words of the figures that are no number, for the columns of numbers before it.
  FigureNotes,
  Notes,
};

enum class SiteWriter { Table, Summary, Csv };

struct SiteColumnHeadings {
  SiteColumn column;
  // Empty: the writer leaves the column out.
  std::string_view table;
  std::string_view summary;
  std::string_view csv;  // with the unit, since a CSV cell holds the number alone
};

inline constexpr std::array<SiteColumnHeadings, 25> SiteColumns{{
    // The table shows the number in its row headers.
    {SiteColumn::Number, "", "No.", ""},
    {SiteColumn::Name, "Placement", "Name", "Name"},
    {SiteColumn::Camera, "Camera", "Camera", "Camera"},
    {SiteColumn::Lens, "Lens", "Lens", "Lens"},
    {SiteColumn::SensorWidth, "", "", "Sensor width [mm]"},
    {SiteColumn::SensorHeight, "", "", "Sensor height [mm]"},
    {SiteColumn::Pixels, "", "", "Horizontal pixels [px]"},
    {SiteColumn::FocalLength, "f [mm]", "f", "Focal length f [mm]"},
    {SiteColumn::CameraHeight, "Camera height", "Mounting height", "Camera height [m]"},
    {SiteColumn::Tilt, "", "Tilt to set", "Tilt to set below the horizontal [deg]"},
    {SiteColumn::TargetHeight, "Target height", "Target height", "Target height [m]"},
    {SiteColumn::TargetDistance, "Target distance", "Target distance", "Target distance [m]"},
    {SiteColumn::Density, "Density on the target", "Density on the target",
     "Density on the target [px/m]"},
    {SiteColumn::Level, "Level reached", "Level reached", "Level reached"},
    {SiteColumn::Task, "Task", "Task", "Task"},
    {SiteColumn::TaskMet, "", "", "Task met"},
    {SiteColumn::BlindZone, "Blind zone", "Blind zone", "Blind zone [m]"},
    {SiteColumn::FarEdge, "Far edge at target height", "Far edge at target height",
     "Far edge at target height [m]"},
    {SiteColumn::Bitrate, "Bitrate", "", "Bitrate [Mbit/s]"},
    {SiteColumn::Hours, "Recording [h a day]", "", "Recording [h a day]"},
    {SiteColumn::BitrateSource, "", "", "Bitrate source"},
    {SiteColumn::Storage, "Storage", "Storage", "Storage [GB]"},
    {SiteColumn::StorageTebibytes, "", "", "Storage [TiB]"},
    {SiteColumn::FigureNotes, "", "", "Notes on the figures"},
    {SiteColumn::Notes, "", "", "Notes"},
}};

constexpr bool inColumnOrder() {
  for (std::size_t at = 0; at < SiteColumns.size(); ++at) {
    if (static_cast<std::size_t>(SiteColumns[at].column) != at) return false;
  }
  return true;
}
static_assert(inColumnOrder(), "SiteColumns lists every column once, in SiteColumn's order");

constexpr std::string_view siteHeading(SiteColumn column, SiteWriter writer) {
  const SiteColumnHeadings& headings = SiteColumns[static_cast<std::size_t>(column)];
  switch (writer) {
    case SiteWriter::Table: return headings.table;
    case SiteWriter::Summary: return headings.summary;
    case SiteWriter::Csv: return headings.csv;
  }
  return {};
}

constexpr std::size_t siteColumnCount(SiteWriter writer) {
  std::size_t count = 0;
  for (const SiteColumnHeadings& headings : SiteColumns) {
    if (!siteHeading(headings.column, writer).empty()) ++count;
  }
  return count;
}

// The columns a writer writes, in order.
template <SiteWriter Writer>
constexpr std::array<SiteColumn, siteColumnCount(Writer)> siteColumnsOf() {
  std::array<SiteColumn, siteColumnCount(Writer)> columns{};
  std::size_t at = 0;
  for (const SiteColumnHeadings& headings : SiteColumns) {
    if (!siteHeading(headings.column, Writer).empty()) columns[at++] = headings.column;
  }
  return columns;
}

inline constexpr auto SiteTableColumns = siteColumnsOf<SiteWriter::Table>();
inline constexpr auto SiteSummaryColumns = siteColumnsOf<SiteWriter::Summary>();
inline constexpr auto SiteCsvColumns = siteColumnsOf<SiteWriter::Csv>();

// Where the site window's table shows a column; none for a column it leaves out.
constexpr std::optional<std::size_t> siteTableIndex(SiteColumn column) {
  for (std::size_t at = 0; at < SiteTableColumns.size(); ++at) {
    if (SiteTableColumns[at] == column) return at;
  }
  return std::nullopt;
}

}  // namespace tarvisk
