#include "storage/RecordingStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvisk {
namespace {

struct StorageCase {
  std::string name;
  std::vector<double> bitrates;  // Mbit/s, one a camera
  double hoursADay;
  double days;
  double gigabytes;
  double tebibytes;
  double totalBitrate;
};

class RecordingStorageTest : public testing::TestWithParam<StorageCase> {};

// The total is the exact sum of every camera's bytes, rounded once.
TEST_P(RecordingStorageTest, RoundsTheExactTotalUpOnce) {
  const StorageCase& c = GetParam();
  double bytes = 0;
  double bitrate = 0;
  for (double each : c.bitrates) {
    bytes += recordedBytes(each, c.hoursADay, c.days);
    bitrate += each;
  }
  EXPECT_EQ(gigabytesToBuy(bytes), c.gigabytes);
  EXPECT_EQ(tebibytesToBuy(bytes), c.tebibytes);
  EXPECT_EQ(bitrateToCarry(bitrate), c.totalBitrate);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, RecordingStorageTest,
    testing::Values(
        // 4 Mbit/s all day is 43.2 GB a day.
        StorageCase{"OneCameraOneDay", {4}, 24, 1, 43.2, 0.04, 4.0},
        // 1 296 GB is 1.1787… TiB.
        StorageCase{"OneCameraThirtyDays", {4}, 24, 30, 1296.0, 1.18, 4.0},
        // 6 635.52 GB, 6.0349… TiB, 20.48 Mbit/s: each rounded up, not to the nearest.
        StorageCase{"TenCamerasThirtyDays", std::vector<double>(10, 2.048), 24, 30, 6635.6, 6.04,
                    20.5},
        // 0.5 Mbit/s for 8 h is exactly 1.8 GB: an exact step stays on it.
        StorageCase{"ExactStepStays", {0.5}, 8, 1, 1.8, 0.01, 0.5},
        // The rows round up to 0.1 GB each (3 × 0.1), the total once (0.1).
        StorageCase{"TotalRoundedOnce", {0.001, 0.001, 0.001}, 1, 1, 0.1, 0.01, 0.1}),
    [](const testing::TestParamInfo<StorageCase>& row) { return row.param.name; });

// Nothing recorded is 0, not −0, which would be written "-0.0".
TEST(RecordingStorageZeroTest, NothingIsPlusZero) {
  EXPECT_FALSE(std::signbit(gigabytesToBuy(0)));
  EXPECT_FALSE(std::signbit(tebibytesToBuy(0)));
  EXPECT_FALSE(std::signbit(bitrateToCarry(0)));
}

TEST(RecordedBytesTest, IsBitrateOverEightTimesSecondsTimesDays) {
  EXPECT_EQ(recordedBytes(4, 24, 30), 1.296e12);
  EXPECT_EQ(recordedBytes(4, 12, 30), 0.648e12);
}

}  // namespace
}  // namespace tarvisk
