/*
 * Loads the camera library into memory and writes it back without losing a file that was only
 * partly understood. What open finds decides what save may do: blocked_ refuses the write,
 * unreadBytes_ has those bytes put aside first, and with neither set the library is written
 * directly. So open must come before save, or an existing file is overwritten unexamined.
 */
#include "library/LibraryStore.h"

#include <filesystem>
#include <system_error>

#include "files/WholeFile.h"
#include "library/LibraryFile.h"

namespace tarvisk {

std::vector<std::string> LibraryStore::open() {
  // Cleared first, so that opening again once the file is readable or moved away lifts an earlier
  // block.
  library_ = {};
  unreadBytes_.reset();
  blocked_.reset();
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return {};
  const FileReading file = readWholeFile(path_, LibraryFileLimit);
  if (!file.bytes) {
    // Nothing read, nothing that could be kept: no write may replace the file.
    blocked_ = file.overLimit
                   ? libraryOversizeProblem()
                   : "The camera library " + path_ + " cannot be read: " + file.problem + ".";
    return {*blocked_ + " Changes are not saved until the file can be read or is moved away."};
  }
  LibraryReading reading = readLibrary(*file.bytes);
  if (!reading.library) {
    unreadBytes_ = *file.bytes;
    return {reading.problem +
            " The library starts empty; the file is kept as it was beside "
            "the new one at the first change."};
  }
  library_ = std::move(*reading.library);
  // The entries left out are not in library_, so the next write would drop them from the file.
  if (!reading.leftOut.empty()) unreadBytes_ = *file.bytes;
  return std::move(reading.leftOut);
}

std::optional<std::string> LibraryStore::save(CameraLibrary library) {
  library_ = std::move(library);
  if (blocked_) return "The library is not saved over the file it could not read. " + *blocked_;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
  if (unreadBytes_) {
    // The first free name: a second unread file never replaces the first one kept.
    std::string copy = path_ + ".unread";
    // With .unread and .unread-2 taken, the copy ends in .unread-3.
    for (int n = 2; std::filesystem::exists(copy, error); ++n) {
      copy = path_ + ".unread-" + std::to_string(n);
    }
    if (const auto problem = writeWholeFile(copy, *unreadBytes_)) {
      return "The library was not saved, so that the file it could not read whole is not lost: " +
             copy + ": " + *problem + ".";
    }
    // Let go only after the copy is written: a failed copy leaves the bytes for the next save to
    // retry.
    unreadBytes_.reset();
    keptCopy_ = copy;
  }
  if (const auto problem = writeWholeFile(path_, writeLibrary(library_), LibraryFileLimit)) {
    return "The camera library could not be saved to " + path_ + ": " + *problem + ".";
  }
  return std::nullopt;
}

}  // namespace tarvisk
