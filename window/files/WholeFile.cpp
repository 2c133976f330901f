#include "files/WholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <random>

namespace tarvisk {

namespace {

constexpr int MostLinks = 40;                 // as the kernel follows them
constexpr std::time_t TemporaryAge = 86'400;  // a day: no save that is still running is as old
constexpr std::size_t RandomLength = 6;
constexpr std::string_view RandomCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The reason behind a failed call, in the program's own words; never "Unknown error".
std::string reasonOf(int error) {
  switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return "the disk is full or the file cannot be written";
    case EACCES:
    case EPERM: return "permission is denied";
    case EROFS: return "the disk is read-only";
    case ENOENT: return "the folder does not exist";
    case ENOTDIR: return "a part of the path is not a folder";
    case ENAMETOOLONG: return "the name is too long";
    case ELOOP: return "the links lead round in a circle";
    case EIO: return "the disk reported a fault";
    case EISDIR: return "it is a folder, not a file";
    case ETXTBSY: return "the file is in use by a running program";
    default: break;
  }
  const char* text = std::strerror(error);
  std::string reason = "the system refused it";
  if (text && *text) reason += std::string(" (") + text + ")";
  return reason + " (error " + std::to_string(error) + ")";
}

// What a path names that is not a regular file, as a clause; empty for a regular file.
std::string notAFile(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a pipe (FIFO), not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A byte count as a person reads it: "10 MB" for a round million, else the bytes.
std::string sizeText(std::size_t bytes) {
  if (bytes >= 1'000'000 && bytes % 1'000'000 == 0)
    return std::to_string(bytes / 1'000'000) + " MB";
  return std::to_string(bytes) + " bytes";
}

// The file a path leads to through its links, with what lies there (none when nothing does yet);
// or the reason it leads nowhere.
struct Destination {
  std::string path;
  std::optional<struct stat> status;
  std::string problem;
};

Destination destinationOf(std::string path) {
  for (int link = 0; link <= MostLinks; ++link) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno == ENOENT) return {path, std::nullopt, {}};
      return {path, std::nullopt, reasonOf(errno)};
    }
    if (!S_ISLNK(status.st_mode)) return {path, status, {}};
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return {path, std::nullopt, reasonOf(errno)};
    target.resize(static_cast<std::size_t>(length));
    path = target.starts_with('/') ? target : folderOf(path) + "/" + target;
  }
  return {path, std::nullopt, reasonOf(ELOOP)};
}

// A name of the writer's temporaries: "." NAME SaveTemporaryMark and six random characters.
bool isSaveTemporary(std::string_view name) {
  if (!name.starts_with('.')) return false;
  const std::size_t mark = name.rfind(SaveTemporaryMark);
  if (mark == std::string_view::npos || mark < 1) return false;
  const std::string_view random = name.substr(mark + SaveTemporaryMark.size());
  return random.size() == RandomLength &&
         random.find_first_not_of(RandomCharacters) == std::string_view::npos;
}

// Temporaries a killed save left behind; only the program's own, only old ones, only files.
void removeOldTemporaries(const std::string& folder) {
  DIR* directory = ::opendir(folder.c_str());
  if (!directory) return;
  const int descriptor = ::dirfd(directory);
  const std::time_t oldest = std::time(nullptr) - TemporaryAge;
  while (const dirent* entry = ::readdir(directory)) {
    if (!isSaveTemporary(entry->d_name)) continue;
    struct stat status {};
    if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && status.st_mtime < oldest) {
      ::unlinkat(descriptor, entry->d_name, 0);
    }
  }
  ::closedir(directory);
}

