# Release builds carry the platform's usual hardening; Debug builds stay easy to debug.
add_library(tarvisk_hardening INTERFACE)
if(NOT TARVISK_SANITIZE AND NOT TARVISK_FUZZ)
  target_compile_options(tarvisk_hardening INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection>)
  target_link_options(tarvisk_hardening INTERFACE
    $<$<NOT:$<CONFIG:Debug>>:-Wl,-z,relro -Wl,-z,now>)
endif()
