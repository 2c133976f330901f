#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tarvisk {

// The recorder a site's cameras record to: its disks as they are sold (TB, 10¹² bytes), the
// RAID level that joins them, and how full it may run. What it holds usable is compared with
// what the site records: the days it keeps at the site's rate, and its channels and incoming
// bandwidth against the site's cameras and total bitrate.

enum class RaidLevel { None, Raid1, Raid5, Raid6, Raid10 };
inline constexpr std::array<RaidLevel, 5> RaidLevels{
    RaidLevel::None, RaidLevel::Raid1, RaidLevel::Raid5, RaidLevel::Raid6, RaidLevel::Raid10};

inline constexpr double DefaultFillLimit = 80;  // %: room for the recorder's own housekeeping

struct Recorder {
  int disks = 1;
  double diskTerabytes = 4;
  RaidLevel raid = RaidLevel::None;
  double fillLimit = DefaultFillLimit;  // % of the capacity the recordings may fill
  int channels = 16;
  double bandwidth = 160;  // Mbit/s it takes in
  bool operator==(const Recorder&) const = default;
};

// "none", "RAID 1", "RAID 5", "RAID 6", "RAID 10".
std::string_view raidName(RaidLevel level);

// Why the disks cannot make the level, or empty: RAID 1 takes exactly 2 disks, RAID 5 at least
// 3, RAID 6 at least 4, RAID 10 at least 4 and an even number.
std::string_view raidFault(RaidLevel level, int disks);

// The disks whose capacity holds recordings: n, 1, n − 1, n − 2, n ÷ 2; 0 when the level's rule
// is broken.
int dataDisks(RaidLevel level, int disks);

// Bytes the recordings may fill: data disks × size × 10¹² × fill limit.
double usableBytes(const Recorder& recorder);

// Whole days the usable bytes keep at `bytesADay`; none when nothing is recorded.
std::optional<long long> daysKept(double usableBytes, double bytesADay);

}  // namespace tarvisk
