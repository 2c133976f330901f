#pragma once

// The library as the program keeps it: one file in the user's data folder, read when the
// "Cameras…" window opens and written whole, through the one atomic writer, after every change
// that is made in it. A file that could not be read whole (entries left out, or not a library
// this Tarvisk reads) is kept, byte for byte, beside the file before the first write over it, so
// that what it held is never lost.

#include <optional>
#include <string>
#include <vector>

#include "library/CameraLibrary.h"

namespace tarvisk {

class LibraryStore {
 public:
  explicit LibraryStore(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  const CameraLibrary& library() const { return library_; }

  // Reads the file; none is an empty library. Gives what a person is to be told: each entry left
  // out, or why the file could not be read at all (the library is then empty).
  std::vector<std::string> open();

  // The library changed: written at once. None when written, else why not, one sentence; the
  // library in memory is the new one either way, for the next write to try again.
  std::optional<std::string> save(CameraLibrary library);

  // Where the file that could not be read whole is kept; empty while there is none.
  const std::string& keptCopy() const { return keptCopy_; }

 private:
  std::string path_;
  CameraLibrary library_;
  std::optional<std::string> unreadBytes_;
  std::optional<std::string>
      blocked_;  // why no write may replace the file  // the bytes to keep before the first write
  std::string keptCopy_;
};

}  // namespace tarvisk
