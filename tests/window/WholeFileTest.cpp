/*
 * Exercises saving, reading and comparing whole files on a real file system. Each test gets a
 * temporary folder from the fixture, fills it with plain streams and system calls, calls
 * writeWholeFile, readWholeFile or sameFile, and then checks the answer and what is on the disk. A
 * save answers std::nullopt on success and otherwise a sentence, which tests compare word for
 * word. Listing the folder's names shows up a temporary left behind. The umask, signal handling,
 * size limit and current folder belong to the whole process, so the tests that change them put
 * them back.
 */
#include "files/WholeFile.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "site/SiteFile.h"

namespace tarvisk {
namespace {

namespace fs = std::filesystem;

const std::string FullDisk =
    "the disk is full or the file cannot be written; the old file is unchanged";

// A file that cannot be opened reads as an empty string here, so a test that expects no bytes has
// to check separately that the file exists.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A folder of the test's own, removed with all it holds.
class WholeFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the X's in place, so it needs a writable string, and
    // dir_ is taken from it only afterwards.
    std::string pattern = (fs::temp_directory_path() / "tarvisk-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    // The disk has to go before the folder, since a mount point cannot be removed. MNT_DETACH
    // takes it out of the tree at once, even while a file on it is still open.
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  // The folder's names, but the test's own filler.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename() != "filler") found.push_back(entry.path().filename().string());
    }
    // A folder is listed in no fixed order; sorted, the names can be compared with a written-out
    // list, those with a leading dot first.
    std::sort(found.begin(), found.end());
    return found;
  }

  // The folder becomes a tmpfs of `bytes`; false where mounting is not permitted.
  bool mountSmallDisk(std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options.c_str()) != 0) return false;
    mounted_ = true;
    return true;
  }

  std::string dir_;
  bool mounted_ = false;
};

// ---------------------------------------------------------------------------------------------
// The writer.

TEST_F(WholeFileTest, ReplacesTheFileWholeAndLeavesNoTemporary) {
  put(path("site.tarvisk"), "old");
  EXPECT_EQ(writeWholeFile(path("site.tarvisk"), "new bytes"), std::nullopt);
  EXPECT_EQ(contents(path("site.tarvisk")), "new bytes");
  EXPECT_EQ(names(), std::vector<std::string>{"site.tarvisk"});

  EXPECT_EQ(writeWholeFile(path("new.csv"), ""), std::nullopt);
  EXPECT_TRUE(fs::is_regular_file(path("new.csv")));
  EXPECT_EQ(contents(path("new.csv")), "");
}

