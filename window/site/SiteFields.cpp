/*
 * Checks the values of a site's fields and turns typed text and stored names into them. fieldFault
 * holds the range check that readField applies to typed numbers and recorderFault to a recorder's
 * figures, while dates and free text have checks of their own. A fault comes back as a sentence
 * ready to show, and nullopt means there is none. The lookups by name at the end go through the
 * functions that give the names, so both directions agree.
 */
#include "site/SiteFields.h"

#include <algorithm>
#include <cmath>

#include "calculators/NumberText.h"
#include "site/Utf8.h"

namespace tarvisk {

namespace {

// The result is a view into the caller's text and lives no longer than it. Only spaces and tabs
// go; a line break stays.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "the retention" of "The retention", to stand inside a sentence.
std::string lowerFirstWord(std::string_view text) {
  std::string lowered(text);
  if (!lowered.empty() && lowered[0] >= 'A' && lowered[0] <= 'Z') lowered[0] += 'a' - 'A';
  return lowered;
}

// The word "above" appears when the lowest value itself is not allowed, matching the strict
// comparison in fieldFault.
std::string rangeText(const FieldBound& bound) {
  return std::string(bound.name) + " goes from " + (bound.lowestAllowed ? "" : "above ") +
         numberText(bound.lowest) + " up to " + numberText(bound.highest) +
         std::string(bound.unit) + ".";
}

}  // namespace

std::optional<std::string> fieldFault(const FieldBound& bound, double value) {
  if (!std::isfinite(value)) return rangeText(bound);
  const bool aboveLowest = bound.lowestAllowed ? value >= bound.lowest : value > bound.lowest;
  if (!aboveLowest || value > bound.highest) return rangeText(bound);
  // Reached only by a finite value within the range, so 2.5 in a field from 1 to 16 is told as not
  // whole, but 20.5 as out of range.
  if (bound.whole && value != std::floor(value)) {
    return std::string(bound.name) + " is a whole number.";
  }
  return std::nullopt;
}

std::variant<double, std::string> readField(const FieldBound& bound, std::string_view text) {
  std::string number(trimmed(text));
  // Besides giving a clearer message, this return keeps number.front() below from being called on
  // an empty string.
  if (number.empty()) return "Type " + lowerFirstWord(bound.name) + ".";
  // A comma is taken as the decimal mark, so "3,5" is read as 3.5; it does not group thousands.
  for (char& c : number) {
    if (c == ',') c = '.';
  }
  // The program's number reader takes no sign; a negative value is told as out of range.
  const bool negative = number.front() == '-';
  std::optional<double> value = parseStrict(negative ? number.substr(1) : number);
  if (value && negative) value = -*value;
  if (!value) {
    // Quotes the text as it was typed, not the copy whose commas have become points.
    return "\"" + std::string(trimmed(text)) + "\" is not a number. " + rangeText(bound);
  }
  if (auto fault = fieldFault(bound, *value)) return *fault;
  return *value;
}

std::optional<std::string> dateFault(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string fault =
      "The date issued \"" + std::string(text) + "\" is no date: write it as 2027-01-04.";
  // The exact length makes the fixed positions below valid, and the digit check that follows means
  // std::stoi meets nothing it would throw on.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return fault;
  constexpr std::size_t Digits[] = {0, 1, 2, 3, 5, 6, 8, 9};
  for (std::size_t i : Digits) {
    if (text[i] < '0' || text[i] > '9') return fault;
  }
  const int year = std::stoi(std::string(text.substr(0, 4)));
  const int month = std::stoi(std::string(text.substr(5, 2)));
  const int day = std::stoi(std::string(text.substr(8, 2)));
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Must come before Days is indexed: month 00 would read in front of the array and month 13 past
  // its end.
  if (month < 1 || month > 12) return fault;
  // February 2028 has 28 + 1 = 29 days; 2100 divides by 100 but not by 400, so its February keeps
  // 28.
  const int longest = Days[month - 1] + (month == 2 && leap ? 1 : 0);
  if (day < 1 || day > longest) return fault;
  return std::nullopt;
}

std::optional<std::string> textFault(std::string_view what, std::string_view text,
                                     TextLines lines) {
  for (std::size_t start = 0; start <= text.size();) {
    // Without a further line break find gives npos, which min turns into the text's end; start
    // then passes the size and the loop stops.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end < text.size() && lines == TextLines::One) {
      return std::string(what) + " is one line: it cannot hold a line break.";
    }
    // Each line is checked without its line break, so in a text of several lines the break itself
    // is not reported as a control character.
    if (firstControlCharacter(text.substr(start, end - start))) {
      return std::string(what) + " may not hold a control character: \"" + withControlsShown(text) +
             "\".";
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> recorderFault(const Recorder& recorder) {
  if (auto fault = fieldFault(DisksField, recorder.disks)) return fault;
  if (auto fault = fieldFault(DiskSizeField, recorder.diskTerabytes)) return fault;
  if (auto fault = fieldFault(FillLimitField, recorder.fillLimit)) return fault;
  if (auto fault = fieldFault(ChannelsField, recorder.channels)) return fault;
  if (auto fault = fieldFault(BandwidthField, recorder.bandwidth)) return fault;
  // Checked after the fields, so the number of disks is already within its range here. Only the
  // first fault found is reported.
  const std::string_view raid = raidFault(recorder.raid, recorder.disks);
  if (!raid.empty()) return std::string(raid);
  return std::nullopt;
}

std::string_view bitrateSourceName(BitrateSource source) {
  switch (source) {
    case BitrateSource::Typed: return "typed";
    case BitrateSource::Measured: return "measured";
    case BitrateSource::Estimated: return "estimated";
  }
  return {};
}

std::optional<BitrateSource> bitrateSourceNamed(std::string_view name) {
  for (BitrateSource source :
       {BitrateSource::Typed, BitrateSource::Measured, BitrateSource::Estimated}) {
    // The match is exact, capitals included: "Typed" names no source.
    if (bitrateSourceName(source) == name) return source;
  }
  return std::nullopt;
}

std::optional<Codec> codecNamed(std::string_view name) {
  for (Codec codec : Codecs) {
    if (codecName(codec) == name) return codec;
  }
  return std::nullopt;
}

std::optional<Scene> sceneNamed(std::string_view name) {
  for (Scene scene : Scenes) {
    if (sceneName(scene) == name) return scene;
  }
  return std::nullopt;
}

std::optional<RaidLevel> raidNamed(std::string_view name) {
  for (RaidLevel level : RaidLevels) {
    if (raidName(level) == name) return level;
  }
  return std::nullopt;
}

}  // namespace tarvisk
