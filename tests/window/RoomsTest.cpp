#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarvisk {
namespace {

// The planner, the site and the report rest on the plan engine and the arithmetic, never on the
// main window: each can be built, tested and reused without it.
TEST(RoomsTest, PlannerSiteAndReportIncludeNothingOfTheMainWindow) {
  namespace fs = std::filesystem;
  const fs::path window(TARVISK_WINDOW_DIR);
  int files = 0;
  for (const char* room : {"engine", "planner", "site", "report"}) {
    ASSERT_TRUE(fs::is_directory(window / room)) << room;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(window / room)) {
      if (!entry.is_regular_file()) continue;
      ++files;
      std::ifstream file(entry.path());
      std::string line;
      for (int number = 1; std::getline(file, line); ++number) {
        EXPECT_EQ(line.find("#include \"main/"), std::string::npos)
            << entry.path().string() << ":" << number << ": " << line;
      }
    }
  }
  EXPECT_GT(files, 20);
}

}  // namespace
}  // namespace tarvisk
