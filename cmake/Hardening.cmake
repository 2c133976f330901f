# Release builds carry the platform's usual hardening; Debug builds stay easy to debug.
include(CheckCXXCompilerFlag)
add_library(tarvisk_hardening INTERFACE)
# Whether this build's programs carry it, for the test that checks them.
set(TARVISK_HARDENED OFF)
if(NOT TARVISK_SANITIZE AND NOT TARVISK_FUZZ)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  if(NOT build_type STREQUAL "DEBUG")
    set(TARVISK_HARDENED ON)
  endif()
  target_compile_options(tarvisk_hardening INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection>)
  # Control-flow protection exists on x86 only; other targets reject the flag.
  check_cxx_compiler_flag(-fcf-protection=full TARVISK_HAS_CF_PROTECTION)
  if(TARVISK_HAS_CF_PROTECTION)
    target_compile_options(tarvisk_hardening INTERFACE $<$<NOT:$<CONFIG:Debug>>:-fcf-protection=full>)
  endif()
  target_link_options(tarvisk_hardening INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wl,-z,relro -Wl,-z,now>)
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
