/*
 * Checks how a recorder's disks become usable bytes and then days of recording. The RAID level and
 * disk count give the number of disks that hold data, that number with the disk size and fill
 * percentage gives the bytes, and the bytes over a daily amount give whole days. A disk count the
 * level does not allow yields zero at the first stage, and that zero carries through to the bytes.
 */
#include "storage/Recorder.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvisk {
namespace {

struct RaidCase {
  std::string name;
  RaidLevel level;
  int disks;
  int dataDisks;  // 0: the level's rule is broken
};

class RaidTest : public testing::TestWithParam<RaidCase> {};

// Ties the two functions together: the fault text must be empty exactly when there are data disks,
// so a caller may test either one.
TEST_P(RaidTest, GivesTheDataDisksOrSaysWhyNot) {
  const RaidCase& c = GetParam();
  EXPECT_EQ(dataDisks(c.level, c.disks), c.dataDisks);
  EXPECT_EQ(raidFault(c.level, c.disks).empty(), c.dataDisks > 0);
}

// RAID 5 gives up one disk, RAID 6 two and RAID 10 half of them. Each level has a refused count
// beside an accepted one; RAID 1 takes two disks but not three, and RAID 10 refuses both an odd
// count and a bare pair.
INSTANTIATE_TEST_SUITE_P(Levels, RaidTest,
                         testing::Values(RaidCase{"NoneOne", RaidLevel::None, 1, 1},
                                         RaidCase{"NoneFour", RaidLevel::None, 4, 4},
                                         RaidCase{"NoneZero", RaidLevel::None, 0, 0},
                                         RaidCase{"Raid1Two", RaidLevel::Raid1, 2, 1},
                                         RaidCase{"Raid1Three", RaidLevel::Raid1, 3, 0},
                                         RaidCase{"Raid5Two", RaidLevel::Raid5, 2, 0},
                                         RaidCase{"Raid5Three", RaidLevel::Raid5, 3, 2},
                                         RaidCase{"Raid6Three", RaidLevel::Raid6, 3, 0},
                                         RaidCase{"Raid6Five", RaidLevel::Raid6, 5, 3},
                                         RaidCase{"Raid10Four", RaidLevel::Raid10, 4, 2},
                                         RaidCase{"Raid10Five", RaidLevel::Raid10, 5, 0},
                                         RaidCase{"Raid10Two", RaidLevel::Raid10, 2, 0},
                                         RaidCase{"Raid10Six", RaidLevel::Raid10, 6, 3}),
                         [](const testing::TestParamInfo<RaidCase>& row) {
                           return row.param.name;
                         });

TEST(RecorderCapacityTest, KeepsTheDaysItsUsableBytesHold) {
  // 4 × 4 TB in RAID 5 at 80 %: 3 × 4 × 10¹² × 0.8 = 9.6 × 10¹² bytes.
  const Recorder recorder{4, 4, RaidLevel::Raid5, 80, 16, 160};
  EXPECT_DOUBLE_EQ(usableBytes(recorder), 9.6e12);
  // Ten cameras at 2.048 Mbit/s all day: 221.184 GB a day, so 43.4 days: 43 whole days.
  EXPECT_EQ(daysKept(usableBytes(recorder), 221.184e9), 43);
  // 4 Mbit/s all day is 43.2 GB a day; 1 296 GB is exactly 30 days.
  EXPECT_EQ(daysKept(1296e9, 43.2e9), 30);
  // With nothing recorded per day there is no number of days to give, so the result is empty
  // rather than a division by zero.
  EXPECT_EQ(daysKept(1e12, 0), std::nullopt);
  // A changed copy: RAID 6 refuses three disks, so the usable bytes must be 0.
  Recorder broken = recorder;
  broken.raid = RaidLevel::Raid6;
  broken.disks = 3;
  EXPECT_EQ(usableBytes(broken), 0);
}

}  // namespace
}  // namespace tarvisk