// The temporary's name beside `target`, its NAME part cut (at a character) to fit a file name.
std::string temporaryPath(const std::string& target, std::mt19937& random) {
  std::string name = nameOf(target);
  const std::size_t room = NAME_MAX - 1 - SaveTemporaryMark.size() - RandomLength;
  if (name.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  std::string path = folderOf(target) + "/." + name + std::string(SaveTemporaryMark);
  std::uniform_int_distribution<std::size_t> pick(0, RandomCharacters.size() - 1);
  for (std::size_t i = 0; i < RandomLength; ++i) path += RandomCharacters[pick(random)];
  return path;
}

// Every byte, through short writes and interrupts; 0 or the reason's errno.
int writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // A write that takes nothing and gives no reason is a full disk as far as anyone can tell.
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// A temporary being written; removed unless it was renamed over the target.
class Temporary {
 public:
  Temporary() = default;
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  // 0 or the errno of the failure.
  int create(const std::string& target) {
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string path = temporaryPath(target, random);
      // O_EXCL as mkstemp does, with mode 0666 so the umask gives a new file its usual mode.
      descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (descriptor_ >= 0) {
        path_ = path;
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  int descriptor() const { return descriptor_; }
  const std::string& path() const { return path_; }

  int close() {
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    return result == 0 ? 0 : errno;
  }

  void renamed() { path_.clear(); }

 private:
  int descriptor_ = -1;
  std::string path_;
};

}  // namespace

std::optional<std::string> writeWholeFile(const std::string& path, std::string_view bytes,
                                          std::size_t limit) {
  if (bytes.size() > limit) {
    return "it would hold " + std::to_string(bytes.size()) + " bytes, more than the " +
           sizeText(limit) + " Tarvisk reads back; nothing was written";
  }
  const Destination destination = destinationOf(path);
  if (!destination.problem.empty()) return destination.problem + "; nothing was written";
  const bool existed = destination.status.has_value();
  const std::string unchanged = existed ? "; the old file is unchanged" : "; no file was made";
  if (existed) {
    if (const std::string what = notAFile(destination.status->st_mode); !what.empty()) {
      return what + ", so it is not written over";
    }
    if (::faccessat(AT_FDCWD, destination.path.c_str(), W_OK, AT_EACCESS) != 0) {
      const int error = errno;
      if (error == EROFS) return reasonOf(error) + unchanged;
      if (error == EACCES) return "the file is read-only" + unchanged;
    }
  }

  const std::string folder = folderOf(destination.path);
  removeOldTemporaries(folder);
  Temporary temporary;
  if (const int error = temporary.create(destination.path)) return reasonOf(error) + unchanged;
  if (existed) {
    const struct stat& old = *destination.status;
    if (::fchmod(temporary.descriptor(), old.st_mode & 07777) != 0) {
      return reasonOf(errno) + unchanged;
    }
    // Only root can give a file away; anyone else's save makes the file theirs, as an editor does.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] const int kept = ::fchown(temporary.descriptor(), old.st_uid, old.st_gid);
    }
  }
  if (const int error = writeAll(temporary.descriptor(), bytes)) return reasonOf(error) + unchanged;
  if (::fsync(temporary.descriptor()) != 0) return reasonOf(errno) + unchanged;
  if (const int error = temporary.close()) return reasonOf(error) + unchanged;
  if (::rename(temporary.path().c_str(), destination.path.c_str()) != 0) {
    return reasonOf(errno) + unchanged;
  }
  temporary.renamed();
  // The new name reaches the disk too; the file is whole whatever this gives.
  if (const int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      folderDescriptor >= 0) {
    ::fsync(folderDescriptor);
    ::close(folderDescriptor);
  }
  return std::nullopt;
}

FileReading readWholeFile(const std::string& path, std::size_t limit) {
  FileReading reading;
  auto refuse = [&](std::string problem) {
    reading.problem = std::move(problem);
    return reading;
  };
  auto tooLarge = [&] {
    reading.overLimit = true;
    return refuse("it is larger than " + sizeText(limit) + ", so it is not read");
  };
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    return refuse(errno == ENOENT ? "there is no such file" : reasonOf(errno));
  }
  if (std::string what = notAFile(status.st_mode); !what.empty()) return refuse(std::move(what));
  // Without blocking, in case a pipe took the file's place since.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return refuse(reasonOf(errno));
  struct Closer {
    int descriptor;
    ~Closer() { ::close(descriptor); }
  } closer{descriptor};
  if (::fstat(descriptor, &status) != 0) return refuse(reasonOf(errno));
  if (std::string what = notAFile(status.st_mode); !what.empty()) return refuse(std::move(what));
  if (static_cast<unsigned long long>(status.st_size) > limit) return tooLarge();

  // The size is only a hint: a file may grow while it is read, so the limit + 1 bytes decide.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
  char chunk[65536];
  for (;;) {
    const std::size_t left = limit - bytes.size();
    const ssize_t got = ::read(descriptor, chunk, left >= sizeof chunk ? sizeof chunk : left + 1);
    if (got < 0) {
      if (errno == EINTR) continue;
      return refuse(errno == EIO ? "the disk reported a fault while it was read" : reasonOf(errno));
    }
    if (got == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
    if (bytes.size() > limit) return tooLarge();
  }
  reading.bytes = std::move(bytes);
  return reading;
}

bool sameFile(const std::string& first, const std::string& second) {
  struct stat a {};
  struct stat b {};
  return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace tarvisk
