// libFuzzer target: every input is the bytes of a site file. The reader must answer with a
// message or with a site that writes, reads and writes again to the same bytes; anything else
// traps, so libFuzzer keeps the input as a crash.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "Catalogue.h"
#include "SiteFileInvariant.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tarvisk::LoadCameraTable();
  tarvisk::LoadLensTable();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto fault = tarvisk::siteFileFault(bytes)) {
    std::fprintf(stderr, "site file: %s\n", fault->c_str());
    std::abort();
  }
  return 0;
}
