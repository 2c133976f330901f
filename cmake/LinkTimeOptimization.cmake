# Release builds are optimised across files at link time. Measured against the same build without
# it, in alternating pairs: the same start-up to the first frame and the same instructions to the
# first paint, within noise; so the shipped program is built the way distributions often build it.
if(TARVISK_LTO AND NOT TARVISK_SANITIZE AND NOT TARVISK_FUZZ)
  include(CheckIPOSupported)
  check_ipo_supported(RESULT tarvisk_lto_supported LANGUAGES CXX)
  if(tarvisk_lto_supported)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  endif()
endif()
