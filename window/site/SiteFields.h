#pragma once

// The fields of a site and its placements that the site window sets, with the bounds each is held
// to. The window and the file read a field through the same bound, so a value the file refuses
// is one the window refuses too, with the same words.
//
// Bounds: retention 1 to 3 650 whole days; a bitrate above 0 and up to 1 000 Mbit/s; recording
// above 0 and up to 24 h a day; 1 to 64 disks of above 0 and up to 100 TB; a fill limit above 0
// and up to 100 %; 1 to 1 024 channels; an incoming bandwidth above 0 and up to 100 000 Mbit/s;
// a date issued as YYYY-MM-DD or nothing.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "site/Site.h"

namespace tarvisk {

struct FieldBound {
  std::string_view name;  // "The retention", as a sentence starts
  std::string_view unit;  // " days", " Mbit/s", " %"
  double lowest;
  double highest;
  bool lowestAllowed;  // false: the value must lie above `lowest`
  bool whole;
};

inline constexpr FieldBound RetentionField{"The retention", " days", 1, 3650, true, true};
inline constexpr FieldBound BitrateField{"The bitrate", " Mbit/s", 0, 1000, false, false};
inline constexpr FieldBound HoursField{"The recording", " h a day", 0, 24, false, false};
inline constexpr FieldBound DisksField{"The number of disks", "", 1, 64, true, true};
inline constexpr FieldBound DiskSizeField{"A disk's size", " TB", 0, 100, false, false};
inline constexpr FieldBound FillLimitField{"The fill limit", " %", 0, 100, false, false};
inline constexpr FieldBound ChannelsField{"The number of channels", "", 1, 1024, true, true};
inline constexpr FieldBound BandwidthField{
    "The recorder's bandwidth", " Mbit/s", 0, 100'000, false, false};

// Why the value is outside the bound, or none: "The bitrate goes above 0 up to 1000 Mbit/s."
std::optional<std::string> fieldFault(const FieldBound& bound, double value);

// A typed value (a point or a comma before the decimals, spaces around) held to its bound: the
// value, or the message saying what is wrong.
std::variant<double, std::string> readField(const FieldBound& bound, std::string_view text);

// Why the text is no date as the file keeps it, or none; empty is no date and is fine.
std::optional<std::string> dateFault(std::string_view text);

// Why a text cannot stand in the report and the file (a control character; in a text of one line
// a line break too), or none. `what` names it: "The client".
enum class TextLines { One, Several };
std::optional<std::string> textFault(std::string_view what, std::string_view text, TextLines lines);

// Why the recorder's values break a bound or its RAID level's rule, or none.
std::optional<std::string> recorderFault(const Recorder& recorder);

// "typed", "measured", "estimated"
std::string_view bitrateSourceName(BitrateSource source);
std::optional<BitrateSource> bitrateSourceNamed(std::string_view name);
std::optional<Codec> codecNamed(std::string_view name);
std::optional<Scene> sceneNamed(std::string_view name);
std::optional<RaidLevel> raidNamed(std::string_view name);

}  // namespace tarvisk
