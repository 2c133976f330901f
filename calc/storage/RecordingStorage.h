#pragma once

namespace tarvisk {

// The storage a recording camera fills. Bitrates in Mbit/s (10⁶ bit a second), storage in bytes,
// shown in GB (10⁹ B) and TiB (2⁴⁰ B). What is shown is rounded up: it is what must be bought.
// A site's total is the exact sum of its cameras' bytes, rounded once, so it may differ from the
// sum of the rounded rows.

// bitrate ÷ 8 × 3 600 × hours a day × days.
double recordedBytes(double bitrateMbitPerSecond, double hoursADay, double days);

// In GB to 0.1, rounded up.
double gigabytesToBuy(double bytes);

// In TiB to 0.01, rounded up.
double tebibytesToBuy(double bytes);

// A total bitrate in Mbit/s to 0.1, rounded up: the network must carry at least that.
double bitrateToCarry(double bitrateMbitPerSecond);

}  // namespace tarvisk
