#include "storage/RecordingStorage.h"

#include "planning/PlanningRounding.h"

namespace tarvisk {

namespace {

constexpr double BitsPerMegabit = 1e6;
constexpr double SecondsPerHour = 3600;
constexpr double BytesPerGigabyte = 1e9;
constexpr double BytesPerTebibyte = 1099511627776.0;  // 2^40

}  // namespace

double recordedBytes(double bitrateMbitPerSecond, double hoursADay, double days) {
  return bitrateMbitPerSecond * BitsPerMegabit / 8 * SecondsPerHour * hoursADay * days;
}

// Rounding 0 up gives −0 (the ceiling of a guarded −tiny); adding +0 makes it read "0.0".
double gigabytesToBuy(double bytes) {
  return roundUpTo(bytes / BytesPerGigabyte, 1) + 0.0;
}

double tebibytesToBuy(double bytes) {
  return roundUpTo(bytes / BytesPerTebibyte, 2) + 0.0;
}

double bitrateToCarry(double bitrateMbitPerSecond) {
  return roundUpTo(bitrateMbitPerSecond, 1) + 0.0;
}

}  // namespace tarvisk
