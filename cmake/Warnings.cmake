# Every target of the project compiles with the same warnings; a new warning is a fault.
add_library(tarvisk_warnings INTERFACE)
target_compile_options(tarvisk_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
