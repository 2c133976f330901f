#pragma once

// Every JSON file of the program (a site, the camera library) is parsed by one reader with one
// set of rules, so that no file takes a damaged text for a good one: a NUL byte, a key given twice
// in one object, a break in the text and a number beyond a double are each refused with a
// sentence that says where. Size and encoding are the caller's, since what to call the file
// ("a Tarvisk site") is.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarvisk {

struct JsonReading {
  std::optional<nlohmann::ordered_json> document;  // none when the text is refused
  std::string problem;                             // why, as a sentence
};

// `bytes` as one JSON document; `kind` names what its values are of ("site", "library").
JsonReading readJsonText(std::string_view bytes, std::string_view kind);

// Where a byte of the text lies, counted as an editor counts: lines and columns from 1.
std::string lineAndColumn(std::string_view text, std::size_t byte);

}  // namespace tarvisk
