# Finding the tools that an option of the build needs, or stopping with the tool's name.

# pelk_find_program(VARIABLE PROGRAM PACKAGE OPTION): PROGRAM's path in VARIABLE.
function(pelk_find_program variable program package option)
    find_program(${variable} ${program})
    if(NOT ${variable})
        message(FATAL_ERROR "${option} needs ${program} (Debian package ${package}): install it, "
                            "or configure with -D${option}=OFF")
    endif()
endfunction()

# pelk_find_python(OPTION [MODULE...]): the target Python3::Interpreter, one that can import each MODULE
# (a Debian package python3-MODULE, which serves Debian's /usr/bin/python3).
function(pelk_find_python option)
    find_package(Python3 COMPONENTS Interpreter)
    if(NOT Python3_Interpreter_FOUND)
        message(FATAL_ERROR "${option} needs python3 (Debian package python3): install it, "
                            "or configure with -D${option}=OFF")
    endif()
    foreach(module IN ITEMS ${ARGN})
        execute_process(COMMAND ${Python3_EXECUTABLE} -c "import ${module}" RESULT_VARIABLE missing
                        OUTPUT_QUIET ERROR_QUIET)
        if(missing)
            message(FATAL_ERROR "${option} needs the Python module ${module} (Debian package python3-${module}), "
                                "which ${Python3_EXECUTABLE} lacks: install it, choose another interpreter "
                                "with -DPython3_EXECUTABLE=..., or configure with -D${option}=OFF")
        endif()
    endforeach()
endfunction()

set(PELK_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources, built with the tests")

# pelk_add_googletest([OPTION]): GoogleTest's targets, built from its sources with the tests. OPTION
# names the option that turns the tests off, where there is one.
function(pelk_add_googletest)
    if(NOT EXISTS ${PELK_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
        set(off "")
        if(ARGC GREATER 0)
            set(off ", or configure with -D${ARGV0}=OFF")
        endif()
        message(FATAL_ERROR "The tests need GoogleTest's sources in ${PELK_GOOGLETEST_SOURCE_DIR} (Debian package "
                            "googletest): install them, set PELK_GOOGLETEST_SOURCE_DIR${off}")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${PELK_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endfunction()
