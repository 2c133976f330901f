# Every target of the project compiles with the same warnings; a new warning is a fault.
add_library(tarvisk_warnings INTERFACE)
target_compile_options(tarvisk_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  # g++ 12 reports -Wrestrict inside std::string's own inline code at -O2 (GCC bug 105329).
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
if(TARVISK_WERROR)
  target_compile_options(tarvisk_warnings INTERFACE -Werror)
endif()