TEST_F(WholeFileTest, KeepsTheOldFilesModeAndGivesANewFileTheUmasks) {
  put(path("kept"), "old");
  // 0640 is neither the 0644 that a umask of 022 gives a new file nor the 0600 of mkstemp, so the
  // check below can tell a mode carried over from a fresh one.
  ASSERT_EQ(::chmod(path("kept").c_str(), 0640), 0);
  ASSERT_EQ(writeWholeFile(path("kept"), "new"), std::nullopt);
  struct stat status {};
  ASSERT_EQ(::stat(path("kept").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);

  // A fixed umask makes the answer known whatever the caller has set: 0666 without 022 is 0644.
  // The old value goes back straight after the save, before anything else makes a file.
  const mode_t before = ::umask(022);
  ASSERT_EQ(writeWholeFile(path("made"), "new"), std::nullopt);
  ::umask(before);
  ASSERT_EQ(::stat(path("made").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
}

TEST_F(WholeFileTest, WritesTheFileALinkPointsToAndKeepsTheLink) {
  ASSERT_EQ(::mkdir(path("real").c_str(), 0755), 0);
  put(path("real/site.tarvisk"), "old");
  // A relative target counts from the folder the link lies in, not from the current folder:
  // link-to-link leads to link, and that to real/site.tarvisk inside the test's folder.
  fs::create_symlink("real/site.tarvisk", path("link"));
  fs::create_symlink("link", path("link-to-link"));
  ASSERT_EQ(writeWholeFile(path("link-to-link"), "new"), std::nullopt);
  // Renaming the new bytes over the name given would turn the link itself into a regular file and
  // leave its target old.
  EXPECT_TRUE(fs::is_symlink(path("link")));
  EXPECT_TRUE(fs::is_symlink(path("link-to-link")));
  EXPECT_EQ(contents(path("real/site.tarvisk")), "new");

  // A link to a file not there yet makes that file.
  fs::create_symlink("real/later.csv", path("dangling"));
  ASSERT_EQ(writeWholeFile(path("dangling"), "made"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(path("dangling")));
  EXPECT_EQ(contents(path("real/later.csv")), "made");

  fs::create_symlink("loop-b", path("loop-a"));
  fs::create_symlink("loop-a", path("loop-b"));
  EXPECT_EQ(writeWholeFile(path("loop-a"), "x"),
            "the links lead round in a circle; nothing was written");
}

// What a path names that is not a regular file is never renamed over, and is left as it was.
TEST_F(WholeFileTest, RefusesToReplaceWhatIsNotARegularFile) {
  struct Case {
    const char* name;
    mode_t kind;
    const char* told;
  };
  const Case cases[] = {
      {"device", S_IFCHR, "it is a device, not a file, so it is not written over"},
      {"fifo", S_IFIFO, "it is a pipe (FIFO), not a file, so it is not written over"},
      {"folder", S_IFDIR, "it is a folder, not a file, so it is not written over"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = path(c.name);
    if (c.kind == S_IFDIR) {
      ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    } else if (c.kind == S_IFIFO) {
      ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
    } else if (::mknod(target.c_str(), S_IFCHR | 0644, makedev(1, 7)) != 0) {
      continue;  // only root makes device nodes; the pipe and the folder stand for them
    }
    EXPECT_EQ(writeWholeFile(target, "bytes"), c.told);
    struct stat status {};
    ASSERT_EQ(::lstat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & S_IFMT, c.kind);
    // The same sentence is expected through a link, so what counts is the kind of thing the link
    // leads to, not the link.
    fs::create_symlink(c.name, path(std::string("link-to-") + c.name));
    EXPECT_EQ(writeWholeFile(path(std::string("link-to-") + c.name), "bytes"), c.told);
  }
  EXPECT_EQ(names(), (std::vector<std::string>{"device", "fifo", "folder", "link-to-device",
                                               "link-to-fifo", "link-to-folder"}));
}

TEST_F(WholeFileTest, RefusesBytesOverTheLimitBeforeWritingAnything) {
  put(path("site.tarvisk"), "old");
  EXPECT_EQ(writeWholeFile(path("site.tarvisk"), std::string(11, 'x'), 10),
            "it would hold 11 bytes, more than the 10 bytes Tarvisk reads back; nothing was "
            "written");
  EXPECT_EQ(writeWholeFile(path("site.tarvisk"), std::string(10'000'001, 'x'), 10'000'000),
            "it would hold 10000001 bytes, more than the 10 MB Tarvisk reads back; nothing was "
            "written");
  EXPECT_EQ(contents(path("site.tarvisk")), "old");
  // The limit is inclusive: exactly 10 bytes pass.
  EXPECT_EQ(writeWholeFile(path("site.tarvisk"), std::string(10, 'x'), 10), std::nullopt);
  EXPECT_EQ(contents(path("site.tarvisk")), std::string(10, 'x'));
}

TEST_F(WholeFileTest, TellsWhyAFileCannotBeMade) {
  EXPECT_EQ(writeWholeFile(path("none/site.tarvisk"), "x"),
            "the folder does not exist; no file was made");
  put(path("plain"), "x");
  EXPECT_EQ(writeWholeFile(path("plain/site.tarvisk"), "x"),
            "a part of the path is not a folder; nothing was written");
}

// A disk with no room or too little for the whole file: the save fails, saying so, and the old
// file and the folder are as they were.
TEST_F(WholeFileTest, AFullOrNearlyFullDiskLeavesTheOldFileWhole) {
  if (!mountSmallDisk(64 * 1024)) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  const std::string old(1000, 'o');
  put(path("site.tarvisk"), old);
  {
    // Of the disk's 16 pages the old file holds one and the filler 13: two are left.
    std::ofstream filler(path("filler"), std::ios::binary);
    filler << std::string(13 * 4096, 'f');
  }
  struct Case {
    const char* name;
    std::size_t bytes;
  };
  // The two pages left are 8192 bytes. 12 KiB is 12288 bytes, or three pages, so that write runs
  // out part-way; 200 KiB is more than the whole 64 KiB disk could hold.
  for (const Case& c : {Case{"nearly full: some of it fits", 12 * 1024},
                        Case{"well over what is left", 200 * 1024}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(writeWholeFile(path("site.tarvisk"), std::string(c.bytes, 'n')), FullDisk);
    EXPECT_EQ(contents(path("site.tarvisk")), old);
    EXPECT_EQ(names(), std::vector<std::string>{"site.tarvisk"});
  }
  {
    // Another 64 KiB, as much as the whole disk, cannot fit: the stream takes the pages still free
    // and then fails. That failure is expected, so it is not checked.
    std::ofstream top(path("filler"), std::ios::binary | std::ios::app);
    top << std::string(64 * 1024, 'f');
  }
  SCOPED_TRACE("full: not a byte fits");
  EXPECT_EQ(writeWholeFile(path("site.tarvisk"), "small"), FullDisk);
  EXPECT_EQ(contents(path("site.tarvisk")), old);
  EXPECT_EQ(names(), std::vector<std::string>{"site.tarvisk"});
}

// The same refusal from a file size limit, which any user can set: a write stops part-way.
TEST_F(WholeFileTest, AFileSizeLimitStopsTheWriteAndLeavesTheOldFileWhole) {
  put(path("site.tarvisk"), "old");
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // Writing past the limit raises SIGXFSZ, whose default action ends the process. With the signal
  // ignored the write fails with EFBIG instead, and the writer can report it.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit drops; the copy keeps the hard one, so an ordinary user may raise it again
  // afterwards. Of the 1000 bytes saved below, 500 fit.
  small.rlim_cur = 500;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Both answers are held and judged once the limit is lifted, because it covers every regular
  // file the process writes, a test report among them.
  const auto cut = writeWholeFile(path("site.tarvisk"), std::string(1000, 'n'));
  const auto none = writeWholeFile(path("new.tarvisk"), std::string(1000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(cut, FullDisk);
  EXPECT_EQ(none, "the disk is full or the file cannot be written; no file was made");
  EXPECT_EQ(contents(path("site.tarvisk")), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"site.tarvisk"});
}

// A killed save leaves its temporary; the next save there removes it once it is a day old, and
// nothing else.
TEST_F(WholeFileTest, RemovesOnlyItsOwnTemporariesOverADayOld) {
  const timeval twoDaysAgo{std::time(nullptr) - 2 * 86'400, 0};
  const timeval times[2] = {twoDaysAgo, twoDaysAgo};
  // Only the first two are to go: a dot, a file's name, ".tarvisk-save-" and six letters or
  // digits. The second was made for another file, so the sweep covers the folder and not just the
  // file being saved. The next four each miss by one thing: no file name before the mark, five
  // characters at the end, an underscore among the six, no leading dot. The last has no mark at
  // all.
  const char* old[] = {".site.tarvisk.tarvisk-save-Ab3xYz",
                       ".report.pdf.tarvisk-save-000000",
                       ".tarvisk-save-Ab3xYz",
                       ".site.tarvisk.tarvisk-save-Ab3xY",
                       ".site.tarvisk.tarvisk-save-Ab3x_z",
                       "site.tarvisk.tarvisk-save-Ab3xYz",
                       "notes.txt"};
  for (const char* name : old) {
    put(path(name), "left");
    ASSERT_EQ(::utimes(path(name).c_str(), times), 0);
  }
  // "folder" happens to have six letters, so this name fits the pattern; what keeps it is being a
  // directory, and a new one.
  ASSERT_EQ(::mkdir(path(".old.tarvisk-save-folder").c_str(), 0755), 0);
  put(path(".fresh.csv.tarvisk-save-Qw12Er"), "a save still running");

  ASSERT_EQ(writeWholeFile(path("site.tarvisk"), "new"), std::nullopt);
  EXPECT_EQ(names(), (std::vector<std::string>{
                         ".fresh.csv.tarvisk-save-Qw12Er", ".old.tarvisk-save-folder",
                         ".site.tarvisk.tarvisk-save-Ab3xY", ".site.tarvisk.tarvisk-save-Ab3x_z",
                         ".tarvisk-save-Ab3xYz", "notes.txt", "site.tarvisk",
                         "site.tarvisk.tarvisk-save-Ab3xYz"}));
}

// ---------------------------------------------------------------------------------------------
// The reader.

TEST_F(WholeFileTest, ReadsARegularFileUpToItsLimit) {
  put(path("ten"), std::string(10, 'x'));
  FileReading reading = readWholeFile(path("ten"), 10);
  ASSERT_TRUE(reading.bytes) << reading.problem;
  EXPECT_EQ(*reading.bytes, std::string(10, 'x'));

  // The file is ten bytes long: a limit of 10 let it through, 9 does not. overLimit sets this
  // refusal apart from the others.
  reading = readWholeFile(path("ten"), 9);
  EXPECT_FALSE(reading.bytes);
  EXPECT_TRUE(reading.overLimit);
  EXPECT_EQ(reading.problem, "it is larger than 9 bytes, so it is not read");

  // Read to its end though its size says 0, as a file of the kernel's does.
  reading = readWholeFile("/proc/self/status", 1'000'000);
  ASSERT_TRUE(reading.bytes) << reading.problem;
  EXPECT_NE(reading.bytes->find("Pid:"), std::string::npos);
}

// Nothing that is not a regular file is opened: a pipe would hang the program, a device would
// fill its memory.
TEST_F(WholeFileTest, RefusesWhatIsNotARegularFileBeforeOpeningIt) {
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir(path("folder").c_str(), 0755), 0);
  fs::create_symlink(path("fifo"), path("link-to-fifo"));
  struct Case {
    std::string path;
    const char* told;
  };
  const Case cases[] = {
      {path("fifo"), "it is a pipe (FIFO), not a file"},
      {path("link-to-fifo"), "it is a pipe (FIFO), not a file"},
      {"/dev/zero", "it is a device, not a file"},
      {path("folder"), "it is a folder, not a file"},
      {path("missing"), "there is no such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const FileReading reading = readWholeFile(c.path, 10'000'000);
    EXPECT_FALSE(reading.bytes);
    EXPECT_FALSE(reading.overLimit);
    EXPECT_EQ(reading.problem, c.told);
  }
}

// What is saved opens again: a site file at the limit is written and read, one byte over it is
// refused before anything is written.
TEST_F(WholeFileTest, ASiteFileAndItsReaderShareOneLimit) {
  LoadCameraTable();
  LoadLensTable();
  Site site;
  site.name = "Harbour";
  site.placements.push_back({});
  site.placements[0].name = "Gate";
  site.placements[0].number = 1;
  std::string bytes = writeSite(site);
  // Spaces after the end of a JSON document mean nothing, so the text can be padded to exactly the
  // limit and still read back as the same site.
  bytes.resize(SiteFileLimit, ' ');
  ASSERT_EQ(writeWholeFile(path("limit.tarvisk"), bytes, SiteFileLimit), std::nullopt);
  const FileReading reading = readWholeFile(path("limit.tarvisk"), SiteFileLimit);
  ASSERT_TRUE(reading.bytes) << reading.problem;
  const SiteReading opened = readSite(*reading.bytes);
  ASSERT_TRUE(opened.site) << opened.problem;
  EXPECT_EQ(*opened.site, site);

  bytes.push_back(' ');
  EXPECT_NE(writeWholeFile(path("limit.tarvisk"), bytes, SiteFileLimit), std::nullopt);
  EXPECT_EQ(fs::file_size(path("limit.tarvisk")), SiteFileLimit);
  // put goes round the writer and its limit, so that the reader's own check is reached.
  put(path("over.tarvisk"), bytes);
  EXPECT_TRUE(readWholeFile(path("over.tarvisk"), SiteFileLimit).overLimit);
}

// ---------------------------------------------------------------------------------------------
// The same file by any other name.

TEST_F(WholeFileTest, SameFileSeesThroughNamesLinksAndHardLinks) {
  put(path("site.tarvisk"), "site");
  put(path("other.tarvisk"), "site");
  ASSERT_EQ(::mkdir(path("sub").c_str(), 0755), 0);
  fs::create_symlink("site.tarvisk", path("link"));
  fs::create_hard_link(path("site.tarvisk"), path("hard"));
  const std::string site = path("site.tarvisk");
  EXPECT_TRUE(sameFile(site, site));
  EXPECT_TRUE(sameFile(site, dir_ + "/./site.tarvisk"));
  EXPECT_TRUE(sameFile(site, path("sub/../site.tarvisk")));
  EXPECT_TRUE(sameFile(site, path("link")));
  // A hard link is a second name for the same inode; neither path leads to the other, so comparing
  // resolved paths would miss it.
  EXPECT_TRUE(sameFile(site, path("hard")));
  EXPECT_FALSE(sameFile(site, path("other.tarvisk")));
  EXPECT_FALSE(sameFile(site, path("missing")));
  EXPECT_FALSE(sameFile(path("missing"), path("missing")));

  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  EXPECT_TRUE(sameFile("site.tarvisk", "./site.tarvisk"));
  EXPECT_TRUE(sameFile(site, "./link"));
  // Going back also takes the process out of the folder before TearDown removes it, and leaves
  // later tests a current folder that exists.
  fs::current_path(before);
}

}  // namespace
}  // namespace tarvisk
