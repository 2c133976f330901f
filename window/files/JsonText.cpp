/*
 * Parses a text as JSON and refuses what the parser alone would let through or report less
 * plainly. readJsonText looks for a NUL byte first, then parses with a callback that notes
 * repeated keys, and hands over the document when nothing was found. lineAndColumn turns byte
 * offsets into the places named in the refusals.
 */
#include "files/JsonText.h"

#include <algorithm>
#include <set>
#include <vector>

#include "site/Utf8.h"

namespace tarvisk {

using Json = nlohmann::ordered_json;

std::string lineAndColumn(std::string_view text, std::size_t byte) {
  byte = std::min(byte, text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  // UTF-8 continuation bytes (10xxxxxx) do not move the column, so a two-byte "é" counts as one.
  for (std::size_t i = 0; i < byte; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

JsonReading readJsonText(std::string_view bytes, std::string_view kind) {
  JsonReading reading;
  // No text of JSON holds a raw NUL; a parser that stops at one would take what comes before.
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
    reading.problem =
        "The file is not JSON: it holds a NUL byte at " + lineAndColumn(bytes, nul) + ".";
    return reading;
  }
  // A key given twice in one object would be read as its last value without a word.
  std::vector<std::set<std::string>> keysSeen;
  std::string twice;
  // One set of keys for each open object, innermost last, so the same key in a nested object is no
  // repeat. The first repeat found is the one reported.
  const Json::parser_callback_t noKeyTwice = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) {
      keysSeen.emplace_back();
    } else if (event == Json::parse_event_t::object_end) {
      if (!keysSeen.empty()) keysSeen.pop_back();
    } else if (event == Json::parse_event_t::key && twice.empty() && !keysSeen.empty() &&
               !keysSeen.back().insert(parsed.get<std::string>()).second) {
      twice = parsed.get<std::string>();
    }
    // False would drop the value from the document.
    return true;
  };
  Json document;
  try {
    document = Json::parse(bytes, noKeyTwice);
  } catch (const Json::parse_error& error) {
    // The parser counts bytes from 1 and lineAndColumn from 0, hence the step back, with 0 left
    // alone.
    reading.problem = "The file is not JSON: it breaks at " +
                      lineAndColumn(bytes, error.byte == 0 ? 0 : error.byte - 1) + ".";
    return reading;
  } catch (const Json::out_of_range&) {
    reading.problem =
        "The file holds a number too large for any value of a " + std::string(kind) + ".";
    return reading;
  }
  if (!twice.empty()) {
    reading.problem = "The key \"" + withControlsShown(twice) +
                      "\" is given twice in one object of the file; which one is meant is unclear.";
    return reading;
  }
  reading.document = std::move(document);
  return reading;
}

}  // namespace tarvisk
