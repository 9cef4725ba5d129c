# Cross-compiles for 32-bit Windows with clang, on mingw-w64's headers and libraries and GCC's win32
# thread-model run-time: a second compiler for the shipped pelk.exe.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(target i686-w64-mingw32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET ${target})
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET ${target})
set(CMAKE_RC_COMPILER ${target}-windres)

# clang cannot read Debian's GCC folder names (12-win32): left alone, it takes the host's C++ headers
# and links mingw-w64's crtbegin.o instead of GCC's, after which every throw ends the program. The
# folder of the win32 GCC holds the right start-up objects, libraries and C++ headers.
execute_process(COMMAND ${target}-gcc-win32 -print-libgcc-file-name OUTPUT_VARIABLE libgcc
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET libgcc PARENT_PATH gcc_folder)
set(cxx_headers ${gcc_folder}/include/c++)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${cxx_headers} ${cxx_headers}/${target} ${cxx_headers}/backward)
# lld reads clang's link-time-optimised objects, which GNU ld cannot.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -B${gcc_folder} -L${gcc_folder}")

set(CMAKE_FIND_ROOT_PATH /usr/${target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
