/*
 * Works out how much a recorder's disks can hold and how many whole days of recording that is.
 * raidFault decides whether a disk count suits the level, dataDisks relies on that verdict, and
 * usableBytes builds on dataDisks, so an impossible set of disks ends as 0 bytes.
 */
#include "storage/Recorder.h"

#include <cmath>
#include <limits>

namespace tarvisk {

namespace {

constexpr double BytesPerTerabyte = 1e12;

}  // namespace

std::string_view raidName(RaidLevel level) {
  switch (level) {
    case RaidLevel::None: return "none";
    case RaidLevel::Raid1: return "RAID 1";
    case RaidLevel::Raid5: return "RAID 5";
    case RaidLevel::Raid6: return "RAID 6";
    case RaidLevel::Raid10: return "RAID 10";
  }
  return {};
}

std::string_view raidFault(RaidLevel level, int disks) {
  switch (level) {
    case RaidLevel::None: return disks >= 1 ? "" : "A recorder needs at least 1 disk.";
    case RaidLevel::Raid1: return disks == 2 ? "" : "RAID 1 takes exactly 2 disks.";
    case RaidLevel::Raid5: return disks >= 3 ? "" : "RAID 5 takes at least 3 disks.";
    case RaidLevel::Raid6: return disks >= 4 ? "" : "RAID 6 takes at least 4 disks.";
    case RaidLevel::Raid10:
      return disks >= 4 && disks % 2 == 0 ? ""
                                          : "RAID 10 takes an even number of disks, at least 4.";
  }
  return {};
}

int dataDisks(RaidLevel level, int disks) {
  // Past this check the subtractions stay positive and the halving for RAID 10 is exact.
  if (!raidFault(level, disks).empty()) return 0;
  switch (level) {
    case RaidLevel::None: return disks;
    case RaidLevel::Raid1: return 1;
    case RaidLevel::Raid5: return disks - 1;
    case RaidLevel::Raid6: return disks - 2;
    case RaidLevel::Raid10: return disks / 2;
  }
  return 0;
}

double usableBytes(const Recorder& recorder) {
  // One 4 TB disk filled to 80 % gives 3.2 × 10¹² bytes.
  return dataDisks(recorder.raid, recorder.disks) * recorder.diskTerabytes * BytesPerTerabyte *
         recorder.fillLimit / 100;
}

std::optional<long long> daysKept(double usable, double bytesADay) {
  if (!(bytesADay > 0)) return std::nullopt;
  const double days = std::floor(usable / bytesADay);
  // Catches a negative quotient and NaN, neither of which may reach the cast.
  if (!(days >= 0)) return 0;
  // Converting a double too large for the integer type is undefined, so huge results stop at the
  // int maximum.
  if (days > static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<long long>(days);
}

}  // namespace tarvisk
