#pragma once

// Every file the program writes or reads goes whole through these two functions, so that a save
// either replaces the old file entirely or leaves it as it was, and a read can neither hang on a
// pipe nor fill the memory from a device.
//
// Writing: the bytes go to a temporary beside the file (".NAME.tarvisk-save-XXXXXX", so a person
// can tell it for Tarvisk's), every byte checked, flushed to the disk, given the old file's mode,
// then renamed over the file. A link is followed: the file it points to is replaced and the link
// stays. Only a regular file is ever replaced; a device, a pipe or a folder of that name is
// refused. Temporaries of that naming left over a day in the folder (by a save that was killed)
// are removed on the next save there.
//
// Reading: only a regular file is opened, and never more than the limit + 1 bytes are read.
//
// Problems are values: a clause in the program's own words, without a capital or a full stop,
// made to follow a file's name and a colon ("harbour.tarvisk: the disk is full or …").

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {

inline constexpr std::size_t NoFileLimit = std::numeric_limits<std::size_t>::max();
// What marks a temporary of the writer, between ".NAME" and six random characters.
inline constexpr std::string_view SaveTemporaryMark = ".tarvisk-save-";

// Writes `bytes` as the whole of the file at `path`. Bytes over `limit` (the limit the file's
// reader keeps) are refused before anything is written. None when written, else why not.
std::optional<std::string> writeWholeFile(const std::string& path, std::string_view bytes,
                                          std::size_t limit = NoFileLimit);

struct FileReading {
  std::optional<std::string> bytes;  // none when the file is not read
  std::string problem;               // why not
  bool overLimit = false;            // not read because it holds more than the limit
};

// The whole of the regular file at `path`, when it holds at most `limit` bytes.
FileReading readWholeFile(const std::string& path, std::size_t limit);

// Whether both paths name one existing file, through links, "./", hard links and bind mounts
// alike (the same device and inode).
bool sameFile(const std::string& first, const std::string& second);

}  // namespace tarvisk
