#pragma once

#include <unistd.h>

#include <fstream>

namespace tarvisk::bench {

// The resident memory of this process in MiB, as the kernel counts it.
inline double residentMiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

}  // namespace tarvisk::bench
