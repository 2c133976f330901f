// libFuzzer target: every input is read both as the bytes of a camera library file and as a
// maker's table of cameras. Either reader must answer with a message, or with what writes and
// reads back as itself; anything else traps, so libFuzzer keeps the input as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "LibraryFileInvariant.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const auto& fault : {tarvisk::libraryFileFault(bytes), tarvisk::cameraTableFault(bytes)}) {
    if (fault) {
      std::fprintf(stderr, "camera library: %s\n", fault->c_str());
      std::abort();
    }
  }
  return 0;
}
