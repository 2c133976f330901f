/*
 * Hands out the version text compiled in through the TARVISK_VERSION macro.
 */
#include "ProgramInfo.h"

namespace tarvisk::program {

std::string_view version() {
  return TARVISK_VERSION;
}

}  // namespace tarvisk::program
