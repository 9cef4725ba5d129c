# Cross-compiles for 32-bit Windows with mingw-w64's win32 thread model: the shipped pelk.exe, which
# starts no thread and so needs no winpthreads.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686.cmake)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
