/*
 * Table-driven checks of the two helpers behind a save dialog's file name: one builds a name from
 * the site's name or its file's path, the other completes a typed path with a suffix. Each row is
 * traced by its label or input, so a failure names its case.
 */
#include <gtest/gtest.h>

#include "site/SuggestedFile.h"

namespace tarvisk {
namespace {

struct NameCase {
  const char* row;
  const char* siteName;
  const char* sitePath;
  const char* suffix;
  const char* expected;
};

TEST(SuggestedFileName, OffersTheSitesNameAsAFileNameAPersonCanKeep) {
  // The site's name wins over its path, and the path's own ending is dropped before the suffix is
  // added. Each replaced character gives one space and runs are not merged: the colon in "Gate
  // 1/2: north" leaves two spaces before "north".
  const NameCase cases[] = {
      {"site name", "Harbour office", "", ".tarvisk", "Harbour office.tarvisk"},
      {"site name beside its file", "Harbour office", "/data/sites/old.tarvisk", ".pdf",
       "Harbour office.pdf"},
      {"unnamed site takes its file's name", "", "/data/sites/harbour-office.tarvisk", ".csv",
       "harbour-office.csv"},
      {"unnamed and unsaved", "", "", ".tarvisk", "Untitled site.tarvisk"},
      {"slashes and colons become spaces", "Gate 1/2: north", "", ".pdf", "Gate 1 2  north.pdf"},
      {"a name of dots alone is no name", "..", "", ".pdf", "Untitled site.pdf"},
      {"leading and trailing spaces and dots go", " .hidden. ", "", ".pdf", "hidden.pdf"},
      {"controls become spaces", "a\tb\nc", "", ".pdf", "a b c.pdf"},
      {"non-ASCII kept", "Hafen Süd", "", ".pdf", "Hafen Süd.pdf"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.row);
    Site site;
    site.name = c.siteName;
    EXPECT_EQ(suggestedFileName(site, c.sitePath, c.suffix), c.expected);
  }
}

TEST(SuggestedFileName, AddsTheSuffixToANameTypedWithoutIt) {
  // The ending is compared without regard to case and must include the dot, so "Report.PDF" stays
  // while "pdf" becomes "pdf.pdf". A different ending is kept and added to, not replaced.
  const struct {
    const char* typed;
    const char* expected;
  } cases[] = {
      {"/tmp/site-report", "/tmp/site-report.pdf"},
      {"/tmp/site-report.pdf", "/tmp/site-report.pdf"},
      {"/tmp/Report.PDF", "/tmp/Report.PDF"},
      {"/tmp/notes.txt", "/tmp/notes.txt.pdf"},
      {"/tmp/pdf", "/tmp/pdf.pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(withSuffix(c.typed, ".pdf"), c.expected);
  }
}

}  // namespace
}  // namespace tarvisk
