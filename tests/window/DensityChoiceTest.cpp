#include "DensityChoice.h"

#include <gtest/gtest.h>

namespace tarvisk {
namespace {

TEST(DensityChoiceTest, StartsAtTheNewestEditionAndTellsListenersOnlyOfARealChange) {
  DensityChoice choice;
  EXPECT_EQ(choice.edition().name, "IEC 62676-4:2025");
  int told = 0;
  choice.addListener([&] { ++told; });
  choice.choose(DensityStandard::Iec2025);
  EXPECT_EQ(told, 0);
  choice.choose(DensityStandard::En2015);
  EXPECT_EQ(told, 1);
  EXPECT_EQ(choice.edition().name, "EN 62676-4:2015");
  EXPECT_EQ(choice.edition().levels.size(), 6u);
}

}  // namespace
}  // namespace tarvisk
