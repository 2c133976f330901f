# Every program is position-independent. Qt is built with reduced relocations, so code that
# links it, programs included, has to be compiled and linked as a shared library's code is
# (-fPIC), never as a program's (-fPIE, also the default of Debian's compiler): with -fPIE at the
# link, link-time optimisation gives the program its own copies of Qt's meta-objects, and Qt no
# longer recognises the window's widgets. CMake's flags for a position-independent program come
# after the build's own flags, so -fPIC wins over any -fPIE given there.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)
set(CMAKE_CXX_LINK_OPTIONS_PIE -fPIC -pie)
include(CheckPIESupported)
check_pie_supported()
