/*
 * Checks that a density choice starts at the 2025 edition, calls its listeners when choosing
 * changes the edition, and leaves out a listener removed by the handle addListener gave for it.
 */
#include "tips/DensityChoice.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvisk {
namespace {

TEST(DensityChoiceTest, StartsAtTheNewestEditionAndTellsListenersOnlyOfARealChange) {
  DensityChoice choice;
  EXPECT_EQ(choice.edition().name, "IEC 62676-4:2025");
  int told = 0;
  choice.addListener([&] { ++told; });
  // This is the edition already in force, so the count stays at 0.
  choice.choose(DensityStandard::Iec2025);
  EXPECT_EQ(told, 0);
  choice.choose(DensityStandard::En2015);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(choice.edition().name, "EN 62676-4:2015");
  EXPECT_EQ(choice.edition().levels.size(), 6u);
}

TEST(DensityChoiceTest, ListenerRemovedIsNotToldAndTheOthersStillAre) {
  DensityChoice choice;
  std::vector<int> told;
  const auto first = choice.addListener([&] { told.push_back(1); });
  choice.addListener([&] { told.push_back(2); });
  choice.removeListener(first);
  choice.choose(DensityStandard::En2015);
  EXPECT_EQ(told, std::vector<int>{2});
}

}  // namespace
}  // namespace tarvisk
