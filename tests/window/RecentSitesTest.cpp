/*
 * Pins the rules of a list of site paths: newest first, no path twice, no empty path, ten at most.
 * Lists go in and expected lists come out, so the cases share no state; the last test covers the
 * text shown for one entry.
 */
#include <gtest/gtest.h>

#include "site/RecentSites.h"

namespace tarvisk {
namespace {

using Paths = std::vector<std::string>;

Paths numbered(int count) {
  Paths paths;
  for (int i = 1; i <= count; ++i) paths.push_back("/s/" + std::to_string(i) + ".tarvisk");
  return paths;
}

TEST(RecentSites, TheNewestComesFirstOnceAndTheOldestGoBeyondTen) {
  const struct {
    const char* row;
    Paths before;
    std::string added;
    Paths expected;
  } cases[] = {
      {"first of all", {}, "/s/a.tarvisk", {"/s/a.tarvisk"}},
      {"again moves to the front",
       {"/s/a.tarvisk", "/s/b.tarvisk"},
       "/s/b.tarvisk",
       {"/s/b.tarvisk", "/s/a.tarvisk"}},
      {"an eleventh drops the oldest", numbered(10), "/s/new.tarvisk",
       [] {
         // Of the ten paths before, /s/10.tarvisk goes: the new one and /s/1 to /s/9 make ten.
         Paths p = numbered(9);
         p.insert(p.begin(), "/s/new.tarvisk");
         return p;
       }()},
      {"nothing added to an empty path", {"/s/a.tarvisk"}, "", {"/s/a.tarvisk"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(withRecentSite(c.before, c.added), c.expected);
  }
}

// The settings file is a person's to edit: what it holds is read as a clean list.
TEST(RecentSites, WhatTheSettingsHeldIsReadAsDistinctPathsAtMostTen) {
  // With the two insertions below there are fourteen entries. The empty one and the repeat have to
  // go before the cut to ten: cutting first would leave only /s/1 to /s/8.
  Paths kept = numbered(12);
  kept.insert(kept.begin() + 1, "");
  kept.insert(kept.begin() + 2, "/s/1.tarvisk");
  EXPECT_EQ(recentSites(kept), numbered(10));
}

TEST(RecentSites, AMissingFileIsTakenOff) {
  EXPECT_EQ(withoutRecentSite({"/s/a.tarvisk", "/s/b.tarvisk"}, "/s/a.tarvisk"),
            Paths{"/s/b.tarvisk"});
  // A path that is not in the list leaves it unchanged.
  EXPECT_EQ(withoutRecentSite({"/s/b.tarvisk"}, "/s/a.tarvisk"), Paths{"/s/b.tarvisk"});
}

TEST(RecentSites, EachEntryHasItsNumberForAKeyAndItsFolder) {
  EXPECT_EQ(recentSiteEntry(0, "/home/ana/sites/harbour-office.tarvisk"),
            "&1 harbour-office.tarvisk (/home/ana/sites)");
  // The index counts from 0, so 9 is the tenth entry. Its key is the 0, as the first entry already
  // has the 1.
  EXPECT_EQ(recentSiteEntry(9, "/s/ten.tarvisk"), "1&0 ten.tarvisk (/s)");
  EXPECT_EQ(recentSiteEntry(1, "/a&b/R&D.tarvisk"), "&2 R&&D.tarvisk (/a&&b)");
}

}  // namespace
}  // namespace tarvisk
