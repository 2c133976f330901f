/*
 * Checks the tip texts as plain functions, with no window: the figures go in as numbers and the
 * finished string comes back. One test covers a density that rounding error leaves a hair below a
 * level. The table covers inputs of zero, which must give an empty string and so no tip.
 */
#include "tips/PlanningTipTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarvisk {
namespace {

// The reach cases need a whole sensor format where the other tips take a bare width, so both share
// this one.
const SensorFormat& ThirdType = SensorFormats[1];

TEST(PlanningTipTextsTest, DensityThatReadsAsALevelIsJudgedAsThatLevel) {
  // 80 px over a width a last bit above 1 m: the double is 79.99999999999997 px/m, read as 80.0.
  const std::string tip = sceneWidthTip(Iec2025Edition, 80, 1.0000000000000002);
  // Compares the first line alone; the counts that follow it are left to the window tests.
  EXPECT_EQ(tip.substr(0, tip.find('\n')),
            "80 px over 1.0 m: 80.0 px/m (24.3 px/ft), Discern (Perceive needs 125), "
            "IEC 62676-4:2025");
}

struct EmptyCase {
  const char* name;
  // Held as a call, so that each text is made inside the test named after its case.
  std::function<std::string()> tip;
};

class NoTipTest : public testing::TestWithParam<EmptyCase> {};

TEST_P(NoTipTest, ForAnInputNotAboveZero) {
  EXPECT_EQ(GetParam().tip(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NoTipTest,
    testing::Values(
        EmptyCase{"SceneWithoutPixels", [] { return sceneWidthTip(Iec2025Edition, 0, 12.6); }},
        EmptyCase{"SceneWithoutWidth", [] { return sceneWidthTip(Iec2025Edition, 752, 0); }},
        EmptyCase{"FocalLengthShownAsZero",
                  [] { return focalLengthTip(Iec2025Edition, 752, 4.8, 4, 0, 10); }},
        EmptyCase{"FocalLengthAtNoDistance",
                  [] { return focalLengthTip(Iec2025Edition, 752, 4.8, 4, 12, 0); }},
        EmptyCase{"FocalLengthOfNoObject",
                  [] { return focalLengthTip(En2015Edition, 752, 4.8, 0, 12, 10); }},
        EmptyCase{"DistanceShownAsZero",
                  [] { return distanceTip(Iec2025Edition, 752, 4.8, 4, 0, 8); }},
        EmptyCase{"DistanceWithoutFocalLength",
                  [] { return distanceTip(En2015Edition, 752, 4.8, 4, 6.6, 0); }},
        EmptyCase{"ReachFromNoFocalLength",
                  [] {
                    return reachTip(Iec2025Edition, ThirdType, 752, {0, 8.0});
                  }},
        EmptyCase{"ReachWithoutPixels",
                  [] {
                    return reachTip(En2015Edition, ThirdType, 0, {3.8, 8.0});
                  }}),
    [](const testing::TestParamInfo<EmptyCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvisk
